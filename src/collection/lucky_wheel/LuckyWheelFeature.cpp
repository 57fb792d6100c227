/*
 * Ties the lucky wheel into the game's common flows: the home screen, the tabs, the win screen,
 * level start, saving and the cheat panel. The controller decides whether the popup or the way
 * home is due, and the code here asks it anew at each call. What is held between calls is the
 * icon, bound through BuildHomeIcons; CheckHomeIcons, OnTabChosen and OnHomePassStart do nothing
 * until it exists. A win raises a flag on the GamePlayGroup in IsNeedToGoHome, and a later
 * CheckHomeIcons turns it into the icon's effect.
 */
#include "collection/lucky_wheel/LuckyWheelFeature.h"

#include "collection/lucky_wheel/ButtonLuckyWheel.h"
#include "collection/lucky_wheel/LuckyWheelCheatCode.h"
#include "collection/lucky_wheel/LuckyWheelController.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/Closed.h"

namespace Kavri {

void AddLuckyWheelSamples(std::vector<Sample>& samples);

Routine LuckyWheelFeature::ShowWheel(std::shared_ptr<HomePass> pass) {
    const Ref<LuckyWheelController> controller = Controllers::Get<LuckyWheelController>();
    if (!controller) co_return;
    const bool isStartDue = controller->ShouldAutoShowStartPopup();
    // The start popup goes first: when it is due the new-day check is not made, so at most one of
    // the two flags is true.
    const bool isNewDayDue = !isStartDue && controller->ShouldAutoShowOnNewDay();
    const Ref<PopupLuckyWheel> popup = controller->GetPopupLuckyWheel();
    if ((!isStartDue && !isNewDayDue) || !popup) co_return;
    // Marked only once there is a popup to show, so the early returns above leave these marks
    // untouched.
    controller->MarkAutoShown();
    if (isNewDayDue) controller->ConsumeAutoShowOnNewDay();
    popup->Show();
    pass->Shows();
    // The step waits here until the popup closes, because the check below depends on whether the
    // player pressed start in it.
    co_await Closed(popup);
    // A player who has started spends the rest of the visit on the wheel's account: no more popups now.
    if (controller->IsStartedEvent()) pass->End();
}

void LuckyWheelFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.right.push_back(Make<ButtonLuckyWheel>().Inactive().Bind(button));
}

void LuckyWheelFeature::CheckHomeIcons(Node& /*home*/) {
    if (!button) return;
    button->UpdateUI();
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    if (play && play->isShowAnimUpLuckyWheel) {
        // Lowered before the icon is tested, so a hidden icon drops the effect instead of playing
        // it at some later visit.
        play->isShowAnimUpLuckyWheel = false;
        if (button->GetNode().IsActiveSelf()) button->DoEffectFuelUpIcon();
    }
}

void LuckyWheelFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("lucky wheel", ShowWheel, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupLuckyWheel>()}; });
}

void LuckyWheelFeature::OnTabChosen(TabType tab, ScreenUI& /*home*/) {
    if (!button) return;
    if (tab != TabType::Home) {
        button->SetActive(false);
    } else {
        button->UpdateUI();
    }
}

void LuckyWheelFeature::OnHomePassStart(const std::vector<Ref<ScreenUI>>& /*popups*/) {
    if (button) button->HandleOnEnable();
}

bool LuckyWheelFeature::IsNeedToGoHome() {
    // While the wheel runs, a win goes home, where its icon shows the energy that the win earned.
    const Ref<LuckyWheelController> controller = Controllers::Get<LuckyWheelController>();
    if (!controller || IDataExt::Game().IsDailyChallenge() || !controller->IsHomeIconVisible() ||
        controller->IsEventCompleted())
        return false;
    // Raised only when the answer is yes, so a win in a daily challenge or on a completed wheel
    // asks for no effect.
    if (const Ref<GamePlayGroup> play = IDataExt::GamePlay()) play->isShowAnimUpLuckyWheel = true;
    return true;
}

void LuckyWheelFeature::OnLevelStart() {
    // The popup lasts the whole run: a level started from under it takes it away.
    if (const Ref<PopupLuckyWheel> popup = Screen<PopupLuckyWheel>(); popup && popup->IsShow()) popup->Hide();
}

void LuckyWheelFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    LuckyWheelCheatCode::AddCheatCode(panel);
}

void LuckyWheelFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<LuckyWheelController>());
}

void LuckyWheelFeature::AddSaveObjects(DataController& data) {
    LuckyWheelController::LoadRecord(data);
}

void LuckyWheelFeature::AddSamples(std::vector<Sample>& samples) {
    AddLuckyWheelSamples(samples);
}

}  // namespace Kavri
