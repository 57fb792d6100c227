#pragma once

#include "engine/scene/Ref.h"
#include "services/hub/ISetUpSdkService.h"

namespace Kavri {

/// Starts the analytics and remote-configuration service. There is one attempt in a run.
class SetUpFirebaseModule : public ISetUpSdkService, public engine::Object {
public:
    void Init(Callback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    void OnDependenciesChecked(const Callback& callback);
    void Report(const Callback& callback) const;

    SdkState m_State = SdkState::NotInit;
};

}  // namespace Kavri
