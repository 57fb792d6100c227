/*
 * Plays a short reward animation beside an icon: the arrow shakes, then hops in on an arc while
 * the label rises, and at the end both vanish and a spark plays. The steps are chained through
 * callbacks, so the later tweens belong to the arrow and label nodes and not to the first
 * sequence. The layout from FuelUpParts has to be built first, because it binds the nodes that the
 * animation uses.
 */
#include "ui/effects/EffectProgressLiveOps.h"

#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr Vec2 kBeside{200, 0};
constexpr float kShakeSeconds = 0.4f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kLabelTop = 90;
constexpr float kHopTop = 120;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

Layout EffectProgressLiveOps::FuelUpParts(std::string amount) {
    return Group(kit::Icon("icons/arrow", 90).Rotate(90).Inactive().Bind(upIcon),
                 kit::Caption(std::move(amount), 56).Inactive().Bind(addItemeffect),
                 Group(kit::SparkleBurst()).Configure<Particles>([this](Particles& spark) { effectSpark = spark; }));
}

void EffectProgressLiveOps::DoEffectFuelUpIcon(Action callback) {
    Node& arrow = *upIcon;
    Node& label = addItemeffect->GetNode();
    // A finished run leaves the arrow at scale 0 and the label at alpha 0, so each start puts them
    // back.
    arrow.SetActive(true);
    arrow.SetScale(1);
    arrow.SetAnchoredPosition(kBeside);
    label.SetAnchoredPosition(kBeside);
    label.SetActive(true);
    label.SetScale(1);
    label.alpha = 1;
    Tween(label).ScaleTo(1, kShakeSeconds);

    Sequence(this)
        .Append(Tween(arrow).ShakeScale({.strength = Vec3(1), .vibrato = 10, .randomness = 90, .fadeOut = true},
                                        kShakeSeconds))
        .Call([this, callback = std::move(callback)] {
            Node& arrowNow = *upIcon;
            Node& labelNow = addItemeffect->GetNode();
            Tween(labelNow).MoveAnchoredYTo(kLabelTop, kRiseSeconds);
            // Two vertical halves against one horizontal move make the arc: after 0.25 s the arrow
            // is at (150, 120), after 0.5 s at (0, 0).
            Sequence(arrowNow)
                .Append(Tween(arrowNow).MoveAnchoredYTo(kHopTop, kRiseSeconds / 2).Ease(Ease::InQuad))
                .Append(Tween(arrowNow).MoveAnchoredYTo(0, kRiseSeconds / 2).Ease(Ease::InQuad));
            Tween(arrowNow).MoveAnchoredXTo(0, kRiseSeconds).Ease(Ease::InQuad).OnComplete([this, callback] {
                Tween(addItemeffect->GetNode()).FadeTo(0, kFadeSeconds);
                if (callback) callback();
                Tween(upIcon).ScaleTo(0, kFadeSeconds).OnComplete([this] {
                    if (effectSpark) effectSpark->Play();
                });
            });
        });
}

void EffectProgressLiveOps::OnDestroy() {
    // The first sequence is tied to this component and the later tweens to the two nodes, with
    // callbacks that use this object, so all three have to be stopped.
    KillTweens(this);
    if (upIcon) KillTweens(upIcon);
    if (addItemeffect) KillTweens(addItemeffect->GetNode());
}

}  // namespace Kavri
