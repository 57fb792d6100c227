#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace engine {
class Particles;
}

namespace Kavri {

/// The base of the event icons on the home screen. After a level that made progress in its event, an arrow and a
/// plus-amount pop out beside the icon, the arrow hops back in, and a spark bursts on it.
class EffectProgressLiveOps : public ScreenBehaviour {
public:
    /// `callback`, which may be empty, runs as the label starts to fade.
    void DoEffectFuelUpIcon(Action callback = {});

    Ref<Node> upIcon;
    Ref<Text> addItemeffect;
    Ref<Particles> effectSpark;

protected:
    /// The arrow, the label and the spark, which bind themselves, for an icon to add to its layout.
    Layout FuelUpParts(std::string amount = "+1");

    void OnDestroy() override;
};

}  // namespace Kavri
