#pragma once

#include <optional>
#include <vector>

#include "ui/screen/ScreenUI.h"

namespace Kavri {

using Screens = std::vector<Ref<ScreenUI>>;

/// A screen that starts hidden, for a group's list in app/Screens.cpp.
template <class T, class... Args>
Layout Hidden(Args&&... args) {
    return Make<T>(std::forward<Args>(args)...).Inactive();
}

/// Whatever has screens below its node.
class ScreenHolder : public _BaseBehaviour {
public:
    /// In the order of the tree when it was first asked for.
    const Screens& ListScreen();

protected:
    void LocateScreens();

private:
    std::optional<Screens> m_ListScreen;
};

/// Screens of a loaded scene that stack above those of the persistent group.
class AdditiveUIGroup : public ScreenHolder {
public:
    void LocateGroup() { LocateScreens(); }
};

/// The root of a scene's screens, on its canvas. It registers them, and keeps their order and their focus.
class ScreenGroup : public ScreenHolder, public IGroup {
public:
    void LocateGroup() override;
    /// Collects the additive screens afresh, after a change of scene.
    void LocateAdditiveGroup();

    /// Hides what the screen's lists name, then shows it.
    void ShowScreen(Ref<ScreenUI> screen);
    void HideScreen(Ref<ScreenUI> screen, bool isUseEffect);
    void HideAllScreens();

    bool IsPauseGame();
    int CountScreenShowing();
    static int GetNextTopShowOrder(const Screens& screens);

    Node& canvas() const { return GetNode(); }
    const Screens& ListAdditiveScreen() const { return m_ListAdditiveScreen; }
    const Screens& AllScreen() const { return m_AllScreen; }

protected:
    void OnStart() override;

private:
    void SetEvent(const Screens& additiveScreens);

    Screens m_ListAdditiveScreen;
    Screens m_AllScreen;
};

/// A group with nothing in it.
class _EmptyGroup : public BaseGroup {};

}  // namespace Kavri
