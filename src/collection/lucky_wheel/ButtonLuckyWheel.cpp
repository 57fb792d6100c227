/*
 * Shows the wheel's home icon, keeps its countdown and notification dot current, and opens the
 * wheel on a tap. Visibility, time and the dot come from LuckyWheelController, which is looked up
 * again in UpdateUI and HandleOnEnable if it was not there at creation. UpdateUI runs on enable
 * and on each UPDATE_UI event, while OnUpdate hides the icon once the event time is over.
 */
#include "collection/lucky_wheel/ButtonLuckyWheel.h"

#include "collection/lucky_wheel/LuckyWheelController.h"
#include "collection/lucky_wheel/LuckyWheelEvents.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/Kavri.h"
#include "core/framework/Observer.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout ButtonLuckyWheel::Build() {
    return Group(kit::EventIcon("lucky_wheel/icon", "").Named("LuckyWheel").Bind(btn).Bind(txtTimeRemaining),
                 kit::Badge().Anchor(anchor::kTopRight).At(-24, -22).Inactive().Bind(noti),
                 kit::Icon("icons/lock", 70).At(50, -10).Inactive().Bind(lockObj), FuelUpParts())
        .Size(170, 190);
}

void ButtonLuckyWheel::OnCreate() {
    controller = Controllers::Get<LuckyWheelController>();
    SetEvent(btn, [this] { OnClick(); });
    // The subscription lasts from creation to destruction, not just while enabled. Its callback
    // captures this, so OnDestroy has to remove it.
    Observer::AddObserver(EventList::LuckyWheel::UPDATE_UI, this, [this] { UpdateUI(); });
}

void ButtonLuckyWheel::OnEnable() {
    UpdateUI();
}

void ButtonLuckyWheel::OnDestroy() {
    Observer::RemoveObserver(EventList::LuckyWheel::UPDATE_UI, this);
    EffectProgressLiveOps::OnDestroy();
}

void ButtonLuckyWheel::UpdateUI() {
    if (!controller) controller = Controllers::Get<LuckyWheelController>();
    if (!controller) return;
    const bool isVisible = controller->IsHomeIconVisible();
    SetActive(isVisible);
    if (isVisible) SetActive(noti, controller->HasNotification());
}

void ButtonLuckyWheel::OnUpdate(float /*delta*/) {
    if (!controller || !txtTimeRemaining) return;
    if (!controller->IsEventTimeActive()) {
        SetActive(false);
        return;
    }
    // The text is made again only when the second that it shows changes.
    const int64_t second = controller->GetRemainingTime().ticks / base::TimeSpan::kTicksPerSecond;
    // The division drops fractions, so 59.9 and 59.1 seconds both count as 59 and the text is left
    // alone. The initial -1 lets the first non-negative value through.
    if (second == shownSecond) return;
    shownSecond = second;
    txtTimeRemaining->SetText(controller->GetEventRemainingTimeText());
}

void ButtonLuckyWheel::OnClick() {
    if (!controller) return;
    controller->NotifyOpenedViaHomeIcon();
    if (const Ref<ServicesController> services = Services()) services->PushEvent(TrackingEvent::ClickButton("spin"));
    // An existing popup is shown directly; only without one do the controller's entry point and
    // onOpenRequested take over.
    if (const Ref<PopupLuckyWheel> popup = controller->GetPopupLuckyWheel()) {
        popup->Show();
        return;
    }
    controller->OnClickHomeEntryPoint();
    if (onOpenRequested) onOpenRequested();
}

void ButtonLuckyWheel::HandleOnEnable() {
    if (!controller) controller = Controllers::Get<LuckyWheelController>();
    const bool isVisible = controller && controller->IsHomeIconVisible();
    SetActive(isVisible);
    if (!isVisible) return;
    // Granted before the refresh, so that the dot is read with the day's energy already handled.
    controller->TryGrantDailyFreeEnergy();
    UpdateUI();
}

}  // namespace Kavri
