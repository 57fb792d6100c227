// Which level file the player's level plays: the design version, the loops past the last designed level, the
// overrides, the replacement lists, the easier variants after losses, and the daily challenge.
//
// These are plain functions of the run's state, so that a test can ask them without a scene. The level's own set-up
// reads the chosen file and builds the board from Game::currentLevelData.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kavri {

struct Game;
struct GameConfig;
struct LevelConfig;
struct LevelConfigModel;
struct LevelData;
struct PlayerSecret;

/// Where a level falls in the endless loop.
struct LoopPlace {
    /// Loop sets that play named files in place of designed levels.
    static constexpr int kDesigned = 0;
    static constexpr int kLoopV8 = 8;
    static constexpr int kLoopV9 = 9;

    /// The designed level, or the index in the loop set's name list.
    int number = 0;
    /// 0 outside the loop, then 1, 2 ... each time round.
    int cycle = 0;
    int loopSet = kDesigned;
};

/// What the level lists and name lists of the package look like, for the loop arithmetic.
struct LoopShape {
    int maxLevel = 0;
    int levelStartLoop = 0;
    bool isHaveLoopV8 = false;
    int levelDesignVer = 0;
    int namesLoopV8 = 0;
    int namesLoopV9 = 0;
};

LoopShape LoopShapeOf(const Game& game, const GameConfig& config);
LoopPlace PlaceInLoop(int level, const LoopShape& shape);

/// The looped levels that are exempt from ice this time round, one flag per design version's table.
struct IgnoreIceFlags {
    bool ignoreIceLevelV18 = false;
    bool ignoreIceLevelV14 = false;
    bool ignoreIceLevelV16 = false;
    bool ignoreIceLevelV17 = false;
    bool ignoreIceLoopV8 = false;
};

/// The outcome of the choice of a normal level.
struct LevelChoice {
    LoopPlace place;
    /// The file to read, with ".txt"; empty when no candidate exists.
    std::string file;
    /// The number that names the file after the overrides and replacements.
    int number = 0;
    IgnoreIceFlags ice;
    /// 0, 8 or 9, as LoopPlace::loopSet.
    int verLoopExtendedLevelSet = 0;
};

using FileExists = std::function<bool(std::string_view fileName)>;

/// Chooses the file of the player's level in normal play. `exists` answers for the level package.
LevelChoice ChooseLevelFile(const Game& game, const PlayerSecret& player, const GameConfig& config,
                            const FileExists& exists);

/// Whether a looped level may get frozen tubes this cycle.
bool isCanAddFrozenInLoopLevel(const LevelChoice& choice, const Game& game, const PlayerSecret& player,
                               const LevelData& levelData);

/// Hides layers, then freezes tubes, in a looped level. Designs with giant tubes, and design 18 with grouped
/// obstacles, are left as they are.
void EscalateLoopLevel(LevelData& levelData, const LevelChoice& choice, const Game& game, const PlayerSecret& player);

/// Reads the chosen normal level into Game::currentLevelData and escalates it in the loop. When no file is found the
/// previous level stays; with none read in this run there is nothing to build, and the answer is false.
bool SetLevelDataNormal(Game& game, const PlayerSecret& player, const GameConfig& config, LevelChoice& choice);

/// Where the level files come from: the level package, or a test's own.
struct LevelFiles {
    FileExists exists;
    std::function<std::optional<std::string>(std::string_view fileName)> load;
};

/// The same from these files. One that cannot be played is logged and passed over, as if it were missing.
bool SetLevelDataNormal(Game& game, const PlayerSecret& player, const GameConfig& config, LevelChoice& choice,
                        const LevelFiles& files);

/// The daily challenge's level, from the player's calendar: sets the special gameplay and
/// Game::levelDailyChallengeName, and reads the file. Returns the seconds that the level allows.
int SetLevelDataDailyChallenge(Game& game, PlayerSecret& player);

/// The level lists of the package, each read on first use and kept for the run. A missing list is empty.
struct LevelLists {
    static const Kavri::LevelConfig& LevelConfig();
    static const Kavri::LevelConfig& LevelConfig_LoopV8();
    static const Kavri::LevelConfig& LevelConfig_v14();
    static const Kavri::LevelConfig& LevelConfig_v16();
    static const Kavri::LevelConfig& LevelConfig_v18();
    /// Forgets them, for a test that swaps the package.
    static void Reset();
};

/// Game::currentLevelModel and oldLevelModel for the player's level. An index past a list's end is an empty model.
void ResetLevelModel(Game& game, const PlayerSecret& player, const GameConfig& config);

}  // namespace Kavri
