#pragma once

#include "ui/kit/TimeCooldown.h"

namespace Kavri {

/// Counts the win-streak cycle down. A cycle that has truly ended starts the next; one that a frame's rounding shows
/// as over is only reloaded. Whichever label reaches the end first starts the next cycle for them all.
class TimeBalloonStreak : public TimeCooldown {
public:
    void LoadTimeRemaining() override;

    /// Runs after a new cycle has started, whichever label started it.
    Action callBackResetTime;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void EventEndTime() override;

private:
    static void StartNextCycle();
};

}  // namespace Kavri
