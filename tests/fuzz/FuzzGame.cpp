/*
 * Makes an unexpected error in the game end the fuzz process, so that the fuzzer keeps the input
 * as a crash, and supplies the emptied folder and simulated phone on which a target starts its
 * game.
 */
#include "FuzzGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/Log.h"

namespace fuzz {

void WatchLog() {
    base::SetPrintedLogLevel(base::LogLevel::Exception);
    // Static, so that it goes on listening after this call returns.
    static base::LogListener watch([](base::LogLevel level, std::string_view line) {
        if (level != base::LogLevel::Exception) return;
        std::fprintf(stderr, "fault: an unexpected error: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
}

std::filesystem::path FreshDataFolder() {
    // The process id keeps fuzzers that run side by side out of each other's folder.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("fizzora-fuzz-{}", getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

drive::HarnessOptions PhoneOn(const std::filesystem::path& dataFolder) {
    drive::HarnessOptions options;
    options.device.dataFolder = dataFolder;
    options.device.kind = platform::PlatformKind::Android;
    return options;
}

void Play(drive::Harness& harness, double seconds) {
    // The game prints its warnings from its start on.
    base::SetPrintedLogLevel(base::LogLevel::Exception);
    harness.Wait(seconds);
}

}  // namespace fuzz
