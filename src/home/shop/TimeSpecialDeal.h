#pragma once

#include "ui/kit/TimeCooldown.h"

namespace Kavri {

/// What is left of the special deal's offer day.
class TimeSpecialDeal : public TimeCooldown {
public:
    void LoadTimeRemaining() override;
    /// The seconds left of an offer day, `sinceUnlock` seconds after the deal was unlocked.
    static double SecondsLeftToday(double sinceUnlock);

protected:
    void EventEndTime() override;
};

}  // namespace Kavri
