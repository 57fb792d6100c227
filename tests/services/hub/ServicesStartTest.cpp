/*
 * Starts the services and counts their bus events over fixed stretches of game time, then restarts
 * to check the install flag. Asking for the events also empties the list, so each count covers
 * only the time since the last asking.
 */
#include "core/framework/EventList.h"
#include "services/hub/ServicesController.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

using ServicesStart = Scenario;

int Count(const base::Json& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names.AsArray(), base::Json(std::string(name))));
}

TEST_F(ServicesStart, TicksOnceASecondAndMakesUpNoTimeSpentAway) {
    Start();
    Do("wait 2");
    EXPECT_EQ(Count(Do("events")["bus"], EventList::Service::FIREBASE_LOADED), 1);
    Do("wait 10");
    EXPECT_EQ(Count(Do("events")["bus"], EventList::Service::COUNT_ONE_SEC), 10);
    for (const char* line : {"background", "wait 600", "foreground", "wait 0.5"}) Do(line);
    // The 600 seconds in the background are not made up for; only the half second after the return
    // may bring a tick.
    EXPECT_LE(Count(Do("events")["bus"], EventList::Service::COUNT_ONE_SEC), 1);
}

TEST_F(ServicesStart, OnlyTheFirstStartIsANewInstall) {
    Start();
    Do("wait 2");
    EXPECT_TRUE(Controllers::Get<ServicesController>()->IsNewInstall());
    Restart();
    Do("wait 2");
    EXPECT_FALSE(Controllers::Get<ServicesController>()->IsNewInstall());
}

}  // namespace
}  // namespace Kavri
