/*
 * Checks that records survive the way from JSON and back, that bad input is refused with a message
 * naming the place, and that the JSON values and calendar times beneath them behave. Coin and
 * Purse cover the kinds of field; Till and Shelf carry the rules for authored files. Texts go
 * through Json::Parse and then FromJson, and the authored reading refuses values that the default
 * one lets through. Messages are matched by a part of their text.
 */
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Math.h"
#include "base/Record.h"

namespace base {
namespace {

// Silver is 4 and not 1, so that mixing up an enumerator's value with its position would show.
enum class Metal { Gold, Silver = 4 };
ENUM_NAMES(Metal, Gold, Silver)

struct Coin {
    Metal metal = Metal::Gold;
    int worth = 1;
    FIELDS(metal, worth)
    void Validate() const { Require(worth > 0, "worth", "must be above 0"); }
};

struct Purse {
    int64_t ticks = 0;
    float weight = 0.1f;
    // The default is neither null nor empty, so that an absent key can be told from both.
    std::optional<std::vector<int>> marks = std::vector{7};
    std::vector<std::shared_ptr<Coin>> coins;
    std::map<Metal, bool> seen;
    DateTime opened;
    Vec2 place{0};
    FIELDS(ticks, weight, marks, coins, seen, opened, place)
};

Purse Read(std::string_view text, Reading reading = Reading::Lenient) {
    return FromJson<Purse>(Json::Parse(text), reading);
}

TEST(Record, WritesBackExactlyWhatItRead) {
    // The ticks lie above 2^53, so a detour through a double would lose the final 1, and the float
    // 0.1 must not come out with the digits it gains when widened. An enum is written as its
    // number in a field, but by its name as a key of a map.
    const std::string text =
        R"({"ticks":639023904000000001,"weight":0.1,"marks":null,"coins":[{"metal":4,"worth":2},null],)"
        R"("seen":{"Silver":true},"opened":"2028-02-29T23:59:58.25","place":{"x":1.0,"y":-2.5}})";
    EXPECT_EQ(ToJson(Read(text)).Dump(), text);
}

TEST(Record, TellsAbsentFromNullFromEmpty) {
    EXPECT_EQ(Read("{}").marks, std::vector{7});
    EXPECT_EQ(Read(R"({"marks":null})").marks, std::nullopt);
    EXPECT_EQ(Read(R"({"marks":[]})").marks, std::vector<int>{});
}

TEST(Record, ErrorsNameTheField) {
    // Indices count from 0: in the first case the empty coin keeps its default worth of 1 and
    // passes, so the error is at coins[1]. The worth of 3000000000 is above the greatest int,
    // 2147483647, and 2027 has no February 29.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"coins":[{},{"worth":0}]})", "coins[1].worth: must be above 0"},
        {R"({"coins":[{"worth":3000000000}]})", "coins[0].worth: the number is out of range"},
        {R"({"coins":[{"metal":"Tin"}]})", "coins[0].metal: \"Tin\""},
        {R"({"ticks":"soon"})", "ticks: expected a whole number, found a text"},
        {R"({"opened":"2027-02-29"})", "opened: expected a time"},
        {R"({"wieght":1})", "wieght: there is no such field"},
        {R"({"ticks":1)", "line 1"},
        {std::string(1000, '['), "nested too deeply"},
    };
    for (const auto& test : cases) {
        // Parsing happens inside the lambda, so that errors in the syntax are caught as well as
        // those in the fields.
        EXPECT_THAT([&] { Read(test.first, Reading::Authored); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(test.second)));
    }
}

/// A record that demands coins and lets its offset, but not its count, fall below 0.
struct Till {
    std::vector<Coin> coins;
    int offset = 0;
    int count = 0;
    std::string owner;
    FIELDS(coins, offset, count, owner)
    NOT_EMPTY(coins)
    MAY_BE_NEGATIVE(offset)
};

TEST(Record, AnAuthoredFileMustMakeSense) {
    // An absent list counts as empty, so a text that gives just the offset is refused for its
    // coins. The metal "7" is taken as a number and refused like a plain 7, whereas "Tin" above is
    // reported as a text.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"coins":[{"metal":7}]})", "coins[0].metal: 7 is not one of the allowed values"},
        {R"({"coins":[{"metal":"7"}]})", "coins[0].metal: 7 is not one of the allowed values"},
        {R"({"coins":[{}],"count":-2})", "count: must not be below 0"},
        {R"({"coins":[]})", "coins: must not be empty"},
        {R"({"offset":1})", "coins: must not be empty"},
        {R"({"coins":[{}],"owner":null})", "owner: expected a text, found null"},
        {R"({"coins":[null]})", "coins[0]: expected an object, found null"},
        {"null", "expected an object, found null"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { FromJson<Till>(Json::Parse(text), Reading::Authored); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)))
            << text;
        // The same text without the authored reading must load, whatever it breaks.
        EXPECT_NO_THROW(FromJson<Till>(Json::Parse(text))) << "a stored record reads as ever: " << text;
    }
    // The offset may be -3 because Till allows it, while a count of -2 is refused above.
    EXPECT_EQ(FromJson<Till>(Json::Parse(R"({"coins":[{}],"offset":-3})"), Reading::Authored).offset, -3);
}

/// A record whose count and list are bounded and whose period divides.
struct Shelf {
    // The default must itself be above 0, or the texts here that leave the period out would be
    // refused for it.
    int period = 1;
    int count = 0;
    std::vector<int> slots;
    FIELDS(period, count, slots)
    AT_MOST({count, 9}, {slots, 3})
    ABOVE_ZERO(period)
};

TEST(Record, AnAuthoredFileKeepsWithinItsBounds) {
    // 10 is the first count past the bound, and 2147483647 the greatest an int can hold.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"count":10})", "count: must be at most 9"},
        {R"({"count":2147483647})", "count: must be at most 9"},
        {R"({"slots":[1,2,3,4]})", "slots: must hold at most 3"},
        {R"({"period":0})", "period: must be above 0"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { FromJson<Shelf>(Json::Parse(text), Reading::Authored); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)))
            << text;
        EXPECT_NO_THROW(FromJson<Shelf>(Json::Parse(text))) << "a stored record reads as ever: " << text;
    }
    // The bounds are inclusive: a count of 9 and a list of three both pass.
    EXPECT_EQ(FromJson<Shelf>(Json::Parse(R"({"count":9,"slots":[1,2,3]})"), Reading::Authored).count, 9);
}

TEST(Json, RefusesAKeyGivenTwiceWhereAskedTo) {
    const std::string text = R"({"a": {"b": [1, {"c": 1, "c": 2}]}})";
    // Unless told to refuse, the parser lets the later value win, here 2 over 1.
    EXPECT_EQ(Json::Parse(text)["a"]["b"].AsArray()[1]["c"].AsInt(), 2);
    EXPECT_THAT([&] { Json::Parse(text, Json::RepeatedKeys::Refuse); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("a.b[1].c: the key is given twice")));
}

TEST(Record, ADeepCopySharesNothing) {
    const Purse purse = Read(R"({"coins":[{"metal":"Silver"}]})");
    const Purse copy = DeepCopy(purse);
    // The coins are held by shared_ptr, so a plain copy of the purse would point at the same coin
    // and see it turn to gold. The purse being const does not protect what its pointers lead to.
    purse.coins[0]->metal = Metal::Gold;
    EXPECT_EQ(copy.coins[0]->metal, Metal::Silver);
}

TEST(Json, HandsOverWhatATemporaryHolds) {
    // A loop such as `for (const Json& row : Json::Parse(text).AsArray())` must not walk a value already destroyed.
    static_assert(std::is_same_v<decltype(Json::Parse("[]").AsArray()), Json::Array>);
    // A plain type here means that the accessor returns a value; with a reference, decltype would
    // name a reference type and the assertion would fail.
    static_assert(std::is_same_v<decltype(Json::Parse("{}").AsObject()), Json::Object>);
    static_assert(std::is_same_v<decltype(Json::Parse("{}")["rows"]), Json>);
    static_assert(std::is_same_v<decltype(Json::Parse("\"\"").AsString()), std::string>);
    std::vector<int64_t> read;
    for (const Json& row : Json::Parse(R"({"rows": [1, 2, 3]})")["rows"].AsArray()) read.push_back(row.AsInt());
    EXPECT_THAT(read, testing::ElementsAre(1, 2, 3));
    const Json kept = Json::Parse(R"({"name": "Fizz"})");
    EXPECT_EQ(kept["name"].AsString(), "Fizz");
    // Looking up a missing key yields null and does not throw.
    EXPECT_TRUE(kept["absent"].IsNull());
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime time = DateTime::Of(2026, 12, 31, 9, 5, 7);
    // A tick is 100 ns, counted from the start of year 1: 719,162 days of 864,000,000,000 ticks
    // make this number.
    EXPECT_EQ(DateTime::Of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(time.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(time.DayOfYear(), 365);
    // Two months after December 31 falls in the next year, and the day is cut to 28 because
    // February 2027 has no 31st.
    EXPECT_EQ(time.AddMonths(2).Format("MMMM d, yyyy HH:mm"), "February 28, 2027 09:05");
}

TEST(DateTime, IsStoredOnlyAsATimeThatReadsBack) {
    const DateTime latest = DateTime::Latest();
    // One tick past the latest time, or one below zero, is already outside, and the nearest end of
    // the range is stored instead. The extremes of int64_t must end there too, without wrapping
    // round.
    const std::pair<DateTime, DateTime> cases[] = {
        {latest, latest},
        {latest + TimeSpan{1}, latest},
        {DateTime::Of(12026, 12, 26), latest},
        {DateTime{INT64_MAX}, latest},
        {DateTime{-1}, DateTime()},
        {DateTime{INT64_MIN}, DateTime()},
    };
    for (const auto& [time, stored] : cases) {
        DateTime read;
        // Writing does the limiting, and reading must accept the result, so the value read is
        // compared with the limited time and not with the one given.
        ASSERT_NO_THROW(ReadJson(WriteJson(time), read)) << time.ticks;
        EXPECT_EQ(read, stored) << time.ticks;
    }
    EXPECT_EQ(latest.ToString(), "9999-12-31T23:59:59.9999999");
}

}  // namespace
}  // namespace base
