#pragma once

#include <vector>

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// A screen: it exists once, is found in Pool by its class, and is shown or hidden, focused or not. Its group keeps the
/// order and the focus; an EffectUI on its node gives it a transition.
class ScreenUI : public ScreenBehaviour {
public:
    virtual void LocateScreen();
    virtual void Show();
    virtual void Hide();
    /// Shows or hides at once, and fires the events even if nothing changes.
    void SetActive(bool isActive) override;
    using ScreenBehaviour::SetActive;
    void SetEvent(Ref<Button> button, Action action) override;

    virtual void LostFocus();
    virtual void HaveFocus();
    virtual bool IS_PAUSE_GAME() const { return true; }

    bool IsShow() const { return m_IsShow; }
    bool IsHide() const { return !m_IsShow; }
    bool IsFocus() const { return m_IsFocus; }
    /// The place in the group's stack of shown screens; 0 for none.
    int ShowOrder() const { return m_ShowOrder; }
    void SetShowOrder(int order) { m_ShowOrder = order; }
    void ShowButtonHideOnClick();
    // For trying a screen's transitions by hand.
    void TestShow() { Show(); }
    void TestHide() { Hide(); }

    // What the group's ShowScreen hides before it shows this screen.
    bool isHideAllOtherScreen = false;
    std::vector<Ref<ScreenUI>> listHideHaveEffect;
    std::vector<Ref<ScreenUI>> listHideNoEffect;

    // Without a transition, the Done event comes before the other.
    Subject<> onShow;
    Subject<> onHide;
    Subject<> onShowDone;
    Subject<> onHideDone;
    // True when the screen's own Show or Hide is the cause.
    Subject<bool> onHaveFocus;
    Subject<bool> onLostFocus;

protected:
    void SetShown(bool isShown) { m_IsShow = m_IsFocus = isShown; }
    void AnnounceShow(bool isOwnDoing = true);
    void AnnounceHide(bool isOwnDoing = true);

    /// Buttons that vanish when clicked, and are back at the next Show.
    std::vector<Ref<Button>> listButtonHideOnClick;

private:
    bool m_IsShow = false;
    bool m_IsFocus = false;
    int m_ShowOrder = 0;
};

}  // namespace Kavri
