/*
 * Checks the small stateless helpers for formatting, text, rounding, lists and curves, each
 * against literal results. Most cases sit at a limit where the format or rule changes, so the
 * expected values record the behaviour there, including uneven results that callers may see.
 */
#include <gtest/gtest.h>

#include "core/util/CurrencyFormat.h"
#include "core/util/FormattedStringBuilder.h"
#include "core/util/MathHelper.h"
#include "core/util/SequenceHelper.h"
#include "core/util/StringHelper.h"
#include "core/util/Utils.h"

namespace Kavri {
namespace {

using Texts = std::initializer_list<std::pair<int, std::string_view>>;

TEST(Formats, ShowMoneyTimeAndSizes) {
    // Amounts stay plain below 10000 and when negative. Up to 99999 one decimal is shown, so 99999
    // rounds to 100.0k; the larger thousands keep up to three decimals without trailing zeros.
    for (const auto& [amount, text] : Texts{{9999, "9999"},
                                            {10000, "10.0k"},
                                            {12345, "12.3k"},
                                            {99999, "100.0k"},
                                            {123456, "123.456k"},
                                            {150000, "150k"},
                                            {1000000, "1.00m"},
                                            {1234567890, "1.23b"},
                                            {-20000, "-20000"}}) {
        EXPECT_EQ(CurrencyFormat::FormatMoney(amount), text);
        // Read back to the precision shown.
        const std::optional<int> read = CurrencyFormat::ReadMoney(text);
        ASSERT_TRUE(read) << text;
        // Half a percent is allowed for the digits dropped: 1.23b reads back 4567890 short of
        // 1234567890, within the 6172839 permitted.
        EXPECT_NEAR(*read, amount, std::abs(amount) / 200) << text;
    }
    for (const std::string_view text : {"", "k", "12x", "Full", "1.2.3k", "99999999999"}) {
        EXPECT_FALSE(CurrencyFormat::ReadMoney(text)) << text;
    }
    // The two largest units are shown and the rest is cut: 90061 s is 1 day, 1 hour, 1 minute and
    // 1 second, and gives 1d 01h.
    for (const auto& [seconds, text] :
         Texts{{59, "0:59"}, {3599, "59:59"}, {3600, "1h 00m"}, {86399, "23h 59m"}, {90061, "1d 01h"}, {-5, "0:-05"}}) {
        EXPECT_EQ(CurrencyFormat::FormatTime(seconds), text);
    }
    // The unit is chosen before rounding, so one byte short of a megabyte still shows as 1024.0
    // KB.
    for (const auto& [bytes, text] :
         Texts{{1023, "1023 B"}, {1024, "1.0 KB"}, {1048575, "1024.0 KB"}, {1048576, "1.0 MB"}}) {
        EXPECT_EQ(StringHelper::GetFileSizeStr(bytes), text);
    }
}

TEST(Strings, AreCutAtMarkersAndBetweenCharacters) {
    using namespace StringHelper;
    EXPECT_EQ(GetBetweenString("a[b]c", "[", "]"), "b");
    EXPECT_EQ(GetBetweenString("a[b]c", "[", "]", true), "[b]");
    // An empty end marker means up to the end of the text.
    EXPECT_EQ(GetBetweenString("a[b]c", "[", ""), "b]c");
    EXPECT_EQ(GetBetweenString("a]b[c", "[", "]"), "");
    EXPECT_EQ(RemoveBetweenParenthesis("Gold (x2)"), "Gold ");
    EXPECT_EQ(RemoveBetweenParenthesis("a()b"), "a()b");
    EXPECT_EQ(TrimStringToMaxBytes("abcdefghij", 3), "hij");
    // The euro sign takes three bytes in UTF-8. The last three bytes would begin inside it, so the
    // whole character is dropped and only b remains.
    EXPECT_EQ(TrimStringToMaxBytes("a€b", 3), "b");
    EXPECT_EQ(TrimStringToMaxBytes("abc", 0), "");
    EXPECT_EQ(Utils::ToSnakeCase("UnlimitedLive"), "unlimited_live");
    EXPECT_EQ(Utils::ToSnakeCase("BG"), "b_g");
    EXPECT_EQ(Utils::ToSnakeCase("  "), "");
    EXPECT_EQ(StringFormatter::FormattedStringBuilder("hi").Bold().Red().ToString(), "<b><color=red>hi</color></b>");
}

TEST(Numbers, RoundClampAndFollowCurves) {
    // Positive halves go up, while both negative halves here go to the even neighbour.
    for (const auto& [value, rounded] : {std::pair{2.5f, 3}, {3.5f, 4}, {2.4f, 2}, {-2.5f, -2}, {-3.5f, -4}}) {
        EXPECT_EQ(MathHelper::RoundCeilToInt(value), rounded);
    }
    std::vector<int> list{20, 21, 10};
    // 20 and 21 share the key 2 and come out in reverse of their list order, so callers cannot
    // count on a stable sort.
    EXPECT_EQ(SequenceHelper::OrderBy(list, [](int n) { return n / 10; }), (std::vector{10, 21, 20}));
    // An index below zero gives the last item, and one just past the end gives the first.
    EXPECT_EQ(Utils::SafeIndex(list, -3), 10);
    EXPECT_EQ(Utils::SafeIndex(list, 3), 20);
    EXPECT_EQ(Utils::SafeIndex(std::vector<base::Color>(), 0), base::kClear);

    // The last number of each segment is where its share of the curve ends. 0.75 is halfway from
    // 0.5 to 1, so the second segment is taken at its middle: a quarter of each end plus half the
    // control point gives (3, -1, 0). Values past 1 stay at the end point.
    const Utils::QuadraticSegment chain[] = {{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f},
                                             {{2, 0, 0}, {3, -2, 0}, {4, 0, 0}, 1}};
    EXPECT_EQ(Utils::MultiQuadratic(chain, 0.75f), base::Vec3(3, -1, 0));
    EXPECT_EQ(Utils::MultiQuadratic(chain, 2), base::Vec3(4, 0, 0));
}

}  // namespace
}  // namespace Kavri
