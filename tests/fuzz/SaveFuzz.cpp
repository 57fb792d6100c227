// A stored player record of any content is read, bounded and played on, or set aside and begun afresh; the game
// then saves a record that it reads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/store/SecureStoreModule.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::FreshDataFolder();
    {
        platform::Device device({.dataFolder = folder});
        engine::World world;
        Kavri::SecureStoreModule store;
        store.SetString("PlayerData", std::string(reinterpret_cast<const char*>(data), size));
        store.Save();
    }
    for (int start = 0; start < 2; ++start) {
        drive::Harness game(fuzz::PhoneOn(folder));
        fuzz::Play(game, 1.5);
        game.Quit();
    }
    return 0;
}
