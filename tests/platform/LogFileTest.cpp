/*
 * Follows one log through two runs and a second LogFile opened meanwhile, checking that lines are
 * written once and that a new run moves the earlier log to ".old".
 */
#include "platform/LogFile.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

TEST(LogFile, KeepsEveryLineAndTheRunBeforeAndLeavesARunningGamesFileAlone) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "data" / "fizzora.log";
    {
        const LogFile first(file);
        base::LogInfo("first run");
        base::LogWarning("remote value");
        {
            // A second game on the same folder, which is about to be refused.
            const LogFile second(file);
            base::LogError("written once");
        }
        // The second LogFile has ended by now, and the first must go on receiving lines.
        base::LogInfo("still the first");
    }
    EXPECT_EQ(ReadFile(file), "first run\nwarning: remote value\nerror: written once\nstill the first\n");

    { const LogFile next(file); }
    // A new run begins with an empty file.
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(ReadFile(folder.Path() / "data" / "fizzora.log.old"),
              "first run\nwarning: remote value\nerror: written once\nstill the first\n");
}

}  // namespace
}  // namespace platform
