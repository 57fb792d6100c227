// A level file of any content is refused with a message or read into a level that can be played.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "board/level/LevelData.h"
#include "core/state/LevelConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Kavri::LevelData::ReadPlayable(text, "level_fuzz.json");
    (void)Kavri::LevelData::ReadPlayable(text, "daily_fuzz.json");
    (void)Kavri::LevelConfig::Parse(text, "LevelConfig.json");
    (void)Kavri::ParseLoopV8Names(text);
    (void)Kavri::ParseLoopV9Names(text);
    return 0;
}
