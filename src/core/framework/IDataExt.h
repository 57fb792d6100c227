#pragma once

#include "engine/scene/Ref.h"

namespace Kavri {

using namespace engine;

class GamePlayGroup;
class ServicesController;
class UIGroup;
struct Game;
struct GameConfig;
struct PlayerSecret;

/// The shared objects that all code needs. A component inherits these getters; other code writes
/// `IDataExt::PlayerData()`. Records come as references, and scene objects as Refs that are empty while they are
/// absent.
struct IDataExt {
    static PlayerSecret& PlayerData();
    /// Never keep it: applying an experiment replaces the object.
    static Kavri::Game& Game();
    static GameConfig& Config();

    static Ref<ServicesController> Services();
    static Ref<GamePlayGroup> GamePlay();
    static Ref<UIGroup> UI();
};

}  // namespace Kavri
