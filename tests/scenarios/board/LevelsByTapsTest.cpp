// Every shipped level file, and levels past the last designed one as the loop chooses and escalates them, are won in
// the real game by tapping the solver's moves, a sample of them with each tap as soon as the game takes it.
#include <algorithm>

#include "board/level/LevelData.h"
#include "scenarios/board/BoardScenario.h"
#include "services/assets/EncryptedAsset.h"
#include "services/assets/EncryptedAssetModule.h"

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

/// How many layers are hidden, and how many tubes are iced.
struct Hardness {
    int hidden = 0;
    int iced = 0;
};

Hardness HardnessOfFile(const std::string& file) {
    const auto level = LevelData::Parse(EncryptedAssetModule::LoadAsset(file + ".txt").value_or(""), file);
    Hardness hardness;
    for (const auto& tube : level ? level->B : std::vector<std::shared_ptr<BottleData>>{}) {
        hardness.iced += tube->isFrozen();
        for (const WaterData& slot : tube->C) hardness.hidden += slot.BIM && slot.BIM->IsBlind();
    }
    return hardness;
}

Hardness HardnessOfBoard(const base::Json& board) {
    Hardness hardness;
    for (const base::Json& tube : board["tubes"].AsArray()) {
        for (const base::Json& layer : tube["layers"].AsArray()) hardness.hidden += layer["hidden"].AsBool();
        for (const base::Json& kind : tube["kinds"].AsArray()) hardness.iced += kind.AsString() == "frozen";
    }
    return hardness;
}

struct LoopedLevel {
    int level;
    std::string_view file;
    /// Whether this time round hides more layers than the file does. The loop leaves the last design's levels with
    /// lock boxes, carpets, trays or spawn tubes as they are.
    bool hidesMore = true;
    /// The tubes that the loop freezes.
    int iceAdded = 0;
};

struct Loop {
    std::string_view name;
    /// Remote values that switch on a design of the loop; none for the shipped one.
    std::string_view remote;
    std::vector<LoopedLevel> levels;
};

class LoopedLevelsByTaps : public BoardScenario, public testing::WithParamInterface<Loop> {};

TEST_P(LoopedLevelsByTaps, AreChosenEscalatedAndWonByTappingTheSolversMoves) {
    const Loop& loop = GetParam();
    if (!loop.remote.empty()) SetRemote(base::Json::Parse(loop.remote));
    StartPlayer();
    for (size_t i = 0; i < loop.levels.size(); ++i) {
        const LoopedLevel& looped = loop.levels[i];
        const bool fast = i % 2 == 1;
        PlayLevel(looped.level);
        const base::Json board = Board();
        ASSERT_EQ(board["file"].AsString(), looped.file) << looped.level;
        const Hardness fromFile = HardnessOfFile(std::string(looped.file));
        const Hardness onBoard = HardnessOfBoard(board);
        EXPECT_EQ(onBoard.hidden > fromFile.hidden, looped.hidesMore) << looped.level;
        EXPECT_EQ(onBoard.iced - fromFile.iced, looped.iceAdded) << looped.level;
        HeardWin();
        EXPECT_GT(WinBySolver(fast), 0) << looped.level << (fast ? " (fast)" : "");
        WaitUntil([this] { return HeardWin(); }, 5);
    }
}

// The shipped design loops levels 101 to 230 from level 231 on, hiding layers but adding no ice; one remote design adds
// a list of loop levels to its loop, and another loops a list of its own past level 400; both freeze tubes from the
// fourth time round.
INSTANTIATE_TEST_SUITE_P(Loop, LoopedLevelsByTaps,
                         testing::Values(Loop{"Shipped",
                                              "",
                                              {{231, "level_101"},
                                               {360, "level_230"},
                                               {361, "level_101"},
                                               {524, "level_134"},
                                               {786, "level_136"},
                                               {2207, "level_127"}}},
                                         Loop{"WithLoopLevels",
                                              R"({"FZR_Loop_V8": "{\"is_apply\": 1}"})",
                                              {{334, "loop_v8_1"},
                                               {353, "loop_v8_20"},
                                               {354, "level_146"},
                                               {541, "level_333"},
                                               {542, "loop_v8_1"},
                                               {1200, "level_160", true, 1}}},
                                         Loop{"OfItsOwn",
                                              R"({"FZR_Level_V18": "{\"is_apply\": 1}"})",
                                              {{401, "v18_level_401"},
                                               {434, "v18_level_434", false},
                                               {521, "v18_level_401", true, 1},
                                               {681, "v18_level_401", true, 2},
                                               {858, "v18_level_418", true, 3}}}),
                         [](const testing::TestParamInfo<Loop>& info) { return std::string(info.param.name); });

}  // namespace
