// The testers' commands: their registration, what the panel's opening does, the resets and the desktop keys. The
// entries themselves are in CheatCodeEntries.cpp.
#include "devtools/CheatCodeController.h"

#include <array>

#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/framework/IDataExt.h"
#include "core/persistence/IDataService.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "devtools/ShowFPS.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "play/game/GameController.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

using _KavriModules::CheatCode;
using _KavriModules::ShowCheatCodeState;

namespace {

/// The records of the player's progress that the reset which keeps the A/B test empties, in this order.
constexpr std::array<std::string_view, 5> kProgressRecords = {"PlayerData", "EGG_CRAZE_SAVE_DATA", "DAILY_TASK_SECRET",
                                                              "DAILY_TASK_V1_SECRET", "LUCKY_WHEEL_SAVE_DATA"};
constexpr float kSlowTimeScale = 0.1f;

void StartLevelAfterLevelChange() {
    GameController::ResetLevelModel();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

bool IsInLevel() {
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    return play && play->isInGamePlay;
}

}  // namespace

void CheatCodeController::BehaviourStart() {
    const Ref<CheatCode> panel = CheatPanel();
    if (!panel) return;
    panel->positionActivate = _KavriModules::TopRight | _KavriModules::BotLeft;
    panel->topOffset = 0;
    _KavriModules::ShowFPS::topOffset = 0;
    AddLevelEntries(*panel);
    AddHapticsEntries(*panel);
    AddResourceEntries(*panel);
    AddDailyChallengeEntries(*panel);
    AddPlayEntries(*panel);
    AddServiceEntries(*panel);
    // Every feature's own, through the one seam, in the order of the features' list.
    for (Feature* feature : Features()) feature->AddCheatCodes(*panel);
    ListenToPanel(*panel);
}

void CheatCodeController::ListenToPanel(CheatCode& panel) {
    panel.onCheatCodeOpen.push_back(Bound(this, [] {
        if (const Ref<CheatCode> open = CheatPanel()) {
            // Built afresh at every opening, each entry replacing its namesake. Choosing a test replaces Game, so every
            // press edits the one there is then.
            open->AddCheatCodeFromObject<Kavri::Game>(
                "Game", []() -> Kavri::Game& { return IDataExt::Game(); },
                [] { EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
        }
    }));
    panel.onCheatCodeStateChange.push_back(Bound(this, [] {
        const Ref<CheatCode> open = CheatPanel();
        const Ref<ServicesController> services = IDataExt::Services();
        if (!open || !services) return;
        if (open->showCheatCodeState() == ShowCheatCodeState::ShowCheatCode) {
            services->PushEvent(TrackingEvent::UnlockCheat());
        } else if (open->showCheatCodeState() == ShowCheatCodeState::ShowPasswordInput) {
            services->PushEvent(TrackingEvent::OpenCheat());
        }
    }));
}

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::NONE) LogInfo("event none");
}

void CheatCodeController::ResetProgressKeepingAb() {
    // Nothing is saved from here on, so the quit does not write back what was just emptied.
    IDataExt::Game().isDebugReset = true;
    if (const Ref<ServicesController> services = IDataExt::Services()) {
        for (const std::string_view key : kProgressRecords) services->DataSecure().SetString(key, "");
        services->DataSecure().Save();
    }
    platform::TheDevice().RequestQuit();
}

void CheatCodeController::BehaviourUpdate(float /*deltaTime*/) {
    // The player's build is a phone's: the keys are the authoring run's only.
    if (!platform::TheDevice().options.authoring) return;
    const Ref<CheatCode> panel = CheatPanel();
    if (panel && panel->showCheatCodeState() != ShowCheatCodeState::Hide) return;
    static constexpr std::array<std::string_view, 6> kKeys = {"Right", "Left", "T", "W", "L", "S"};
    for (const std::string_view key : kKeys) {
        if (TheInput().WasKeyPressedThisFrame(key)) {
            OnKey(key);
            return;
        }
    }
}

bool CheatCodeController::OnKey(std::string_view key) {
    PlayerSecret& player = PlayerData();
    if (key == "Right") {
        // A won level is started again rather than skipped.
        const Ref<GamePlayGroup> play = IDataExt::GamePlay();
        if (!play || !play->IsWin) player.level = std::max(1, player.level + 1);
        StartLevelAfterLevelChange();
    } else if (key == "Left") {
        player.level = std::max(1, player.level - 1);
        StartLevelAfterLevelChange();
    } else if (key == "W" || key == "L") {
        if (!IsInLevel()) return true;
        EventController::RaiseEvent(key == "W" ? EventList::GamePlay::LEVEL_WIN : EventList::GamePlay::LEVEL_LOSE);
    } else if (key == "S") {
        Time::SetScale(isTimeScale ? 1 : kSlowTimeScale);
        isTimeScale = !isTimeScale;
    } else {
        for (Feature* feature : Features()) {
            if (feature->OnCheatKey(key)) return true;
        }
        return false;
    }
    return true;
}

}  // namespace Kavri
