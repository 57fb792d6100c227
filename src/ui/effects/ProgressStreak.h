#pragma once

#include "core/framework/_BaseBehaviour.h"
#include "engine/ui/Layout.h"

namespace Kavri {

/// A fill that rises along a track: a well with a gold fill grown or drained from its bottom edge, and a marker at
/// its top edge. It takes the size its owner gives it; the owner hands in every duration, so that one widget serves
/// the ladder's steps and the journey's track alike.
class ProgressStreak : public _BaseBehaviour {
public:
    Layout Build();

    /// Shows or hides the fill; with `haveAnim` it grows from nothing to full in `seconds` and then `callback` runs,
    /// without it is full at once and nothing is called.
    void EnableProgress(bool active, bool haveAnim, float seconds, Action callback = {});
    /// Shows or hides the fill; with `haveAnim` it drains from full to nothing in `time`, without it is empty at once.
    void DisableProgress(bool active, bool haveAnim, float time = 0);
    /// Shows or hides the fill and sets it to `progress` of its height (held to 0..1); with `haveAnim` it rises there
    /// from nothing in `seconds`.
    void EnableProgressJourney(bool active, bool haveAnim, float progress, float seconds);

    /// The fill, scaled along its height from the bottom.
    Ref<Node> image;
    /// The marker at the track's top edge.
    Ref<Node> lineImage;
};

}  // namespace Kavri
