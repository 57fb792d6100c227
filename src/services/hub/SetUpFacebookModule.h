#pragma once

#include "engine/scene/Ref.h"
#include "services/hub/ISetUpSdkService.h"

namespace Kavri {

/// Starts the social-network service. After a failure, another Init tries again.
class SetUpFacebookModule : public ISetUpSdkService, public engine::Object {
public:
    void Init(Callback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override;

private:
    void OnSdkStarted(const Callback& callback);
    void Activate();
    void ReportNextFrame(const Callback& callback) const;

    SdkState m_State = SdkState::NotInit;
};

}  // namespace Kavri
