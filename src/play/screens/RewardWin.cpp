/*
 * Animates one reward in three steps of 0.2 seconds: the icon swells, it settles back, then the
 * amount grows in, and the sparkles appear at the end.
 */
#include "play/screens/RewardWin.h"

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// The icon's largest scale, reached after 0.2 seconds, when showDone runs.
constexpr float kSwell = 1.5f;

}  // namespace

Layout RewardWin::Build() {
    return Group(kit::Sparkles({260, 260}, 5).Bind(animSpark), kit::Icon("icons/coin", 150).Bind(iconItem),
                 kit::Caption("0", 56).At(0, -100).Bind(valueItem))
        .Size(200, 240);
}

void RewardWin::ShowItem(Action showDone) {
    if (animSpark) animSpark->alpha = 0;
    if (iconItem) iconItem->SetScale(1);
    if (valueItem) valueItem->GetNode().SetScale(0);
    // A replay must stop the earlier run, or two sequences would scale the same nodes.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Append(Tween(iconItem).ScaleTo(kSwell, kStepSeconds))
                    .Call(std::move(showDone))
                    .Append(Tween(iconItem).ScaleTo(1, kStepSeconds).Ease(Ease::InOutBack))
                    .Append(Tween(valueItem->GetNode()).ScaleTo(1, kStepSeconds).Ease(Ease::InOutBack))
                    .OnComplete([this] {
                        if (animSpark) animSpark->alpha = 1;
                    });
}

}  // namespace Kavri
