#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// An easier variant, which comes `numOfLoses` losses after the one before it.
struct DynamicLevelInfo {
    int numOfLoses = 0;
    std::string assetName;
    FIELDS(numOfLoses, assetName)
    void Validate() const;
};

/// The easier variants of one level.
struct DynamicLevelData {
    int level = 0;
    std::vector<DynamicLevelInfo> infos;
    FIELDS(level, infos)
};

/// Which easier file stands in for a level after a run of losses. After the last variant they repeat.
struct DynamicLevelConfigV1 {
    std::vector<DynamicLevelData> datas;
    // What test() tries.
    int from = 0;
    int to = 0;
    int level = 0;
    FIELDS(datas, from, to, level)

    /// Whether a variant replaces the level. `assetName` is left empty when none does.
    bool GetDynamicLevel(int continuousLoses, int levelNumber, std::string& assetName) const;

    /// For authors: logs the variant of `level` for every loss count from `from` to `to`.
    void test() const;
};

}  // namespace Kavri
