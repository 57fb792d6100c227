#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Kavri {

/// The controllers of the features that hear a level's end before the game controller books it.
std::vector<engine::Layout> ControllersBeforeTheGame();
/// Those that hear it after, as the game controller has left it.
std::vector<engine::Layout> ControllersAfterTheGame();

}  // namespace Kavri
