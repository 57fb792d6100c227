// Every shipped level file is won in the real game by tapping the solver's moves, a sample of them with each tap as
// soon as the game takes it.
#include <algorithm>

#include "scenarios/board/BoardScenario.h"
#include "services/assets/EncryptedAsset.h"

namespace {

using namespace Kavri;

/// The files are shared out over this many tests, which ctest runs side by side.
constexpr int kShards = 24;
/// One file in this many is played with each tap as soon as the game takes it.
constexpr int kFastEvery = 4;
std::vector<std::string> LevelFiles() {
    std::vector<std::string> names;
    for (std::string name : engine::PerWorld<EncryptedAsset>().decryptedAsset->Names()) {
        if (!name.ends_with(".txt") || name.starts_with("LevelConfig") || name.starts_with("loop_v9") ||
            name.starts_with("loopv8_name_list")) {
            continue;
        }
        name.resize(name.size() - 4);
        names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

class LevelsByTaps : public BoardScenario, public testing::WithParamInterface<int> {};

TEST_P(LevelsByTaps, EachFileIsWonByTappingTheSolversMoves) {
    StartPlayer();
    const std::vector<std::string> files = LevelFiles();
    ASSERT_GT(files.size(), 700u);
    for (size_t i = static_cast<size_t>(GetParam()); i < files.size(); i += kShards) {
        const std::string& file = files[i];
        const bool fast = (i / kShards) % kFastEvery == 0;
        try {
            PlayFile(file);
            HeardWin();
            EXPECT_GT(WinBySolver(fast), 0) << file;
            WaitUntil([this] { return HeardWin(); }, 5);
        } catch (const std::exception& error) {
            ADD_FAILURE() << file << (fast ? " (fast)" : "") << ": " << std::string(error.what()).substr(0, 160);
            // The next file starts from a fresh game.
            StartPlayer();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, LevelsByTaps, testing::Range(0, kShards));

}  // namespace
