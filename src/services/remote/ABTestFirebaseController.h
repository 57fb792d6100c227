#pragma once

#include "core/Kavri.h"
#include "services/remote/FirebaseRemoteData.h"

namespace Kavri {

class IDataService;

/// Hands the remote service its defaults, keeps the experiment version that the service names, and says when remote
/// values count as ready for analytics.
class ABTestFirebaseController : public BaseController, public IGroup {
public:
    static constexpr std::string_view SAVE_KEY = "FireBaseRemoteConfig";
    /// Without any answer, remote values count as ready after this long.
    static constexpr double kSecondsUntilReady = 60;

    void LocateGroup() override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// "Default" while the service has named none.
    std::string ABVersion() const;
    bool IsReady() const;

    std::shared_ptr<FirebaseRemoteData> data = std::make_shared<FirebaseRemoteData>();
    /// By key, the values handed to the remote service before it answers.
    Json Defaults = Json::Object();
    bool isReady = false;
    IDataService* DataRemote = nullptr;

private:
    void BuildDefaults();
    void AddDebugEntries();
};

}  // namespace Kavri
