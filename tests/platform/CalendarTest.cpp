// The calendar held inside the years that it and a save can read, however far it is set or moved.
#include "platform/Calendar.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace platform {
namespace {

using base::DateTime;

TEST(Calendar, ASettingOrAMovePastItsYearsIsHeldAtTheNearerBoundLoggedOnce) {
    const LogCapture log(base::LogLevel::Warning);
    Calendar calendar(DateTime::Of(1, 1, 1));
    EXPECT_EQ(calendar.Now(), Calendar::Earliest());
    // Year 1 lies before Earliest, so the constructor has already moved the time and logged it.
    EXPECT_EQ(log.lines.size(), 1u);
    for (int day = 0; day < 3; ++day) calendar.Advance(-86400);
    EXPECT_EQ(calendar.Now(), Calendar::Earliest()) << "a day back from the first reads " << calendar.Now().ToString();
    // The three days asked for beyond the bound are not owed: an hour forward from there gives
    // Earliest plus one hour.
    calendar.Advance(3600);
    EXPECT_EQ(calendar.Now(), Calendar::Earliest().AddHours(1)) << "it moves on from the bound at once";

    calendar.Set(DateTime::Of(9999, 12, 31, 12));
    for (int frame = 0; frame < 120; ++frame) calendar.Advance(1.0 / 60);
    EXPECT_EQ(calendar.Now(), Calendar::Latest());
    // Counted over the whole test: one line at the early bound and one at the late one.
    EXPECT_EQ(log.lines.size(), 2u) << "the frames that keep it at the bound log nothing more";
    EXPECT_TRUE(log.Contains("9999-12-31T12:00:00"));
}

TEST(Calendar, ATimeOutsideTheReadableYearsIsWrittenAsTheNearestInside) {
    // The first pair names its type and the braces after it follow. The last time is within range,
    // since a DateTime can hold year 1 although the calendar does not.
    for (const auto& [ticks, text] : {std::pair{int64_t{-1}, "0001-01-01T00:00:00"},
                                      {-DateTime::Of(2, 1, 1).ticks, "0001-01-01T00:00:00"},
                                      {DateTime::Latest().ticks + 5'000'000, "9999-12-31T23:59:59.9999999"},
                                      {DateTime::Of(1, 1, 1, 6).ticks, "0001-01-01T06:00:00"}}) {
        EXPECT_EQ(DateTime{ticks}.ToString(), text) << ticks;
        // What is written has to be readable again, even from ticks that belong to no date.
        EXPECT_TRUE(DateTime::Parse(DateTime{ticks}.ToString()));
    }
    EXPECT_EQ(DateTime{-1}.Format("dd/MM/yyyy"), "01/01/0001");
}

}  // namespace
}  // namespace platform
