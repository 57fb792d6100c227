#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// The avatars that a player can choose from.
struct ProfileConfig {
    std::vector<std::string> listAva;
    FIELDS(listAva)
    void Validate() const;

    /// An id outside the list gives the nearest avatar.
    const std::string& GetAva(int id) const;
    int GetRandomAvaID() const;
};

}  // namespace Kavri
