/*
 * Runs a popup's opening and closing as one fade-and-scale motion held in `sequence`. Show and
 * Hide each stop the motion in progress, set the shown state, place the panel and then animate or
 * jump to the end. The done signals fire when the motion completes, or within the call itself when
 * there is no animation.
 */
#include "ui/screen/BasePopup.h"

#include "core/motion/AspectRatioScaler.h"
#include "engine/ui/Input.h"
#include "ui/kit/Widgets.h"

namespace Kavri {

namespace {

constexpr float kOpeningScale = 0.5f;

}  // namespace

void BasePopup::OnCreate() {
    FindKitParts();
    SetEvent(btnClose, [this] { OnHideClick(); });
    // Read once, after the panel is found: it is the resting scale to which each opening returns.
    if (mainPanel) startScaleMain = mainPanel->Scale();
    // A press during the pop-in lands where the player sees the buttons going, not where they are this frame.
    TheInput().beforePress.Subscribe(this, [this] {
        // Only an opening is finished early; during a hide IsShow() is already false, so the
        // fade-out runs on.
        if (IsShow() && sequence.IsActive()) sequence.Kill(Finish::Yes);
    });
}

void BasePopup::FindKitParts() {
    if (!blackPanel) blackPanel = AnyNode(GetNode().GetInChildren<kit::PopupBackdrop>(Search::IncludeInactive));
    // A panel bound by the layout keeps isHaveScaleOnShow as set; only a panel found here can turn
    // the growing off.
    if (mainPanel) return;
    if (const auto panel = GetNode().GetInChildren<kit::PopupPanel>(Search::IncludeInactive)) {
        mainPanel = panel->GetNode();
        if (!panel->grows) isHaveScaleOnShow = false;
    }
}

void BasePopup::Show() {
    Node& node = GetNode();
    // A hide still running must stop here, or its end would deactivate the popup just shown.
    sequence.Kill();
    SetShown(true);
    FindKitParts();
    node.SetAsLastSibling();
    node.takesPointer = true;
    node.SetActive(true);
    SetActive(blackPanel, isShowBlackPanel);
    // The scaler updates with the panel at scale 1, before the opening scale is applied.
    mainPanel->SetScale(1);
    if (const auto scaler = mainPanel->Get<AspectRatioScaler>()) scaler->UpdateRect();

    mainPanel->SetScale(isHaveAnim && isHaveScaleOnShow ? Vec3(kOpeningScale) : startScaleMain);
    node.alpha = isHaveAnim ? 0 : 1;
    if (isHaveAnim) {
        Animate(1, startScaleMain, [this] { onShowDone.Emit(); });
    } else {
        onShowDone.Emit();
    }
    AnnounceShow();
}

void BasePopup::Hide() {
    Node& node = GetNode();
    sequence.Kill();
    SetShown(false);
    if (isHaveAnimHide && node.IsActiveInTree()) {
        // A hide that interrupts the pop-in starts from the full-size, opaque popup, not from a
        // half-grown one.
        mainPanel->SetScale(startScaleMain);
        node.alpha = 1;
        node.takesPointer = false;
        Animate(0, isHaveScaleOnHide ? Vec3(0) : startScaleMain, [this] { FinishHiding(); });
    } else {
        FinishHiding();
    }
    AnnounceHide();
}

void BasePopup::OnHideClick() {
    Tick();
    Hide();
}

void BasePopup::Animate(float alpha, Vec3 panelScale, Action onDone) {
    sequence = Sequence(this)
                   .Append(Tween(this).FadeTo(alpha, TWEEN_TIME))
                   .Join(Tween(mainPanel).ScaleTo(panelScale, TWEEN_TIME).Ease(Ease::OutBack))
                   .OnComplete(std::move(onDone));
}

void BasePopup::FinishHiding() {
    Node& node = GetNode();
    node.SetActive(false);
    // SetActive(true) shows it without the steps of Show.
    node.alpha = 1;
    node.takesPointer = true;
    // Emitted last, so listeners find the node already inactive.
    onHideDone.Emit();
}

}  // namespace Kavri
