// The short form of a level, under an icon of the home screen.
#pragma once

#include <fmt/format.h>

#include <string>

namespace Kavri {

/// "Lvl 25": every icon writes a level this one way.
inline std::string LevelTag(int level) {
    return fmt::format("Lvl {}", level);
}

}  // namespace Kavri
