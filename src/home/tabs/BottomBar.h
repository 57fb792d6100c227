#pragma once

#include <vector>

#include "core/state/HybridConfig.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class BigHomeTab;
class HomeTab;

/// The home screen's tab bar. Each entry of the tab list has a place on it; the raised tab moves into the place of the
/// selected one, and a highlight slides under it.
class BottomBar : public ScreenBehaviour {
public:
    Layout Build();

    void ChooseTabDefault();
    void ShowIAPShop();
    /// Selects the Home entry, wherever the layout has it.
    void ShowHome();
    void ShowDailyChallenge();
    /// The badges.
    void UpdateUI();
    void OnChooseTab(Ref<HomeTab> tab);

    const std::vector<Ref<HomeTab>>& Tabs() const { return m_ListTab; }

    Ref<BigHomeTab> m_BigTab;
    Ref<Node> m_ChooseTab;
    Ref<Node> m_Layout;
    std::vector<Ref<Node>> m_ListTabBg;
    /// Every regular tab that the layout made, some of which stay hidden.
    std::vector<Ref<HomeTab>> m_AllTabs;

private:
    void OnCreate() override;
    void OnTabPress(Ref<HomeTab> tab);
    void PressTabOfType(TabType type);
    void MoveHighlight(bool isAtOnce);
    /// Sizes the tabs and the highlight for a bar of that many tabs.
    void BarWidths(int tabCount);

    std::vector<Ref<HomeTab>> m_ListTab;
    std::vector<TabConfig> listTabConfig;
    bool m_IsStart = true;
    int m_TabCount = 0;
};

}  // namespace Kavri
