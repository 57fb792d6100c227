/*
 * Makes the single attempt to start the analytics SDK and keeps its outcome in m_State. The SDK's
 * answer comes to OnDependenciesChecked, which settles the state before Report hands it on. Report
 * calls back directly, without waiting for a later frame.
 */
#include "services/hub/SetUpFirebaseModule.h"

#include "services/hub/LocalSdk.h"

namespace Kavri {

using namespace engine;

void SetUpFirebaseModule::Init(Callback callback) {
    switch (m_State) {
        case SdkState::NotInit:
            m_State = SdkState::Initializing;
            return PerWorld<LocalSdks>().analytics.Start(
                Bound(this, [this, callback] { OnDependenciesChecked(callback); }));
        // The callback of this call is dropped: only the first caller gets the answer. Once the
        // attempt is over, later callers are told the settled outcome at once.
        case SdkState::Initializing: return LogError("Call Init Firebase while initializing");
        case SdkState::Initialized: LogError("Call Init Firebase but initialized"); return Report(callback);
        case SdkState::FailInit: LogError("Call Init Firebase but already fail initialized"); return Report(callback);
    }
}

void SetUpFirebaseModule::OnDependenciesChecked(const Callback& callback) {
    const LocalSdk& sdk = PerWorld<LocalSdks>().analytics;
    m_State = sdk.isInitialized ? SdkState::Initialized : SdkState::FailInit;
    if (!IsReady()) LogError("Could not resolve all Firebase dependencies: {}", sdk.failure);
    Report(callback);
}

void SetUpFirebaseModule::Report(const Callback& callback) const {
    if (IsReady()) LogWarning("Firebase App ID:{}", PerWorld<LocalSdks>().analytics.appId);
    if (callback) callback(IsReady());
}

}  // namespace Kavri
