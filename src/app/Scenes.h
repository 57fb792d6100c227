// The game's scenes, and the order of its controllers: the one place that knows every feature.
#pragma once

#include <future>

namespace Kavri {

/// Loads the first scene into the world. The rest follows from running frames.
void StartGame();

/// Reads what the first scene needs before it can be drawn, the catalogue of sprites and the main font, on a thread of
/// its own, so that it can be done while the window opens. Wait for it before StartGame.
std::future<void> ReadFirstSceneAssets();

}  // namespace Kavri
