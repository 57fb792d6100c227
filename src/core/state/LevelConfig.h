// The lists that go with the level files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// One level's entry in a level list. The game reads only the two flags; the rest are the level tool's notes.
struct LevelConfigModel {
    std::string levelOrder;
    int levelIndex = 0;
    std::vector<std::string> seeds;
    bool isHard = false;
    bool isSuperHard = false;  ///< Wins over isHard.
    int bottleCount = 0;
    float avgSolRatio = 0;
    int difficulty = 0;
    bool isTutorial = false;
    FIELDS(levelOrder, levelIndex, seeds, isHard, isSuperHard, bottleCount, avgSolRatio, difficulty, isTutorial)
};

/// A level list: entry i describes level i + 1.
struct LevelConfig {
    std::vector<LevelConfigModel> levelConfigModels;
    FIELDS(levelConfigModels)

    /// Logs an error that names the file, and gives an empty list, when the text is malformed.
    static LevelConfig Parse(std::string_view text, std::string_view fileName);
};

/// Play the file of `level_new` in place of `level`.
struct LevelInfo {
    int level = 0;
    int level_new = 0;
    FIELDS(level, level_new)
};

/// A list of replacements, as a remote value delivers it. A value without the list has none, which is not an empty one.
struct LevelListWrapper {
    std::optional<std::vector<LevelInfo>> levels;
    FIELDS(levels)
};

/// The level names in loopv8_name_list.txt: one to a line.
std::vector<std::string> ParseLoopV8Names(std::string_view text);

/// The level names that loop_v9.txt stands for: "v18_level_" and the second field of each line.
std::vector<std::string> ParseLoopV9Names(std::string_view text);

}  // namespace Kavri
