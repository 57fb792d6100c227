/*
 * Starts the game on stored levels past both ends of the playable range and checks what level is
 * read and played, then wins it.
 */
#include <climits>

#include "core/record/StoredBounds.h"
#include "support/Scenario.h"

namespace {

class StoredRecordTest : public Scenario {};

TEST_F(StoredRecordTest, ALevelOutOfBoundsIsReadAsTheNearestPlayableOneAndStillRises) {
    const std::pair<int, int> cases[] = {{0, 1}, {INT_MIN, 1}, {INT_MAX, Kavri::kHighestLevel}};
    for (const auto& [stored, played] : cases) {
        StartOnLevel(stored);
        EXPECT_EQ(Player()["level"].AsInt(), played) << stored;
        EnterLevel();
        EXPECT_GE(Tubes().size(), 2u) << stored;
        Do("raise GamePlay.LEVEL_WIN");
        WaitUntil([this] { return Shows("ScreenLevelWin"); });
        // For INT_MAX this expects kHighestLevel + 1: a win may go past the bound that a stored
        // level is cut to.
        EXPECT_EQ(Player()["level"].AsInt(), played + 1) << stored;
        harness.reset();
    }
}

}  // namespace
