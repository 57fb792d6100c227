// The game opened with a link of any content starts and plays; the live events that know the link open.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    drive::HarnessOptions options = fuzz::PhoneOn(fuzz::FreshDataFolder());
    options.device.launchLink.assign(reinterpret_cast<const char*>(data), size);
    drive::Harness game(options);
    fuzz::Play(game, 2);
    game.Quit();
    return 0;
}
