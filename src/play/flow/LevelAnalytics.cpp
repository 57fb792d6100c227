/*
 * Turns the steps of a level's flow into tracking events and hands them to the services
 * controller. Each function copies its text into strings, builds the event with the TrackingEvent
 * function of the same name and passes it to Push, the one place here that reaches the services.
 * Nothing is kept between calls and nothing is returned, so a caller can't tell whether an event
 * went out.
 */
#include "play/flow/LevelAnalytics.h"

#include "core/Kavri.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri::LevelAnalytics {

namespace {

void Push(const TrackingEvent::AnalyticEvent& event) {
    // Without a services controller the event is dropped, not queued, and the level's flow goes
    // on.
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

}  // namespace

void ClickButton(std::string_view buttonName) {
    Push(TrackingEvent::ClickButton(std::string(buttonName)));
}

void GoldOut(std::string_view position, int amount) {
    Push(TrackingEvent::GoldOut(std::string(position), amount));
}

void GoldIn(std::string_view position, int amount, std::string_view source) {
    Push(TrackingEvent::GoldIn(std::string(position), amount, std::string(source)));
}

void SRApostition(std::string_view placement) {
    Push(TrackingEvent::SRApostition(std::string(placement)));
}

void SFApostition(std::string_view placement) {
    Push(TrackingEvent::SFApostition(std::string(placement)));
}

void UsedItem(std::string_view itemType, int currentAmount, std::string_view usageType) {
    Push(TrackingEvent::UsedItem(std::string(itemType), currentAmount, std::string(usageType)));
}

void UseProp() {
    Push(TrackingEvent::UseProp());
}

void EndLevelDetail(std::string_view result) {
    Push(TrackingEvent::EndLevelDetail(std::string(result)));
}

void ClickBtnNext() {
    Push(TrackingEvent::ClickBtnNext());
}

void CompleteTutorial() {
    Push(TrackingEvent::CompleteTutorial());
}

void DataMoveBottle(std::string_view dataMove, int pathIndex) {
    Push(TrackingEvent::DataMoveBottle(std::string(dataMove), pathIndex));
}

}  // namespace Kavri::LevelAnalytics
