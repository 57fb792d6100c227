#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// One reward item that swells in, then shows its amount, and sparkles on.
class RewardWin : public _BaseBehaviour {
public:
    static constexpr float kStepSeconds = 0.2f;

    Layout Build();

    RewardWin& InitItem() { return *this; }
    /// `showDone` runs as the icon is at its largest.
    void ShowItem(Action showDone);

    Ref<Node> iconItem;
    Ref<Text> valueItem;
    Ref<Node> animSpark;

private:
    Motion _sequence;
};

}  // namespace Kavri
