#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "services/ads/AdsEventArgs.h"
#include "services/hub/ServiceEnums.h"

namespace Kavri {

/// Banners, interstitials and rewarded ads. Every format below INTERSTITIAL is a banner.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual std::string GetInfo(AdsEnum adsType) = 0;
    virtual bool IsAcceptGDPR() = 0;
    /// Reports to the callback, when there is one.
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback) = 0;
    virtual void Show(AdsEnum adsType, AdsCallback showCallback) = 0;
    virtual void SetOnClick(AdsEnum adsType, engine::Action clickCallback) = 0;
    virtual bool IsLoaded(AdsEnum adsType) = 0;
    virtual void Hide(AdsEnum adsType) = 0;
    virtual double GetEcpm(AdsEnum adsType) = 0;
    /// In pixels.
    virtual float GetBannerHeight() = 0;

    static bool IsBanner(AdsEnum adsType) {
        return static_cast<int>(adsType) < static_cast<int>(AdsEnum::INTERSTITIAL);
    }
};

}  // namespace Kavri
