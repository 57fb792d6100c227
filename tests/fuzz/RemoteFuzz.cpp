// Remote values of any content fail the fetch, or are laid over the shipped ones; either way the game starts and plays.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::FreshDataFolder();
    const std::filesystem::path remote = folder.parent_path() / (folder.filename().string() + "-remote.json");
    std::ofstream(remote, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    drive::HarnessOptions options = fuzz::PhoneOn(folder);
    options.device.remoteFile = remote;
    drive::Harness game(options);
    fuzz::Play(game, 2);
    game.Quit();
    return 0;
}
