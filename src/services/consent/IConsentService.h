#pragma once

#include <functional>

#include "platform/Device.h"

namespace Kavri {

/// Whether the player has accepted the privacy terms. The answer is kept in the device store.
class IConsentService {
public:
    static constexpr std::string_view IS_ACCEPT_CONSENT = "IS_ACCEPT_CONSENT";

    virtual ~IConsentService() = default;
    virtual void CheckConsent(std::function<void(bool)> callback) = 0;
    virtual bool IsHaveConsent() const { return platform::TheDevice().store.HasKey(IS_ACCEPT_CONSENT); }
    virtual void SetAcceptConsent() {
        platform::TheDevice().store.SetInt(IS_ACCEPT_CONSENT, 1);
        platform::TheDevice().store.Flush();
    }
};

/// In editor mode: only the stored answer counts.
class ConsentMock : public IConsentService {
public:
    void CheckConsent(std::function<void(bool)> callback) override { callback(IsHaveConsent()); }
};

}  // namespace Kavri
