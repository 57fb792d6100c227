/*
 * Connects the dig event to the hooks of the game's feature system by handing calls on to the
 * controller, the home button, and the cheat and sample code. The one thing it keeps is a
 * reference to the button, filled when the home icons are built; hooks that find it empty do
 * nothing. A link enters through a static call, and the controller instance gets its turn when
 * home shows.
 */
#include "summer_ocean/SummerOceanFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "summer_ocean/ButtonSummerOcean.h"
#include "summer_ocean/SummerOceanCheatCode.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/Closed.h"

namespace Kavri {

void AddSummerOceanSamples(Samples& samples);

// Runs as one step of the home pass and ends at once when there is nothing to offer. The pass is
// taken by value, so the coroutine keeps it alive while it waits for the popup to close.
Routine SummerOceanFeature::OfferToJoin(std::shared_ptr<HomePass> pass) {
    const Ref<SummerOceanController> controller = Controllers::Get<SummerOceanController>();
    const Ref<PopupSummerOceanJoinEvent> popup = Screen<PopupSummerOceanJoinEvent>();
    if (!controller || !popup || !controller->ShouldAutoShowJoinPopup()) co_return;
    popup->Show();
    pass->Shows();
    co_await Closed(popup);
    // A player who joined is in the event's popup now: the rest of the pass would open over it.
    if (controller->IsJoinedEvent()) pass->End();
}

void SummerOceanFeature::BuildHomeIcons(HomeIcons& icons) {
    // The button starts hidden and is bound here; it shows once its own UpdateUI decides so.
    icons.left.push_back(Make<ButtonSummerOcean>().Inactive().Bind(button));
}

void SummerOceanFeature::CheckHomeIcons(Node& /*home*/) {
    if (button) button->UpdateUI();
}

void SummerOceanFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add(
        "summer ocean join", [this](std::shared_ptr<HomePass> pass) { return OfferToJoin(std::move(pass)); },
        [] { return std::vector<Ref<ScreenUI>>{Screen<PopupSummerOceanJoinEvent>()}; });
}

void SummerOceanFeature::OnTabChosen(TabType tab, ScreenUI& /*home*/) {
    if (!button) return;
    // Away from the Home tab the button hides, and with it any flight into it.
    if (tab != TabType::Home) {
        button->SetActive(false);
    } else {
        button->UpdateUI();
    }
}

void SummerOceanFeature::OnHomeShowing() {
    if (const Ref<SummerOceanController> controller = Controllers::Get<SummerOceanController>())
        controller->HandleDeeplinkActive();
}

void SummerOceanFeature::OnHomePassStart(const std::vector<Ref<ScreenUI>>& popups) {
    if (button) button->HandleOnEnable(popups);
}

void SummerOceanFeature::OnHomePassDone() {
    if (button) button->NotifyHomeAutoPopupCheckDone();
}

void SummerOceanFeature::OnDeepLink(std::string_view url) {
    // Static, so a link can be taken in without a controller instance.
    SummerOceanController::HandleDeepLinkActivated(url);
}

void SummerOceanFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    SummerOceanCheatCode::AddCheatCode(panel);
}

void SummerOceanFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<SummerOceanController>());
}

void SummerOceanFeature::AddSaveObjects(DataController& data) {
    SummerOceanController::LoadRecord(data);
}

void SummerOceanFeature::AddSamples(std::vector<Sample>& samples) {
    AddSummerOceanSamples(samples);
}

}  // namespace Kavri
