/*
 * Ties the event into the home screen, the save and the testers' panel by passing each hook of the
 * feature on to the home button or to the controller. BuildHomeIcons fills `button`, and the hooks
 * that use it do nothing while it is empty. The joining state is read from the controller's
 * record, so nothing is kept here but the button.
 */
#include "egg_craze/EggCrazeFeature.h"

#include "core/Kavri.h"
#include "egg_craze/ButtonEggCrazeEvent.h"
#include "egg_craze/EggCrazeCheatCode.h"
#include "egg_craze/EggCrazeController.h"
#include "egg_craze/EggCrazePopups.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

void AddEggCrazeSamples(std::vector<Sample>& samples);

void EggCrazeFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.right.push_back(Make<ButtonEggCrazeEvent>().Inactive().Bind(button));
}

void EggCrazeFeature::CheckHomeIcons(Node& /*home*/) {
    if (button) button->RefreshState();
}

void EggCrazeFeature::OnTabChosen(TabType tab, ScreenUI& /*home*/) {
    if (!button) return;
    // Back on the home tab the button is asked to refresh rather than simply switched on, so its
    // own state decides what shows.
    if (tab != TabType::Home) {
        button->SetActive(false);
    } else {
        button->RefreshState();
    }
}

void EggCrazeFeature::OnHomeShowing() {
    if (const Ref<EggCrazeController> controller = Controllers::Get<EggCrazeController>())
        controller->HandleDeeplinkActive();
}

void EggCrazeFeature::OnHomePassStart(const std::vector<Ref<ScreenUI>>& popups) {
    if (button) button->HandleOnEnable(popups);
}

void EggCrazeFeature::OnHomePassDone() {
    if (button) button->NotifyHomeAutoPopupCheckDone();
}

void EggCrazeFeature::OnDeepLink(std::string_view url) {
    // A static call, so a link can arrive before any controller exists.
    EggCrazeController::HandleDeepLinkActivated(url);
}

bool EggCrazeFeature::IsAskingToJoin() {
    const Ref<EggCrazeController> controller = Controllers::Get<EggCrazeController>();
    // The record is read last, and only with a controller whose icon is visible; without a
    // controller the answer is false.
    return controller && controller->IsHomeIconVisible() && !controller->eggCrazeSaveData().hasJoinedEvent;
}

void EggCrazeFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    EggCrazeCheatCode::AddCheatCode(panel);
}

void EggCrazeFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<EggCrazeController>());
}

void EggCrazeFeature::AddSaveObjects(DataController& data) {
    EggCrazeController::LoadRecord(data);
}

void EggCrazeFeature::AddSamples(std::vector<Sample>& samples) {
    AddEggCrazeSamples(samples);
}

}  // namespace Kavri
