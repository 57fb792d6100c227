#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class BundleNoAdsUI;
class PackUI;

/// The shop: a list of packs, where a press on a pack's button grants it.
class TabShop : public _BaseBehaviour {
public:
    Layout Build();
    /// Shows the no-ads and starter-pack rows only while they can still be had.
    void UpdateUI();

    Ref<Node> Fitter;
    Ref<BundleNoAdsUI> removeAdsBundle;
    Ref<PackUI> starterPack;

private:
    void OnStart() override { UpdateUI(); }
};

}  // namespace Kavri
