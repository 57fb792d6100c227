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

    /// Also tells the record's parts, so that the player's rows on the boards take the name.
    void Rename(std::string newName);
};

}  // namespace Kavri
