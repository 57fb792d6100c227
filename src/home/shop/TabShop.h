#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class BundleNoAdsUI;
class PackUI;

/// The shop: a list of packs, where a press on a pack's button grants it.
class TabShop : public _BaseBehaviour {
public:
    /// The room kept below the list: on the home screen, the tab bar's.
    static constexpr float kAboveTabBar = 230;

    explicit TabShop(float bottom = kAboveTabBar) : m_Bottom(bottom) {}
    Layout Build();
    /// Shows the no-ads and starter-pack rows only while they can still be had.
    void UpdateUI();

    Ref<Node> Fitter;
    Ref<BundleNoAdsUI> removeAdsBundle;
    Ref<PackUI> starterPack;

private:
    void OnStart() override { UpdateUI(); }

    float m_Bottom;
};

}  // namespace Kavri
