// The hub's operations for analytics, remote values and experiments.
#include "services/hub/ServicesController.h"

namespace Kavri {

void ServicesController::LoadAnalyticRecords() {
    // TODO(wire remote): load m_AnalyticSaveData from ANALYTIC_DATA_KEY, InitMilestoneAd(), Pool::Set it.
}

void ServicesController::SaveAnalyticRecords() {
    // TODO(wire remote): m_DataSecure->SetObject(ANALYTIC_DATA_KEY, *m_AnalyticSaveData);
}

void ServicesController::BindAnalytics() {
    // TODO(wire remote): bind m_ABTest, the first four sinks, "qa_tester", m_DataRemote, then m_AdjustAnalytic.
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    // TODO(wire remote): initialise every sink, SetActiveAbByVersion(), then SetUpAbTest for each test.
}

void ServicesController::OnFirebaseLoaded() {
    PushCachedEvents();
    m_DataRemote->Load(Bound(this, [this] {
        RaiseInitEvent(EventList::Service::REMOTE_CONFIG_LOADED);
        SetPushCustomEventFirebase();
    }));
    // TODO(wire remote): RequestPseudoId into m_ServiceData->firebasePseudoId, logging the warning
    // "Firebase Pseudo Id:" + id; create the FirebaseInstallationsModule.
}

// TODO(wire remote): the bodies of these, and the hub's other analytics operations.
void ServicesController::PushEvent(const TrackingEvent::AnalyticEvent&) {}
void ServicesController::PushEvent(std::string_view, float, const base::Json&) {}
void ServicesController::PushEvent(std::string_view, std::string_view, float, const base::Json&) {}
void ServicesController::SetUserProperty(std::string_view, std::string_view) {}
void ServicesController::PushCachedEvents() {}
void ServicesController::SetPushCustomEventFirebase() {}

}  // namespace Kavri
