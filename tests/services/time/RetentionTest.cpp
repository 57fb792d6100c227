/*
 * Runs the retention counter against a clock set by the test and a plain store that keeps its
 * results. UpdateAt builds a new module for each moment, so whatever carries over between calls
 * has to come from the store, as between two runs of the game.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/Device.h"
#include "services/store/PlainStoreModule.h"
#include "services/time/ITimeServer.h"
#include "services/time/RetentionModule.h"
#include "support/TemporaryFolder.h"

namespace Kavri {
namespace {

/// A server clock that the test sets.
struct FixedTime : ITimeServer {
    void SetCheckType(TimeCheckType) override {}
    void SetServerURL(std::string) override {}
    void RequestTimeAuto(float, Callback) override {}
    void RequestTimeNow(Callback) override {}
    // The requests above never call back, so the module has to work with the time it finds here at
    // once.
    bool IsHaveTimeNow() const override { return true; }
    base::DateTime GetTimeNowToLocal() const override { return now; }
    base::DateTime GetTimeNow() const override { return now; }

    base::DateTime now = base::DateTime::Of(2027, 1, 1, 23);
};

class Retention : public testing::Test {
protected:
    std::pair<int, int> UpdateAt(base::DateTime now) {
        time.now = now;
        RetentionModule retention(store, time);
        retention.UpdateTimeNow();
        return {retention.GetCountDate(), retention.GetCountDay()};
    }

    TemporaryFolder folder;
    platform::Device device{{.dataFolder = folder.Path()}};
    engine::World world;
    PlainStoreModule store;
    FixedTime time;
};

TEST_F(Retention, CountsDatesOfUseAndWholeDaysSinceTheFirst) {
    EXPECT_EQ(UpdateAt(base::DateTime::Of(2027, 1, 1, 23)), std::pair(1, 1));
    EXPECT_EQ(UpdateAt(base::DateTime::Of(2027, 1, 2, 1)), std::pair(2, 1)) << "a new date, but not a whole day";
    EXPECT_EQ(UpdateAt(base::DateTime::Of(2027, 1, 2, 22)), std::pair(2, 1));
    // Seven days and one hour after the first use: seven whole days, counted from 1, make 8, while
    // this is only the third date of use.
    EXPECT_EQ(UpdateAt(base::DateTime::Of(2027, 1, 9, 0)), std::pair(3, 8));
    // The earlier date still counts as a new one, so only the number of days holds still.
    EXPECT_EQ(UpdateAt(base::DateTime::Of(2026, 12, 1, 0)), std::pair(4, 8)) << "a clock put back keeps the days";
}

TEST_F(Retention, StoredTimesThatDoNotParseCountAsAbsent) {
    for (const char* damaged : {"soon", "", "12x", "-5", "99999999999999999999999"}) {
        store.SetString("Retention.FirstTime", damaged);
        store.SetString("Retention.LastTime", damaged);
        store.SetInt("Retention.CountDate", 1);
        // With both times unreadable the stored count is not raised to 2; counting begins again at
        // 1 and the first time is written anew.
        EXPECT_EQ(UpdateAt(base::DateTime::Of(2027, 3, 1, 12)), std::pair(1, 1)) << damaged;
        EXPECT_EQ(store.GetString("Retention.FirstTime", ""), std::to_string(time.now.ticks)) << damaged;
    }
}

}  // namespace
}  // namespace Kavri
