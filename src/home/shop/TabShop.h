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

    /// On the home screen's tab, over the night sky under its ribbon. Given the rows' width, the list alone, to fill
    /// the hollow of a dialog.
    explicit TabShop(float bottom = kAboveTabBar, float rowWidth = 0) : m_Bottom(bottom), m_RowWidth(rowWidth) {}
    Layout Build();
    /// Shows the no-ads and starter-pack rows only while they can still be had.
    void UpdateUI();

    Ref<Node> Fitter;
    Ref<BundleNoAdsUI> removeAdsBundle;
    Ref<PackUI> starterPack;

private:
    void OnStart() override { UpdateUI(); }

    float m_Bottom;
    /// Zero on the tab.
    float m_RowWidth;
};

}  // namespace Kavri
