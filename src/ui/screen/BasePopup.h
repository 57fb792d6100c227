#pragma once

#include "ui/screen/ScreenUI.h"

namespace Kavri {

/// A screen with a backdrop and a panel that fades and grows in. Showing it puts it above the other popups of its
/// group. Show and Hide do all their steps even if it is already shown, or hidden.
class BasePopup : public ScreenUI {
public:
    void Show() override;
    void Hide() override;
    /// The close button's action.
    virtual void OnHideClick();

    Ref<Button> btnClose;
    // Where the layout binds neither, they are the kit's backdrop and panel.
    Ref<Node> blackPanel;
    Ref<Node> mainPanel;

    bool isHaveAnim = true;
    bool isHaveScaleOnShow = true;
    /// It takes no taps while it fades.
    bool isHaveAnimHide = true;
    bool isHaveScaleOnHide = false;
    bool isShowBlackPanel = true;
    float TWEEN_TIME = 0.2f;

protected:
    /// An override calls this first.
    void OnCreate() override;

    /// Finds the backdrop and panel that the layout did not bind.
    void FindKitParts();

    Motion sequence;
    Vec3 startScaleMain{1};

private:
    void Animate(float alpha, Vec3 panelScale, Action onDone);
    void FinishHiding();
};

}  // namespace Kavri
