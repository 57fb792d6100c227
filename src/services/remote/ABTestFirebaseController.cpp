/*
 * Prepares the remote defaults on waking, restores the saved experiment version, and replaces that
 * version when the event for loaded remote values arrives. FirebaseRemoteConfigModule reads
 * Defaults when it starts a fetch, so waking has to come first. Until the event, ABVersion answers
 * from the saved record.
 */
#include "services/remote/ABTestFirebaseController.h"

#include "core/framework/CheatPanel.h"
#include "core/framework/EventList.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"

namespace Kavri {

void ABTestFirebaseController::LocateGroup() {
    Pool::Set(this);
}

void ABTestFirebaseController::BehaviourAwake() {
    BuildDefaults();
    if (const auto dataController = Controllers::Get<DataController>()) {
        // Replaces the object made with the controller, so the pool and the autosave are given the
        // loaded one afterwards. Without a data controller the fresh object stays in use.
        data = dataController->LoadData<FirebaseRemoteData>(SAVE_KEY);
        Pool::Set(data);
        dataController->SetAutoSaveObject(SAVE_KEY, data);
    }
    LogInfo("AB_Version in user cache: {}", data->abVersion);
}

void ABTestFirebaseController::BuildDefaults() {
    const std::string prefix = Services()->config->GetProjectSortName(true);
    Defaults = Json::Object();
    Defaults.Set(prefix + "AB_Version", "Default");
    Defaults.Set(prefix + "Remote_Parameters", ToJson(RemoteParameters()));
    Defaults.Set(prefix + "SRA_Parameters", ToJson(SRAParameters()));
    Defaults.Set(prefix + "User_Segment_Parameters", ToJson(UserSegmentParameters()));
    Defaults.Set(prefix + "Remote_Feature_Parameters", ToJson(RemoteFeatureParameters()));
}

void ABTestFirebaseController::BehaviourStart() {
    DataRemote = Services()->DataRemote();
}

void ABTestFirebaseController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent != EventList::Service::REMOTE_CONFIG_LOADED) return;
    isReady = true;
    // With no remote service the saved version is kept, yet the controller still counts as ready.
    if (IDataService* remote = Services()->DataRemote()) data->abVersion = remote->GetString("AB_Version", "Default");
    LogInfo("Load new AB_Version: {}", data->abVersion);
    AddDebugEntries();
}

void ABTestFirebaseController::AddDebugEntries() {
    const auto panel = _KavriModules::ICheatPanel::Find();
    if (!panel) return;
    panel->AddCheatCodeButton("Firebase AB: " + ABVersion(),
                              Bound(this, [this](auto& entry) { entry.buttonText = "Firebase AB: " + ABVersion(); }));
    // Reads the flag on each call, so the button shows the new state after the toggle.
    auto testerText = [] { return std::string("Firebase Tester: ") + (PlayerData().isTester ? "True" : "False"); };
    panel->AddCheatCodeButton(testerText(), [testerText](auto& entry) {
        PlayerData().isTester = !PlayerData().isTester;
        entry.buttonText = testerText();
    });
}

std::string ABTestFirebaseController::ABVersion() const {
    return data->abVersion.empty() ? "Default" : data->abVersion;
}

bool ABTestFirebaseController::IsReady() const {
    // Either condition is enough: at 61 seconds this is true even if the event never came.
    return isReady || Time::Real() > kSecondsUntilReady;
}

}  // namespace Kavri
