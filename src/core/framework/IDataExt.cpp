#include "core/framework/IDataExt.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"

namespace Kavri {

PlayerSecret& IDataExt::PlayerData() {
    return Pool::Get<PlayerSecret>();
}

Game& IDataExt::Game() {
    return Pool::Get<Kavri::Game>();
}

GameConfig& IDataExt::Config() {
    // A scene's objects are created before any controller wakes, and a blank configuration is of no use to them.
    if (!Pool::HasRecord<GameConfig>()) Pool::Set(AuthoredShared<GameConfig>("GameConfig"));
    return Pool::Get<GameConfig>();
}

Ref<ServicesController> IDataExt::Services() {
    return Controllers::Get<ServicesController>();
}

Ref<GamePlayGroup> IDataExt::GamePlay() {
    return Pool::Find<GamePlayGroup>();
}

Ref<UIGroup> IDataExt::UI() {
    return Pool::Find<UIGroup>();
}

}  // namespace Kavri
