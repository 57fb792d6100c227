/*
 * Holds the game's start until consent is settled. It shows a canvas with a turning icon and asks
 * a consent service, which either lets the game go on at once or brings up the panel. Both ways
 * end in Accept, which stores the answer, hides the canvas and runs the kept callback.
 */
#include "services/consent/ConsentController.h"

#include "services/consent/ApplovinConsentModule.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "ui/kit/Kit.h"

namespace Kavri {

void ConsentController::HoldStart(Action onOpen) {
    StartGetConsent(*Services()->config, std::move(onOpen));
}

void ConsentController::StartGetConsent(const ServicesConfig& config, Action onGetDone) {
    m_OnGetDone = std::move(onGetDone);
    m_PrivacyPolicy = config.privacyPolicy;
    SetActive(canvasConsent, true);
    SetActive(panelConsent, false);
    SetActive(loadingObj, true);
    if (platform::TheDevice().options.authoring) {
        m_ConsentService = std::make_unique<ConsentMock>();
    } else {
        auto service = std::make_unique<ApplovinConsentModule>();
        service->Init(config.ApplovinConfig);
        m_ConsentService = std::move(service);
    }
    // The service and the callback must be in their members by now: ConsentMock answers inside
    // this very call, and Accept uses both.
    m_ConsentService->CheckConsent(Bound(this, [this](bool isAccepted) {
        if (isAccepted) return Accept();
        ShowPanel();
    }));
}

void ConsentController::ShowPanel() {
    SetActive(panelConsent, true);
    SetActive(loadingObj, false);
    kit::PopIn(panelConsent);
    // Cleared first, so that showing the panel again does not leave two handlers on a button.
    btnConsentURL->onClick.Clear();
    btnConsentURL->onClick.Subscribe(*this, [this] {
        // The page is a setting; without one there is nothing to open.
        if (!m_PrivacyPolicy.empty()) platform::TheDevice().shell.OpenUrl(m_PrivacyPolicy);
    });
    btnAccept->onClick.Clear();
    btnAccept->onClick.Subscribe(*this, [this] { Accept(); });
}

void ConsentController::Accept() {
    // Also reached when consent was already stored, in which case it writes the same value again.
    m_ConsentService->SetAcceptConsent();
    SetActive(canvasConsent, false);
    RunOnce(m_OnGetDone);
}

void ConsentController::OnUpdate(float) {
    if (loadingObj && loadingObj->IsActiveInTree()) {
        // At 150 degrees a second a full turn takes 2.4 seconds; a frame of 0.02 seconds turns the
        // icon by 3 degrees.
        loadingObj->SetRotation(loadingObj->Rotation().z - kLoadingDegreesPerSecond * Time::RealDelta());
    }
}

}  // namespace Kavri
