/*
 * Starts the social SDK once and tells the caller, through a callback posted to the main thread,
 * whether it is ready. Init skips the start if the SDK already runs; otherwise OnSdkStarted
 * finishes the work. Success is read from the SDK's own flag, while m_State only guards against
 * repeated calls.
 */
#include "services/hub/SetUpFacebookModule.h"

#include "services/hub/LocalSdk.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

using namespace engine;

LocalSdk& Sdk() {
    return PerWorld<LocalSdks>().social;
}

}  // namespace

void SetUpFacebookModule::Init(Callback callback) {
    // A refused call is only logged, and its callback is never called.
    if (m_State == SdkState::Initialized) return LogError("Call Init Facebook but initialized");
    if (m_State == SdkState::Initializing) return LogError("Call Init Facebook while initializing");

    if (IsReady()) {
        Activate();
        return ReportNextFrame(callback);
    }
    m_State = SdkState::Initializing;
    Sdk().Start(Bound(this, [this, callback] { OnSdkStarted(callback); }));
}

bool SetUpFacebookModule::IsReady() const {
    return Sdk().isInitialized;
}

void SetUpFacebookModule::OnSdkStarted(const Callback& callback) {
    if (IsReady()) {
        Activate();
    } else {
        m_State = SdkState::NotInit;
        LogError("Facebook init fail");
    }
    LogWarning("Facebook SDK Version: {}", Sdk().version);
    LogWarning("Facebook AppID: {}", Trimmed(Sdk().appId).empty() ? "null" : Sdk().appId);
    ReportNextFrame(callback);
}

void SetUpFacebookModule::Activate() {
    m_State = SdkState::Initialized;
    ++Sdk().appActivations;
    LogInfo("Facebook init done");
}

void SetUpFacebookModule::ReportNextFrame(const Callback& callback) const {
    // Readiness is read when the posted call runs, not when it is queued.
    if (callback) platform::TheDevice().mainThread.Post(Bound(this, [this, callback] { callback(IsReady()); }));
}

}  // namespace Kavri
