// The looped levels that ice would make unwinnable, and from which cycle on.
#pragma once

#include <optional>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// From loop cycle `cycle` on, `level` gets no frozen tubes.
struct IgnoreIceData {
    int level = 0;
    int cycle = 0;
    FIELDS(level, cycle)
};

/// One design version's exceptions, authored with the game.
struct IgnoreIceConfig {
    std::vector<IgnoreIceData> LstLevelIgnore;
    FIELDS(LstLevelIgnore)

    bool Exempts(int level, int cycle) const;
};

using IgnoreIceV14Config = IgnoreIceConfig;
using IgnoreIceV16Config = IgnoreIceConfig;
using IgnoreIceV17Config = IgnoreIceConfig;
using IgnoreIceV18Config = IgnoreIceConfig;
using IgnoreIceLoopV8Config = IgnoreIceConfig;

/// An exception that came from a remote value and is kept in the player's record.
struct InfoIgnoreAddFrozenLoopLevel {
    int level = 0;
    int cycle = 0;
    FIELDS(level, cycle)
};

/// Reads the player's exceptions leniently, wherever such a list is a field: what is not an array is an empty list,
/// and elements that are not objects are skipped.
void ReadJson(const base::Json& json, std::vector<InfoIgnoreAddFrozenLoopLevel>& list);

/// The player's exceptions, as a remote value delivers them. A value without the list has none.
struct LevelIgnoreAddFrozenLoopLevel {
    std::optional<std::vector<InfoIgnoreAddFrozenLoopLevel>> LstLevelIgnore;
    FIELDS(LstLevelIgnore)
};

}  // namespace Kavri
