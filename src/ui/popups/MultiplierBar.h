#pragma once

#include "core/Kavri.h"
#include "core/feature/Feature.h"

namespace Kavri {

/// The bar of a multiplier at stake on the quit and give-up popups: it stands at the player's step, then drains to
/// nothing and starts again, over and over, for as long as it shows.
class MultiplierBar : public _BaseBehaviour {
public:
    Layout Build();

    /// Shows the bar at the multiplier's step, and starts draining it after `delay` seconds.
    void ShowDraining(LevelMultiplier multiplier, float delay = 0);
    /// Hides the bar and stops its drain.
    void Stop();

    Ref<Image> barFill;
    Ref<Text> txtMultiplier;
    Ref<Node> sparkle;

private:
    /// A drain asked for while the popup was still hidden starts as it shows.
    void OnEnable() override;
    engine::Routine Drain(float delay);
    void SetupWithValue(float value);

    LevelMultiplier m_Multiplier;
    float m_Delay = 0;
    bool m_IsDraining = false;
    RoutineHandle m_Drain;
};

}  // namespace Kavri
