/*
 * Feeds two sheets of rows into the event table and checks the merged records and the number lists
 * taken from the event names.
 */
#include <gtest/gtest.h>

#include "services/analytics/AdjustAnalyticEventConfig.h"

using namespace Kavri;

TEST(EventTable, SheetsFillTheTableAndItsNumberedEvents) {
    AdjustAnalyticEventConfig table;
    // The padded " Event " header is still recognised, rows may be shorter than the header, and
    // the two blank rows add nothing, which leaves four records.
    table.ApplyRows({{" Event ", "Adjust", "Firebase", "Adjust in app revenue"},
                     {"inter_5", "tok5", "", ""},
                     {"rev_inter_5", "rev5", "", "TRUE"},
                     {"play_level_first_time_10", "", "", ""},
                     {"level_unique_win", "u1"},
                     {""},
                     {}},
                    true);
    // The second sheet updates inter_5 in place and appends one new event, hence five records.
    table.ApplyRows(
        {{"Event", "Adjust", "Firebase"}, {"inter_5", "tok6", "FALSE"}, {"rev_all_ad_5_cent", "c5", "TRUE"}}, false);
    ASSERT_EQ(table.listData.size(), 5u);
    EXPECT_EQ(table.listData[0].param.adjustEventId, "tok6");
    EXPECT_FALSE(table.listData[0].param.isPushEventFirebase);
    EXPECT_TRUE(table.listData[1].param.isAdjustRev);
    EXPECT_TRUE(table.listData[3].param.isUnique);
    EXPECT_TRUE(table.listData[4].param.isPushEventFirebase);

    EXPECT_EQ(table.GetListInter(), std::vector<int>{5});
    // The "first time" event must not be taken for a plain play_level one, although the names
    // begin alike.
    EXPECT_TRUE(table.GetListPlayLevel().empty());
    EXPECT_EQ(table.GetListPlayLevelFirstTime(), std::vector<int>{10});
    EXPECT_EQ(table.GetListMilestone()[RevAdType::INTER], std::vector<int>{5});
    const auto cents = table.GetListRevAllAdCentMilestone();
    ASSERT_EQ(cents.size(), 1u);
    // The name gives cents and the step is in whole units: 5 becomes 0.05.
    EXPECT_FLOAT_EQ(cents[0].step, 0.05f);
    EXPECT_EQ(table.GetDictEvent().size(), 4u);
}
