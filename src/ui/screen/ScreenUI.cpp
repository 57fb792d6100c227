/*
 * Turns a request to show or hide into a change of state followed by events. Show and Hide return
 * early when the state already fits, and leave the node to EffectUI, whose callback fires the Done
 * event. The state changes before any event goes out, so a listener that asks IsShow gets the new
 * answer.
 */
#include "ui/screen/ScreenUI.h"

#include "ui/screen/EffectUI.h"

namespace Kavri {

void ScreenUI::LocateScreen() {
    Pool::SetByOwnClass(*this);
    m_IsShow = GetNode().IsActiveSelf();
}

void ScreenUI::Show() {
    if (m_IsShow) return;
    SetShown(true);
    ShowButtonHideOnClick();
    EffectUI::DoShowHide(GetNode(), true, [this](bool) { onShowDone.Emit(); });
    AnnounceShow();
}

void ScreenUI::Hide() {
    if (!m_IsShow) return;
    SetShown(false);
    EffectUI::DoShowHide(GetNode(), false, [this](bool) { onHideDone.Emit(); });
    AnnounceHide();
}

void ScreenUI::SetActive(bool isActive) {
    SetShown(isActive);
    GetNode().SetActive(isActive);
    if (isActive) {
        onShowDone.Emit();
        AnnounceShow(false);
    } else {
        onHideDone.Emit();
        AnnounceHide(false);
    }
}

void ScreenUI::SetEvent(Ref<Button> button, Action action) {
    // The list is searched when the button is wired, so the button must be in it by then to vanish
    // on a click.
    if (std::ranges::find(listButtonHideOnClick, button) == listButtonHideOnClick.end()) {
        return ScreenBehaviour::SetEvent(button, std::move(action));
    }
    ScreenBehaviour::SetEvent(button, [button, action = std::move(action)] {
        SetActive(button, false);
        if (action) action();
    });
}

void ScreenUI::LostFocus() {
    // The old flag decides, so a repeated call announces nothing.
    if (std::exchange(m_IsFocus, false)) onLostFocus.Emit(false);
}

void ScreenUI::HaveFocus() {
    if (!std::exchange(m_IsFocus, true)) onHaveFocus.Emit(false);
}

void ScreenUI::ShowButtonHideOnClick() {
    for (const Ref<Button>& button : listButtonHideOnClick) SetActive(button, true);
}

void ScreenUI::AnnounceShow(bool isOwnDoing) {
    onShow.Emit();
    onHaveFocus.Emit(isOwnDoing);
}

void ScreenUI::AnnounceHide(bool isOwnDoing) {
    onHide.Emit();
    onLostFocus.Emit(isOwnDoing);
}

}  // namespace Kavri
