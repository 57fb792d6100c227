#pragma once

#include <gtest/gtest.h>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "support/TemporaryFolder.h"

namespace Kavri {

/// A new player with the shipped configuration, in a world without scenes whose calendar the test sets.
class RecordFixture : public testing::Test {
protected:
    RecordFixture() { Pool::Set(&play); }

    base::DateTime now = base::DateTime::Of(2026, 3, 10, 12);
    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path(), .simulatedStart = now}};
    engine::World world{{.localNow = [this] { return now; }}};
    GameConfig& config = Pool::Get<GameConfig>() = LoadConfig<GameConfig>("GameConfig");
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    Game& game = Pool::Get<Game>();
    GamePlayGroup& play = engine::Spawn<GamePlayGroup>(nullptr);
};

}  // namespace Kavri
