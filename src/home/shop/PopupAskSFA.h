#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// Asked once, at level 24: go on with ads, or look at removing them.
class PopupAskSFA : public BasePopup {
public:
    Layout Build();
    /// The caller's two answers; the popup adds its own steps around them.
    void OnSelectHasAds(Action onSelectHasAdsCallback, Action onSelectNoAdsCallback);

private:
    void OnCreate() override;
    void SelectHasAds();
    void SelectNoAds();

    Ref<Button> optHasAds;
    Ref<Button> optNoAds;
    Action onSelectHasAds;
    Action onSelectNoAds;
};

}  // namespace Kavri
