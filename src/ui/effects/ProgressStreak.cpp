/*
 * Builds a track whose gold fill is scaled along its height from the bottom edge, then raises that
 * fill to full, drains it, or raises it to a given share. Build must run first, since it binds the
 * node that the other methods move. They stop the fill's running tweens and set a starting scale,
 * so a later call takes over from an unfinished one.
 */
#include "ui/effects/ProgressStreak.h"

#include "engine/motion/Tween.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout ProgressStreak::Build() {
    return Group(kit::Panel(kit::Surface::Well, {1, 1}).Stretch(),
                 kit::Panel(kit::Surface::Gold, {1, 1}).Stretch({5, 4, 5, 4}).Pivot(anchor::kBottom).Bind(image),
                 Group().Dock(anchor::kTop).Bind(lineImage));
}

void ProgressStreak::EnableProgress(bool active, bool haveAnim, float seconds, Action callback) {
    SetActive(image, active);
    // A tween left running would go on writing the scale that is set below.
    KillTweens(image);
    if (!haveAnim) {
        image->SetScale(Vec3(1));
        return;
    }
    image->SetScale(Vec3(1, 0, 1));
    Motion grow = Tween(image).ScaleYTo(1, seconds).Ease(Ease::OutQuad);
    if (callback) grow.OnComplete(std::move(callback));
}

void ProgressStreak::DisableProgress(bool active, bool haveAnim, float time) {
    SetActive(image, active);
    KillTweens(image);
    if (!haveAnim) {
        image->SetScale(Vec3(1, 0, 1));
        return;
    }
    image->SetScale(Vec3(1));
    Tween(image).ScaleYTo(0, time);
}

void ProgressStreak::EnableProgressJourney(bool active, bool haveAnim, float progress, float seconds) {
    SetActive(image, active);
    KillTweens(image);
    // A progress of 1.4 fills the track and -0.2 leaves it empty. Unclamped, the fill would rise
    // past the well's top or flip below its bottom edge.
    const float share = std::clamp(progress, 0.0f, 1.0f);
    if (!haveAnim) {
        image->SetScale(Vec3(1, share, 1));
        return;
    }
    image->SetScale(Vec3(1, 0, 1));
    Tween(image).ScaleYTo(share, seconds).Ease(Ease::OutQuad);
}

}  // namespace Kavri
