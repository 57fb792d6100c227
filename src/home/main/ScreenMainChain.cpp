// The chain of popups that open by themselves each time the home screen shows. Its table of steps is in
// app/Features.cpp, and each step's rule and popup are with the feature that names it; one routine walks the table.
// Each step opens its popup when its rule holds, and the next step runs once that popup has closed; otherwise the next
// step runs at once, in the same frame. A popup closed by a tap that starts a level ends the pass: the rules of the
// steps not yet run still hold, and they open their popups on the next visit home.
#include "core/Kavri.h"
#include "core/feature/Features.h"
#include "core/feature/HomeChain.h"
#include "core/scenes/SceneController.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/GroupFx.h"

namespace Kavri {

namespace {

constexpr std::string_view kStart = "daily challenge won";

/// A level is being brought in in place of the home scene. The tap that starts one asks for the switch at once, and
/// the home scene, with this screen and its pass, goes only once the cover stands over it, frames later: until then a
/// closed popup would let the pass open the next over the level.
bool IsLeavingHome() {
    const Ref<SceneController> scenes = _BaseBehaviour::Scene();
    return scenes && scenes->IsSwitching();
}

}  // namespace

void ScreenMain::OnShowMain() {
    if (TryDelayHomeAutoPopupUntilEarlyAccessClosed()) {
        // The blocker that a return with level gold raised is let down, or no tap would reach the held popup.
        ReleaseCoinBlocker();
        return;
    }
    isHomeAutoPopupFlowDone = false;
    const std::vector<Ref<ScreenUI>> popups = GetHomeAutoPopupScreens();
    for (Feature* feature : Features()) feature->OnHomePassStart(popups);
    RunHomeSteps(kStart);
    ReleaseCoinBlocker();
    UpdateUIAfterLoadRemoteConfig();
}

void ScreenMain::ReleaseCoinBlocker() {
    if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) coins->SetBlockClick(false);
}

void ScreenMain::RunHomeSteps(std::string_view from, bool isOnlyThat, Action then) {
    StartRoutine(HomePassRoutine(std::string(from), isOnlyThat, std::move(then)));
}

Routine ScreenMain::HomePassRoutine(std::string from, bool isOnlyThat, Action then) {
    const HomeSteps steps = CollectHomeSteps();
    const std::shared_ptr<HomePass> pass = std::make_shared<HomePass>();
    if (isOnlyThat) {
        if (const HomeSteps::Entry* step = steps.Find(from)) {
            Routine run = step->run(pass);
            co_await run;
        }
        if (then) then();
        co_return;
    }
    const std::span<const HomeChainRow> table = HomeChainTable();
    const auto start = std::ranges::find(table, std::string_view(from), &HomeChainRow::name);
    for (auto row = start; row != table.end() && pass->IsGoingOn(); ++row) {
        if (IsLeavingHome()) co_return;
        const HomeSteps::Entry* step = steps.Find(row->name);
        if (!step || pass->IsLeftOut(row->name)) continue;
        pass->BeginStep();
        if (!row->resumesAt.empty()) {
            // Left to run by itself: once it shows, this pass is over, and what it opened begins the next.
            StartRoutine(ResumeAfter(step->run, pass, std::string(row->resumesAt)));
            if (pass->IsShown()) pass->End();
            continue;
        }
        Routine run = step->run(pass);
        co_await run;
        if (pass->IsShown()) {
            for (const std::string_view left : row->leavesOut) pass->LeaveOut(left);
        }
    }
    if (!pass->IsHeld()) CompleteHomeAutoPopupFlow();
    if (then) then();
}

Routine ScreenMain::ResumeAfter(HomeStep step, std::shared_ptr<HomePass> pass, std::string resumesAt) {
    Routine run = step(pass);
    co_await run;
    if (pass->IsShown()) RunHomeSteps(resumesAt);
}

void ScreenMain::AfterCheckAskSFA() {
    RunHomeSteps("mountain race");
}

void ScreenMain::AfterCheckMountainRace() {
    RunHomeSteps("piggy bank");
}

void ScreenMain::AfterCheckPiggybank() {
    RunHomeSteps("endless portal");
}

void ScreenMain::AfterCheckEndlessPortal() {
    RunHomeSteps("star chest");
}

void ScreenMain::AfterCheckStarChest() {
    RunHomeSteps("daily bonus");
}

void ScreenMain::CheckShowPopup() {
    RunHomeSteps("streak ladder");
}

void ScreenMain::ShowSpecialDealIfNeeded(Action continuation) {
    RunHomeSteps("starter pack", true, std::move(continuation));
}

void ScreenMain::ShowLuckyWheelPopupIfNeeded() {
    RunHomeSteps("lucky wheel");
}

void ScreenMain::ShowSummerOceanJoinIfNeeded() {
    RunHomeSteps("summer ocean join");
}

void ScreenMain::ShowOpenCardIfNeeded() {
    RunHomeSteps("collection cards");
}

void ScreenMain::ShowPopupDailyTask() {
    RunHomeSteps("daily tasks");
}

void ScreenMain::CheckAutoShowLeaderboardName() {
    RunHomeSteps("profile name");
}

void ScreenMain::ShowSpecialDeal() {
    RunHomeSteps("special deal", true);
}

void ScreenMain::ShowMagicStreakInNewDay() {
    RunHomeSteps("magic streak new day", true);
}

void ScreenMain::ShowPopupDailyReward(const Action& callback) {
    RunHomeSteps("daily bonus popup", true, callback);
}

std::vector<Ref<ScreenUI>> ScreenMain::GetHomeAutoPopupScreens() const {
    const HomeSteps steps = CollectHomeSteps();
    std::vector<Ref<ScreenUI>> screens;
    for (const HomeChainRow& row : HomeChainTable()) {
        const HomeSteps::Entry* step = steps.Find(row.name);
        if (!step || !step->popups) continue;
        for (const Ref<ScreenUI>& screen : step->popups()) {
            if (screen && std::ranges::find(screens, screen) == screens.end()) screens.push_back(screen);
        }
    }
    return screens;
}

void ScreenMain::CompleteHomeAutoPopupFlow() {
    isHomeAutoPopupFlowDone = true;
    TryNotifyHomeAutoPopupFlowDone();
}

void ScreenMain::TryNotifyHomeAutoPopupFlowDone() {
    if (!isHomeAutoPopupInitialShowDone || !isHomeAutoPopupFlowDone) return;
    for (Feature* feature : Features()) feature->OnHomePassDone();
}

bool ScreenMain::TryDelayHomeAutoPopupUntilEarlyAccessClosed() {
    if (!isHomeAutoPopupBlockedByEarlyAccess) return false;
    hasPendingHomeAutoPopupAfterEarlyAccess = true;
    return true;
}

void ScreenMain::DelayHomeAutoPopupUntilEarlyAccessClosed(Ref<ScreenUI> popup) {
    if (!popup) return;
    ClearEarlyAccessHold();
    isHomeAutoPopupBlockedByEarlyAccess = true;
    hasPendingHomeAutoPopupAfterEarlyAccess = false;
    earlyAccessPopupBlocker = popup;
    earlyAccessPopupHideDoneAction = popup->onHideDone.Subscribe(this, [this] {
        ClearEarlyAccessHold();
        if (!hasPendingHomeAutoPopupAfterEarlyAccess) return;
        hasPendingHomeAutoPopupAfterEarlyAccess = false;
        if (IsShow()) OnShowMain();
    });
}

void ScreenMain::ClearEarlyAccessHold() {
    if (earlyAccessPopupBlocker) earlyAccessPopupBlocker->onHideDone.Cancel(earlyAccessPopupHideDoneAction);
    earlyAccessPopupBlocker = {};
    earlyAccessPopupHideDoneAction = 0;
    isHomeAutoPopupBlockedByEarlyAccess = false;
}

}  // namespace Kavri
