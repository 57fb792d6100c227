/*
 * Builds a toast card, plays its rise and fade, and sets up the canvas that holds it. SetContent
 * comes first, then Show, whose sequence ends by calling Hide. In between IsShowing is true, which
 * makes another Show return early.
 */
#include "ui/toast/Toast.h"

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kShowSeconds = 1.2f;
constexpr float kWorldHeight = 1;
constexpr float kFinalScale = 1.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTextWidth = 700;

}  // namespace

void BaseToast::Show() {
    m_IsShowing = true;
    SetActive(true);
}

void BaseToast::Hide() {
    m_IsShowing = false;
    SetActive(false);
}

Layout ToastNotify::Build() {
    // A cream card with a sign, as a word from the game rather than a bar across the screen.
    return Row({.spacing = 24, .padding = {34, 22, 44, 26}}, kit::Backing(kit::Surface::Cream),
               kit::Tile("icons/info", kit::Hue::Violet, 96), kit::Note({}, 50).Size(kTextWidth, 90).Bind(m_Text));
}

ToastNotify& ToastNotify::SetContent(std::string content) {
    // The text is bound by Build, so the layout must be built before this is called.
    m_Text->SetText(std::move(content));
    return *this;
}

void ToastNotify::Show() {
    if (IsShowing()) return;
    BaseToast::Show();
    // The last run left the card raised and transparent, so both are set back first.
    GetNode().SetLocalPosition(Vec2(0));
    GetNode().alpha = 0;
    // The joined tweens start together, and the fade out waits for the longest: 1.2 s for the
    // scale, then 0.3 s, so 1.5 s in all.
    Sequence(this)
        .Append(Tween(this).FadeTo(1, kRiseSeconds).Ease(Ease::InOutQuad))
        .Join(Tween(this).MoveYTo(kWorldHeight, kRiseSeconds).Ease(Ease::InOutQuad))
        .Join(Tween(this).ScaleTo(kFinalScale, kShowSeconds))
        .Append(Tween(this).FadeTo(0, kFadeSeconds).Ease(Ease::InQuad))
        .OnComplete([this] { Hide(); });
}

Layout ToastGroup::Build() {
    return Canvas(Layer::Overlay, kit::kToastOrder).Children(Make<ToastNotify>().Inactive());
}

void ToastGroup::LocateGroup() {
    BaseGroup::LocateGroup();
    HideAllToast();
}

void ToastGroup::HideAllToast() {
    for (const Ref<BaseToast>& toast : GetNode().GetAllInChildren<BaseToast>()) toast->Hide();
}

}  // namespace Kavri
