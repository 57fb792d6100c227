#pragma once

#include "platform/Device.h"
#include "services/ads/AdsStateData.h"
#include "services/ads/IAdsService.h"

namespace Kavri {

/// The ad service before consent, and in editor mode: it shows nothing, and answers every show with a watched ad.
class AdsMock : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) override { return "AdsMock"; }
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum, AdsCallback loadCallback) override {
        AdsStateData::SafeInvoke(loadCallback, m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
    }
    void Show(AdsEnum, AdsCallback showCallback) override {
        AdsStateData::SafeInvoke(showCallback, AdsEventArgs::DONE_NO_SKIP);
    }
    void SetOnClick(AdsEnum, engine::Action) override {}
    bool IsLoaded(AdsEnum) override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override { return platform::TheDevice().info.dotsPerInch / 160 * 50; }

private:
    bool m_IsTestLoaded;
};

}  // namespace Kavri
