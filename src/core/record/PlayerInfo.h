#pragma once

#include <string>

#include "base/Record.h"

namespace Kavri {

/// The player's profile.
struct PlayerInfo {
    std::string name;
    /// An index into ProfileConfig's avatars.
    int avaId = 0;
    FIELDS(name, avaId)

    /// Also renames the player's rows on the simulated boards.
    void Rename(std::string newName);
};

}  // namespace Kavri
