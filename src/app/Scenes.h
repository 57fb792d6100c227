// The game's scenes, and the order of its controllers: the one place that knows every feature.
#pragma once

namespace Kavri {

/// Loads the first scene into the world. The rest follows from running frames.
void StartGame();

}  // namespace Kavri
