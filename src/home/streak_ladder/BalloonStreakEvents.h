#pragma once

#include "core/framework/EventList.h"
#include "services/analytics/TrackingEvent.h"

namespace Kavri::EventList::BalloonStreak {

/// A cycle of the ladder ended on the clock and the next began: every label of it, wherever it shows, hears it.
inline constexpr Name NEW_CYCLE = "BalloonStreak.NEW_CYCLE";

}  // namespace Kavri::EventList::BalloonStreak

namespace Kavri::TrackingEvent {

/// A cycle of the ladder began; sent at its first opening.
class BalloonStreakStart : public Level {
public:
    explicit BalloonStreakStart(std::string timesStart) : m_TimesStart(std::move(timesStart)) {}
    std::string Name() const override { return "balloon_streak_start"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("times_start", m_TimesStart);
        return params;
    }

private:
    std::string m_TimesStart;
};

/// One kind of reward that an opened chest of the ladder gave: "Gold", "UnlimitedLive"...
class BalloonStreak : public Level {
public:
    explicit BalloonStreak(std::string itemType) : m_ItemType(std::move(itemType)) {}
    std::string Name() const override { return "balloon_streak"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("item_type", m_ItemType);
        return params;
    }

private:
    std::string m_ItemType;
};

}  // namespace Kavri::TrackingEvent
