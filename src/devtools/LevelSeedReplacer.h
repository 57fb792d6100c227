#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Record.h"

namespace _KavriModules {

/// An authoring tool: gives the levels that still use the old better-design seeds the seeds of the level files that
/// are there now.
struct LevelSeedReplacer {
    struct CauldronReward {
        int currencyType = 0;
        int amount = 0;
        std::string timeSpan;
        int chestType = 0;
        int collectionPackType = 0;
        FIELDS(currencyType, amount, timeSpan, chestType, collectionPackType)
    };
    struct LevelConfig {
        std::vector<std::string> seeds;
        int dlbCap = 0;
        bool isHard = false;
        bool isSuperHard = false;
        int difficulty = 0;
        bool isTutorial = false;
        CauldronReward cauldronReward;
        FIELDS(seeds, dlbCap, isHard, isSuperHard, difficulty, isTutorial, cauldronReward)
    };
    struct LevelConfigWrapper {
        std::vector<LevelConfig> levelConfigModels;
        FIELDS(levelConfigModels)
    };

    static constexpr std::string_view kConfigFile =
        "_Kavri/Assets-Kestle/Resources/defaultconfigs/LevelsRemoteConfigs.txt";
    static constexpr std::string_view kLevelFolder = "_Kavri/Assets-Kestle/Resources/defaultlevels/";
    static constexpr std::string_view kOldSeed = "v3blockerprod_v3blockerprod";

    /// `assetFolder` is the project's asset folder.
    static void ReplaceBetterDesignSeeds(const std::filesystem::path& assetFolder);
    static void ReplaceSeedsForLevel(LevelConfig& config, size_t levelIndex, const std::filesystem::path& assetFolder);
};

}  // namespace _KavriModules
