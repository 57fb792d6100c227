// The start-up of the game, from the first frame to the first screen.
#include "base/Log.h"
#include "core/Kavri.h"
#include "core/feature/Features.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/game/GameController.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

void GameController::BehaviourStart() {
    LoadRemoteConfig();
    LogWarning("Axon Event Tracking: {}", Game().isHaveAxonTracking ? "True" : "False");
    UpdateTimeLeftApplicationResume();
    if (const auto& table = Services()->config->adjustEventConfig) {
        m_ListLevelAdjust = table->GetListPlayLevel();
        m_ListLevelFirstTimeAdjust = table->GetListPlayLevelFirstTime();
        ListEventInterAdjust = table->GetListInter();
        m_ListLevelCompleteAdjust = table->GetListLevelComplete();
    }

    // The callback comes after this whole sequence, so the first screen sees the record as it leaves here.
    Screen<ScreenLoading>()->ShowLoading(static_cast<float>(kStartCoverSeconds), true, false, GoToFirstScreen);

    CheckWinStreakOnStart();
    SetupPrefabs();
    PlayerData().InitStartGame();
    PlayerData().ApplyCachedRemoteConfigs();
    OnLoadLoopV8();
    OnLoadLevelV18();
    StartRoutine(CheckEvery30SecondsRoutine());
    GamePlay()->timeOpenApp = Time::Now();
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_LOGIN);
}

Routine GameController::CheckEvery30SecondsRoutine() {
    while (true) {
        co_await RealSeconds(kSecondsBetweenRemainPlay);
        PerformCheck();
    }
}

void GameController::PerformCheck() {
    Services()->PushEvent(TrackingEvent::RemainPlayHybrid());
}

void GameController::GoToFirstScreen() {
    if (Config().isTutorial()) return EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN, {.p0 = false, .p1 = true});
}

/// A level left unfinished breaks the streak; a finished ladder, or one climbed to its top, starts again.
void GameController::CheckWinStreakOnStart() {
    // Before the record's own start of a run, which forgets a level left unfinished.
    for (Feature* feature : Features()) feature->OnGameStart();
}

}  // namespace Kavri
