#pragma once

#include <string>
#include <string_view>

#include "base/Record.h"

namespace Kavri {

/// What the game network knows the game by. assets/config/GameNetworkConfig.json; its host is in Endpoints.json.
struct GameNetworkConfig {
    static constexpr std::string_view kFile = "GameNetworkConfig";

    /// Empty: the application's own identifier.
    std::string gameCode;
    FIELDS(gameCode)
};

void RegisterGameNetworkConfig();

}  // namespace Kavri
