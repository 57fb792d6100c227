#pragma once

#include "platform/Device.h"
#include "services/ads/AdsStateData.h"
#include "services/ads/IAdsService.h"

namespace Kavri {

/// The ad service before consent, and in editor mode: it shows nothing. In editor mode every show counts as watched;
/// elsewhere an ad that was never loaded fails, rather than being counted as shown.
class AdsMock : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) override { return "AdsMock"; }
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum, AdsCallback loadCallback) override {
        AdsStateData::SafeInvoke(loadCallback, m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
    }
    void Show(AdsEnum, AdsCallback showCallback) override {
        const bool isWatched = m_IsTestLoaded || platform::TheDevice().options.authoring;
        AdsStateData::SafeInvoke(showCallback, isWatched ? AdsEventArgs::DONE_NO_SKIP : AdsEventArgs::FAIL);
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
