// The driver's command lines, one to a line of the input: each is carried out or answered with an error, and the
// game goes on. The commands that write files outside the data folder, and long waits, are left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzGame.h"

namespace {

constexpr size_t kMostLines = 32;

bool IsLeftOut(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    return name == "shot" || name == "wait" || name == "clock" || name == "solve" || name == "quit";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WatchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    drive::Harness game(fuzz::PhoneOn(fuzz::FreshDataFolder()));
    fuzz::Play(game, 0.5);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (size_t lines = 0; !rest.empty() && lines < kMostLines; ++lines) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (IsLeftOut(line)) continue;
        const base::Json answer = game.Run(line);
        if (const base::Json* exception = answer.Find("exception")) {
            std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(line.size()), line.data());
            std::abort();
        }
        game.Frame();
    }
    game.Quit();
    return 0;
}
