// Lives refill over time up to their maximum, and unlimited-lives time runs down in real time. Nothing takes a life.
#include <cstdint>

#include "base/DateTime.h"
#include "core/Kavri.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/state/HybridConfig.h"
#include "play/game/GameController.h"
#include "play/game/LifeRefill.h"

namespace Kavri {

const LifeConfig& GameController::m_LifeConfig() {
    return IDataExt::Config().hybridConfig.lifeConfig;
}

void GameController::UpdateTimeLifePerSec() {
    if (m_IsUpdateTimeResume) return;
    HybridData& wallet = PlayerData().hybridData;
    if (wallet.GetResourceCount(ResourceType::UnlimitedLive) > 0) wallet.AddResource(ResourceType::UnlimitedLive, -1);
    // At the maximum the countdown holds still.
    if (wallet.GetResourceCount(ResourceType::Live) >= m_LifeConfig().maxLife) return;
    if (--wallet.timeRefillLeft <= 0) {
        wallet.timeRefillLeft = m_LifeConfig().timeRefill;
        wallet.AddResource(ResourceType::Live, 1);
    }
    EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = ResourceType::Live});
}

void GameController::UpdateTimeLeftApplicationResume() {
    m_IsUpdateTimeResume = true;
    PlayerSecret& player = PlayerData();
    HybridData& wallet = player.hybridData;
    const int64_t away = SecondsAway(player.startTickPlayTime, Time::Now().ticks);
    const LifeRefill refill = RefillFor(away, wallet.timeRefillLeft, m_LifeConfig().timeRefill);

    // The wallet clamps at 0, and fills the lives when a positive time runs out.
    if (away > 0) wallet.AddResource(ResourceType::UnlimitedLive, -ClampToInt(away));
    if (refill.lives > 0) wallet.AddResource(ResourceType::Live, refill.lives);
    wallet.timeRefillLeft = refill.timeRefillLeft;

    EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = ResourceType::Live});
    m_IsUpdateTimeResume = false;
}

}  // namespace Kavri
