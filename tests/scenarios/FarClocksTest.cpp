// The calendar set to the first years it can read and to the last, and moved a day either way from there, under every
// screen of the gallery and at home with every timed feature open: no screen fails, none renews its time for ever, and
// the calendar never reads a year it cannot write.
#include <fmt/format.h>

#include "app/Samples.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// Far times, each followed by a step back and one forward, as a player who turns the device's clock might.
constexpr const char* kFarTimes[] = {"0001-01-01T00:00:00", "9999-12-31T12:00:00", "2026-12-26T12:00:00"};
constexpr const char* kSteps[] = {"-86400", "+172800"};
/// Long enough for the labels' second to tick and their routines to ask for the time again.
constexpr double kTickSeconds = 1.2;

class FarClocks : public Scenario {
protected:
    /// Moves the calendar and lets a second pass; the answer's time must be one that a save can hold.
    void MoveClock(std::string_view to, std::string_view where) {
        const Json answer = Do(fmt::format("clock {}", to));
        const std::string now = answer["now"].AsString();
        const std::optional<base::DateTime> read = base::DateTime::Parse(now);
        EXPECT_TRUE(read && !now.starts_with("0000"))
            << where << ": the calendar reads " << now << " after clock " << to;
        Wait(kTickSeconds);
    }

    void SweepTheClock(std::string_view where, const std::function<void()>& showing = {}) {
        for (const char* far : kFarTimes) {
            MoveClock(far, where);
            if (showing) showing();
            Wait(kTickSeconds);
            for (const char* step : kSteps) MoveClock(step, where);
        }
    }
};

TEST_F(FarClocks, EveryScreenOfTheGalleryOutlivesTheFarthestClocks) {
    // A player past every feature's level, so that each timed one runs under its screens.
    StartAndGoHome(80);
    for (const Kavri::Sample& sample : Kavri::AllSamples()) {
        SCOPED_TRACE(sample.name);
        SweepTheClock(sample.name, [&] { Do("show " + sample.name); });
    }
}

TEST_F(FarClocks, HomeWithEveryEventRunningOutlivesTheFarthestClocks) {
    StartAndGoHome(80);
    SweepTheClock("home");
    for (const char* far : kFarTimes) {
        MoveClock(far, "home after a restart");
        Restart();
        WaitUntil([this] { return Scene() == "Main"; });
        Wait(3);
        for (const char* step : kSteps) MoveClock(step, "home after a restart");
    }
}

TEST_F(FarClocks, ARaceWindowStoredFromBeforeTheCalendarsYearsEndsWithoutAskingItselfAgain) {
    // A save written under a clock that read before the year 1: the window's start is below tick 0, which the icon's
    // label takes for an ended window, and ending it refreshes that label.
    StartAndGoHome(80);
    Do("show MountainRaceHomeIcon");
    Do(R"(set PlayerData {"tickMountainRaceStart": -864000000000, "mountainRaceEventActive": true})");
    Wait(2);
    EXPECT_FALSE(Player()["mountainRaceEventActive"].AsBool());
}

}  // namespace
