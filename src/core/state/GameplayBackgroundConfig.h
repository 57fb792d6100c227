#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

struct GameplayBackgroundData {
    int id = 0;
    std::string level;  ///< A level file's name, without ".txt".
    FIELDS(id, level)
};

/// Which background each giant level is played against.
struct GameplayBackgroundConfig {
    std::vector<GameplayBackgroundData> datas;
    FIELDS(datas)

    /// -1 for a level that has none.
    int GetBackgroundId(std::string_view level) const {
        const auto entry = std::ranges::find(datas, level, &GameplayBackgroundData::level);
        return entry != datas.end() ? entry->id : -1;
    }
};

}  // namespace Kavri
