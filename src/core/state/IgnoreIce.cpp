/*
 * Looks up ice exemptions by level and loop cycle, and reads the player's own list of them.
 */
#include "core/state/IgnoreIce.h"

#include <algorithm>

namespace Kavri {

// An entry of level 12 and cycle 3 exempts level 12 in cycle 3 and later, but not in cycle 2.
bool IgnoreIceConfig::Exempts(int level, int cycle) const {
    return std::ranges::any_of(
        LstLevelIgnore, [&](const IgnoreIceData& entry) { return entry.level == level && cycle >= entry.cycle; });
}

void ReadJson(const base::Json& json, std::vector<InfoIgnoreAddFrozenLoopLevel>& list) {
    list.clear();
    if (!json.IsArray()) return;
    for (const base::Json& element : json.AsArray()) {
        if (element.IsObject()) list.push_back(base::FromJson<InfoIgnoreAddFrozenLoopLevel>(element));
    }
}

}  // namespace Kavri
