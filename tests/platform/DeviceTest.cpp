/*
 * Checks that an install keeps its id, that queued actions run in turns, and that the shell opens
 * only some kinds of address.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

const base::DateTime kNoon = base::DateTime::Of(2026, 12, 26, 12);

TEST(Device, KeepsOneIdPerInstall) {
    const TemporaryFolder folder;
    const auto idOf = [&](const char* install, std::optional<base::DateTime> simulatedStart) {
        return Device({.dataFolder = folder.Path() / install, .simulatedStart = simulatedStart}).info.id;
    };
    // Each call of idOf builds a new Device, so an equal id has to come from the folder it was
    // given.
    EXPECT_EQ(idOf("a", {}), idOf("a", {}));
    EXPECT_NE(idOf("a", {}), idOf("b", {}));
    // With a simulated start the id no longer depends on the folder.
    EXPECT_EQ(idOf("c", kNoon), idOf("d", kNoon));
}

TEST(Device, AQueuedActionMayThrowOrQueueAnother) {
    const LogCapture log(base::LogLevel::Exception);
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([] { throw std::runtime_error("oops"); });
    queue.Post([&] { queue.Post([&] { ++runs; }); });
    queue.RunPending();
    EXPECT_TRUE(log.Contains("oops"));
    // An action posted during RunPending waits for the next call, so one that keeps posting cannot
    // hold a single call for ever.
    EXPECT_EQ(runs, 0);
    queue.RunPending();
    EXPECT_EQ(runs, 1);
}

TEST(Device, OpensOnlyWebMailAndStoreAddresses) {
    Shell shell(true);
    for (const char* url : {"", "--help", "file:///etc/passwd", "https://example.org/"}) shell.OpenUrl(url);
    EXPECT_EQ(shell.openedUrls, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace platform
