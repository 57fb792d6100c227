#pragma once

#include "core/Kavri.h"
#include "core/framework/IStartGate.h"
#include "services/consent/IConsentService.h"

namespace Kavri {

struct ServicesConfig;

/// Before any controller wakes, asks whether the player has accepted the privacy terms, and if not shows a panel with
/// the terms and an accept button. The game goes on once the answer is known.
class ConsentController : public _BaseBehaviour, public IStartGate {
public:
    static constexpr float kLoadingDegreesPerSecond = 150;

    Layout Build();
    /// Asks with the services' settings.
    void HoldStart(Action onOpen) override;
    /// Calls `onGetDone` once, when consent is known or given.
    void StartGetConsent(const ServicesConfig& config, Action onGetDone);

private:
    void OnUpdate(float delta) override;
    void ShowPanel();
    void Accept();

    Ref<Node> canvasConsent;
    Ref<Node> loadingObj;
    Ref<Node> panelConsent;
    Ref<Button> btnConsentURL;
    Ref<Button> btnAccept;
    std::unique_ptr<IConsentService> m_ConsentService;
    Action m_OnGetDone;
    std::string m_PrivacyPolicy;
};

}  // namespace Kavri
