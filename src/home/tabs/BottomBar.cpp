/*
 * Keeps the tabs in step with the list of tab entries: the tab at place i wears entry i. Selecting
 * moves the raised tab to the pressed place and dresses the tabs again, so a tab's type can change
 * with a choice, and callers look tabs up by type. OnCreate has to run before ChooseTabDefault,
 * which makes the first choice without the highlight's slide and then clears m_IsStart; later
 * choices vibrate, fade and slide.
 */
#include "home/tabs/BottomBar.h"

#include "core/Kavri.h"
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/tabs/HomeTab.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

constexpr float kWantedTabSeconds = 0.5f;
constexpr float kHighlightSeconds = 0.2f;
constexpr Vec2 kSlotInset{16, 40};

}  // namespace

void BottomBar::OnCreate() {
    listTabConfig = HybridConfig().GetListTabConfig();
    // The middle entry that ChooseTabDefault presses has to be of another type than this starting
    // value, or OnChooseTab returns before anything moves.
    Game().hybrid.currentTab = TabType::Shop;
    // The raised tab takes one entry, so five entries need four regular tabs; regular tabs beyond
    // the count stay hidden.
    const int count = static_cast<int>(listTabConfig.size()) - 1;

    for (int i = 0; i < static_cast<int>(m_ListTabBg.size()); ++i) SetActive(m_ListTabBg[i], i < count);
    m_ListTab.clear();
    for (int i = 0; i < static_cast<int>(m_AllTabs.size()); ++i) {
        SetActive(m_AllTabs[i], i < count);
        if (i < count) m_ListTab.push_back(m_AllTabs[i]);
    }
    m_ListTab.push_back(m_BigTab);
    m_BigTab->GetNode().SetAsLastSibling();
    m_TabCount = static_cast<int>(m_ListTab.size());

    for (int i = 0; i < m_TabCount; ++i) {
        const Ref<HomeTab> tab = m_ListTab[i];
        tab->type = listTabConfig[i].type;
        // The type is read at the press, not now, because Skin may have given the tab another
        // entry by then.
        tab->onClick = [this, tab] {
            if (tab->type == TabType::Shop) {
                Services()->PushEvent(TrackingEvent::ClickButton("shop"));
                Services()->PushEvent(TrackingEvent::EnterShop());
            }
            OnChooseTab(tab);
        };
        // The tabs are created after the bar, so their button is looked up here.
        tab->button = tab->GetNode().Get<Button>();
        SetEvent(tab->button, [this, tab] { OnTabPress(tab); });
        tab->Skin(listTabConfig[i], false);
    }
    BarWidths(m_TabCount);
    RebuildLayout(m_Layout);
    for (const Ref<HomeTab>& tab : m_ListTab) tab->SetLock(false);
}

// The button's presses come through here, where the lock is heeded and the sound played. Code that
// calls onClick or OnChooseTab directly gets neither.
void BottomBar::OnTabPress(Ref<HomeTab> tab) {
    if (tab->IsLock()) return;
    if (tab->onClick) tab->onClick();
    soundController()->PlaySound(Config().soundConfig->GetMenuButtonSwish());
}

void BottomBar::ChooseTabDefault() {
    const Ref<HomeTab> home = m_ListTab[m_TabCount / 2];
    if (home->onClick) home->onClick();
    for (Feature* feature : Features()) {
        if (const std::optional<TabType> wanted = feature->TakeTabToOpen()) {
            After(this, kWantedTabSeconds, [this, tab = *wanted] { PressTabOfType(tab); });
            break;
        }
    }
    m_IsStart = false;
}

void BottomBar::PressTabOfType(TabType type) {
    for (const Ref<HomeTab>& tab : m_ListTab) {
        if (tab->type == type) {
            if (tab->onClick) tab->onClick();
            return;
        }
    }
}

void BottomBar::OnChooseTab(Ref<HomeTab> tab) {
    if (!m_IsStart) PlayerData().Vibrate(HapticType::Selection);
    const TabType previous = Game().hybrid.currentTab;
    // The pressed tab takes another entry below, so the choice is remembered by its type.
    const TabType chosen = tab->type;
    if (chosen == previous) return;
    Game().hybrid.currentTab = chosen;

    const int index = tab->GetNode().SiblingIndex();
    m_BigTab->GetNode().SetSiblingIndex(index);
    std::erase(m_ListTab, Ref<HomeTab>(m_BigTab));
    // The list must follow the sibling order. With A, B, raised, C, D, pressing C at index 3 gives
    // A, B, C, raised, D: the raised tab takes entry 3 and C takes entry 2. Hidden tabs count as
    // siblings too, so in a bar of three the raised tab starts at index 4; the minimum keeps the
    // insertion within the list.
    m_ListTab.insert(m_ListTab.begin() + std::min(index, static_cast<int>(m_ListTab.size())), m_BigTab);

    for (int i = 0; i < m_TabCount; ++i) m_ListTab[i]->Skin(listTabConfig[i], m_ListTab[i] == Ref<HomeTab>(m_BigTab));
    m_BigTab->m_TabName->SetText(std::string(EnumName(m_BigTab->type)));
    if (!m_IsStart) {
        Node& name = m_BigTab->m_TabName->GetNode();
        name.alpha = 0;
        Tween(name).FadeTo(1, kHighlightSeconds);
    }

    m_BigTab->PlayAnimOnTab(true);
    if (!m_IsStart) {
        for (const Ref<HomeTab>& other : m_ListTab) {
            if (other != Ref<HomeTab>(m_BigTab) && other->type == previous && previous != chosen) {
                other->PlayAnimOnTab(false);
                break;
            }
        }
    }
    UpdateUI();
    EventController::RaiseEvent(EventList::GamePlay::ON_CHOOSE_TAB, {.sender = this});
    RebuildLayout(m_Layout);
    for (int i = 0; i < static_cast<int>(m_ListTabBg.size()) && i < m_TabCount; ++i) {
        const Node& slot = m_ListTab[i]->GetNode();
        m_ListTabBg[i]->SetPosition(slot.Position());
        // The place of the raised tab is wider, so the backgrounds are measured again after the
        // layout: with five tabs a regular place of 175 by 210 gets one of 159 by 170.
        m_ListTabBg[i]->SetSize(slot.Size() - kSlotInset);
    }
    // Copied now, since ChooseTabDefault clears m_IsStart soon after the first choice, and a
    // delayed read could make the highlight slide instead of jump.
    const bool isAtOnce = m_IsStart;
    After(this, 0, [this, isAtOnce] { MoveHighlight(isAtOnce); });
}

void BottomBar::MoveHighlight(bool isAtOnce) {
    // The highlight and the tabs have different parents, so they meet in world space.
    const float x = m_BigTab->GetNode().Position().x;
    // A slide still running from an earlier choice would pull the highlight towards the old tab.
    KillTweens(m_ChooseTab);
    if (isAtOnce) {
        m_ChooseTab->SetPosition(Vec2(x, m_ChooseTab->Position().y));
    } else {
        Tween(m_ChooseTab).MoveXTo(x, kHighlightSeconds).Ease(Ease::OutQuad);
    }
}

void BottomBar::UpdateUI() {
    for (const Ref<HomeTab>& tab : m_ListTab) tab->SetNoti(false);
    // Only the first tab of a type wears its badge.
    std::vector<TabType> seen;
    for (const Ref<HomeTab>& tab : m_ListTab) {
        if (std::ranges::find(seen, tab->type) != seen.end()) continue;
        seen.push_back(tab->type);
        const bool isRaised = m_BigTab && &tab->GetNode() == &m_BigTab->GetNode();
        for (Feature* feature : Features()) {
            if (feature->IsTabDue(tab->type, isRaised)) tab->SetNoti(true);
        }
    }
}

// Goes to OnChooseTab directly because onClick already sends EnterShop for a shop tab, and the
// event below would then be sent twice. It is sent even when the shop is selected already.
void BottomBar::ShowIAPShop() {
    for (const Ref<HomeTab>& tab : m_ListTab) {
        if (tab->type == TabType::Shop) {
            OnChooseTab(tab);
            break;
        }
    }
    Services()->PushEvent(TrackingEvent::EnterShop());
}

void BottomBar::ShowHome() {
    // By the entry's type, not its place: in the five-tab layouts the second place is the Leaderboard.
    PressTabOfType(TabType::Home);
}

void BottomBar::ShowDailyChallenge() {
    for (const Ref<HomeTab>& tab : m_ListTab) {
        if (tab->type == TabType::Daily) {
            OnChooseTab(tab);
            break;
        }
    }
}

}  // namespace Kavri
