#pragma once

#include "ui/kit/TimeCooldown.h"

namespace Kavri {

/// Counts the win-streak cycle down. A cycle that has truly ended starts the next; one that a frame's rounding shows
/// as over is only reloaded.
class TimeBalloonStreak : public TimeCooldown {
public:
    void LoadTimeRemaining() override;

    /// Runs after a new cycle has started.
    Action callBackResetTime;

protected:
    void EventEndTime() override;
};

}  // namespace Kavri
