// The home screen's tab panels, which slide sideways as the bar's selection moves.
#include "core/Kavri.h"
#include "core/feature/Features.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/state/HybridConfig.h"
#include "home/main/ScreenMain.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

// The chosen tab is read from the game's state, not from the event, so the state must be set
// before the event is raised.
void ScreenMain::OnChooseTab() {
    const TabType current = Game().hybrid.currentTab;
    UpdateTabPositions(current);
    // A feature's view on the tab's panel, a countdown on its icon that starts again.
    for (Feature* feature : Features()) feature->OnTabChosen(current, *this);
    switch (current) {
        case TabType::Home:
            if (const Ref<MoneyPanel> gold = Screen<MoneyPanel>(); gold && gold->IsShow()) gold->Hide();
            OnChangeBG(PlayerData().idBgUsed);
            break;
        case TabType::Daily:
            if (const Ref<MoneyPanel> gold = Screen<MoneyPanel>(); gold && gold->IsShow()) gold->Hide();
            Services()->PushEvent(TrackingEvent::ClickButton("daily_challenge"));
            break;
        case TabType::Leaderboard:
            if (const Ref<MoneyPanel> gold = Screen<MoneyPanel>(); gold && gold->IsShow()) gold->Hide();
            break;
        default: break;
    }
}

void ScreenMain::HideAllTab() {
    // Filled once, leaving out tabs without a panel, so later loops need no null check.
    if (m_ListTabObj.empty()) {
        for (const auto& [type, panel] : m_DictTab) {
            if (panel) m_ListTabObj.push_back(panel);
        }
    }
    for (const Ref<Node>& panel : m_ListTabObj) panel->SetActive(false);
}

// Must run before any slide, while the panels still stand where the layout put them.
void ScreenMain::SaveOriginalTabPositions() {
    if (!tabParent || tabParent->ChildCount() == 0) return;
    m_TabOriginalPositions.clear();
    m_ActiveTabTypes.clear();
    for (const TabConfig& tab : HybridConfig().GetListTabConfig()) {
        const auto panel = m_DictTab.find(tab.type);
        if (tab.type == TabType::Unknown || panel == m_DictTab.end() || !panel->second) continue;
        // The configured order is kept, because SlideTabsToPosition takes its direction from it.
        m_ActiveTabTypes.push_back(tab.type);
        m_TabOriginalPositions[tab.type] = panel->second->LocalPosition();
    }
}

void ScreenMain::UpdateTabPositions(TabType type) {
    if (!tabParent || m_TabOriginalPositions.empty() || !m_TabOriginalPositions.contains(type)) return;
    // The slide comes first: it reads m_CurrentTabType as the tab being left.
    SlideTabsToPosition(type);
    m_CurrentTabType = type;
}

void ScreenMain::SlideTabsToPosition(TabType type) {
    const auto targetPlace = m_TabOriginalPositions.find(type);
    const auto targetPanel = m_DictTab.find(type);
    if (targetPlace == m_TabOriginalPositions.end() || targetPanel == m_DictTab.end() || !targetPanel->second) return;
    const Ref<Node> target = targetPanel->second;
    const TabType previous = m_CurrentTabType;
    Ref<Node> before;
    // Stays empty when the current tab is chosen again, as when Home is the first choice; the
    // panel is then put in place below without a slide.
    if (previous != type) {
        if (const auto found = m_DictTab.find(previous); found != m_DictTab.end()) before = found->second;
    }
    const float width = tabParent->Size().x;
    const auto indexOf = [this](TabType tab) {
        const auto found = std::ranges::find(m_ActiveTabTypes, tab);
        return found == m_ActiveTabTypes.end() ? -1 : static_cast<int>(found - m_ActiveTabTypes.begin());
    };
    // With Shop, Home, Teams configured, Home to Teams is index 1 to 2, so direction is 1: Teams
    // enters from the right as Home leaves to the left. A tab not in the list counts as -1, left
    // of all others.
    const float direction = indexOf(type) > indexOf(previous) ? 1.0f : -1.0f;

    // Hides a panel still on its way out from an earlier, interrupted slide.
    for (const Ref<Node>& panel : m_ListTabObj) {
        if (panel != target && panel != before) panel->SetActive(false);
    }
    const Vec3 home = targetPlace->second;
    if (!before) {
        HideAllTab();
        target->SetActive(true);
        target->SetLocalPosition(Vec3(0, home.y, home.z));
        return;
    }
    before->SetActive(true);
    target->SetActive(true);
    KillTweens(before);
    // When the player returns to a tab that is still sliding out, its old completion step would
    // hide it again after it came back.
    KillTweens(target);
    const Vec3 beforeHome = m_TabOriginalPositions.contains(previous) ? m_TabOriginalPositions[previous] : Vec3(0);
    // Both panels start exactly one width apart, even if a slide was cut short, and so move edge
    // to edge without a gap.
    before->SetLocalPosition(Vec3(0, before->LocalPosition().y, before->LocalPosition().z));
    target->SetLocalPosition(Vec3(direction * width, home.y, home.z));
    // The panel and its place are captured by value, since the locals are gone when the slide
    // ends. Once hidden, the panel goes back to its recorded place.
    Tween(before)
        .MoveLocalXTo(-direction * width, tabSlideDuration)
        .Ease(tabSlideEase)
        .OnComplete([before, beforeHome] {
            before->SetActive(false);
            before->SetLocalPosition(beforeHome);
        });
    Tween(target).MoveLocalXTo(0, tabSlideDuration).Ease(tabSlideEase);
}

}  // namespace Kavri
