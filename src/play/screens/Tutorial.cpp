/*
 * Build turns each step into a row and binds it to listEffectObjects, Show grows those rows one by
 * one, and Hide does nothing until the last has grown.
 */
#include "play/screens/Tutorial.h"

#include "core/motion/TweenControl.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout Tutorial::Build() {
    isHaveScaleOnShow = false;
    Layout steps = Column({.spacing = 26});
    for (const Step& step : m_Steps) {
        steps.Children(Row({.spacing = 30, .padding = {30, 18, 30, 18}}, kit::Backing(kit::Surface::Card),
                           kit::Icon(step.picture, 150), kit::BodyText(step.text, 2, 500))
                           .Bind(listEffectObjects));
    }
    return kit::Dialog(m_Title, btnClose, std::move(steps));
}

void Tutorial::Show() {
    showSequence.Kill();
    // The steps grow in their turn; the panel itself stands at once.
    BasePopup::Show();
    if (mainPanel) mainPanel->SetScale(1);
    m_CanDisable = false;

    showSequence = Sequence(this);
    for (const Ref<Node>& element : listEffectObjects) {
        if (!element) continue;
        // Every row is reset before the sequence plays, so a second Show starts from nothing as
        // well.
        element->SetActive(false);
        element->SetScale(0);
        TweenControl::KillTween(element);
        showSequence = showSequence.Call([element] { element->SetActive(true); })
                           .Append(Tween(element).ScaleTo(1, kStepSeconds).Ease(Ease::OutBack));
    }
    // An interrupted reveal leaves the popup locked until a later Show runs to its end.
    showSequence = showSequence.OnComplete([this] { m_CanDisable = true; });
}

void Tutorial::Hide() {
    // Nor does the close button end the reveal.
    if (!m_CanDisable) return;
    BasePopup::Hide();
    // Moved out and cleared before the call, so the callback can set a new one without losing it.
    Action done = std::move(onHideDone);
    onHideDone = nullptr;
    if (done) done();
}

}  // namespace Kavri
