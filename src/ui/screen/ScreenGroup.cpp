/*
 * Keeps a stack of screens by listening to them. A screen that shows gets an order, is recorded as
 * the current one and takes the focus from the others; when one has finished hiding, the shown
 * screen with the highest order gets the focus back. The group's own screens are ordered by how
 * many are shown, the additive ones by the highest order in both lists. The own list is read from
 * the tree once and then kept.
 */
#include "ui/screen/ScreenGroup.h"

#include "core/scenes/GamePlayGroup.h"

namespace Kavri {

namespace {

bool IsShown(const Ref<ScreenUI>& screen) {
    return screen && screen->IsShow();
}

void RecordCurrent(Ref<ScreenUI> screen) {
    if (const auto play = IDataExt::GamePlay()) play->SetGameState(screen);
}

void PutOnTop(Ref<ScreenUI> screen, int order, const Screens& among) {
    screen->SetShowOrder(order);
    RecordCurrent(screen);
    for (const Ref<ScreenUI>& other : among) {
        if (other != screen && IsShown(other)) other->LostFocus();
    }
}

void FocusTopmost(const Screens& screens) {
    Ref<ScreenUI> top;
    for (const Ref<ScreenUI>& screen : screens) {
        // The comparison is strict, so of equal orders the screen earlier in the list wins.
        if (IsShown(screen) && (!top || screen->ShowOrder() > top->ShowOrder())) top = screen;
    }
    if (!top) return;
    RecordCurrent(top);
    top->HaveFocus();
}

}  // namespace

const Screens& ScreenHolder::ListScreen() {
    if (!m_ListScreen) m_ListScreen = GetNode().GetAllInChildren<ScreenUI>(Search::IncludeInactive);
    return *m_ListScreen;
}

void ScreenHolder::LocateScreens() {
    for (const Ref<ScreenUI>& screen : ListScreen()) screen->LocateScreen();
}

void ScreenGroup::LocateGroup() {
    Pool::SetByOwnClass(*this);
    LocateScreens();
}

void ScreenGroup::OnStart() {
    for (const Ref<ScreenUI>& screen : ListScreen()) {
        // A screen is marked as shown before onShow fires, so it counts itself: with two others
        // shown it gets order 3.
        screen->onShow.Subscribe(this, [this, screen] { PutOnTop(screen, CountScreenShowing(), ListScreen()); });
        screen->onHideDone.Subscribe(this, [this] { FocusTopmost(ListScreen()); });
    }
}

void ScreenGroup::LocateAdditiveGroup() {
    m_ListAdditiveScreen.clear();
    for (const Ref<AdditiveUIGroup>& group : FindAll<AdditiveUIGroup>()) {
        group->LocateGroup();
        std::ranges::copy(group->ListScreen(), std::back_inserter(m_ListAdditiveScreen));
    }
    SetEvent(m_ListAdditiveScreen);
    // The listeners read m_AllScreen when an event comes, so they see the list as last rebuilt
    // here.
    m_AllScreen = ListScreen();
    std::ranges::copy(m_ListAdditiveScreen, std::back_inserter(m_AllScreen));
}

void ScreenGroup::SetEvent(const Screens& additiveScreens) {
    for (const Ref<ScreenUI>& screen : additiveScreens) {
        screen->onShow.Subscribe(this,
                                 [this, screen] { PutOnTop(screen, GetNextTopShowOrder(m_AllScreen), m_AllScreen); });
        screen->onHideDone.Subscribe(this, [this] { FocusTopmost(m_AllScreen); });
    }
}

void ScreenGroup::ShowScreen(Ref<ScreenUI> screen) {
    if (screen->isHideAllOtherScreen) {
        // This takes in the screen itself if it is in the group's list and already up, so the Show
        // below does not return early. Hiding comes first so that the hidden screens are not
        // counted in the new order.
        HideAllScreens();
    } else {
        for (const Ref<ScreenUI>& other : screen->listHideNoEffect) HideScreen(other, false);
        for (const Ref<ScreenUI>& other : screen->listHideHaveEffect) HideScreen(other, true);
    }
    screen->Show();
}

void ScreenGroup::HideScreen(Ref<ScreenUI> screen, bool isUseEffect) {
    if (!IsShown(screen)) return;
    if (isUseEffect) {
        screen->Hide();
    } else {
        screen->SetActive(false);
    }
    screen->SetShowOrder(0);
}

void ScreenGroup::HideAllScreens() {
    for (const Ref<ScreenUI>& screen : ListScreen()) HideScreen(screen, false);
}

bool ScreenGroup::IsPauseGame() {
    return std::ranges::any_of(ListScreen(), [](const auto& one) { return IsShown(one) && one->IS_PAUSE_GAME(); });
}

int ScreenGroup::CountScreenShowing() {
    return static_cast<int>(std::ranges::count_if(ListScreen(), IsShown));
}

int ScreenGroup::GetNextTopShowOrder(const Screens& screens) {
    int top = 0;
    for (const Ref<ScreenUI>& screen : screens) {
        // With orders 1, 4 and 0 the next is 5; an empty list gives 1.
        if (screen) top = std::max(top, screen->ShowOrder());
    }
    return top + 1;
}

}  // namespace Kavri
