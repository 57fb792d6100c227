/*
 * Checks how a vertical progress fill grows, empties, stops at a share and calls back. The tests
 * read the fill through its image: the y scale is the filled share, and the world rectangle tells
 * whether the bottom edge stays put.
 */
#include "support/Stage.h"
#include "ui/effects/ProgressStreak.h"

namespace {

using namespace Kavri;

/// A track 40 wide and 200 tall, with its fill's bottom edge at the track's.
class ProgressStreakTest : public Stage {
protected:
    ProgressStreakTest() { Make<ProgressStreak>().Size(40, 200).Bind(track).Spawn(canvas); }

    float Share() const { return track->image->Scale().y; }
    float FillBottom() const { return track->image->WorldRect().min.y; }

    Ref<ProgressStreak> track;
};

TEST_F(ProgressStreakTest, TheFillGrowsFromItsBottomEdgeAndCallsBackOnceFull) {
    Step();
    const float bottom = FillBottom();
    track->EnableProgress(true, true, 0.5f, Note("full"));
    EXPECT_EQ(Share(), 0);
    Wait(0.25);
    EXPECT_GT(Share(), 0.1f);
    EXPECT_LT(Share(), 1);
    // A fill scaled about its centre would lift its bottom edge while it is less than full.
    EXPECT_NEAR(FillBottom(), bottom, 0.001f);
    EXPECT_EQ(heard, "");
    Wait(0.3);
    EXPECT_EQ(Share(), 1);
    EXPECT_EQ(heard, "full ");

    track->DisableProgress(true, true, 0.4f);
    Wait(0.5);
    EXPECT_EQ(Share(), 0);
    // Without animation: at once, and hidden when asked.
    track->EnableProgress(false, false, 0.5f, Note("never"));
    EXPECT_EQ(Share(), 1);
    EXPECT_FALSE(track->image->IsActiveSelf());
    Wait(1);
    EXPECT_EQ(heard, "full ");
}

TEST_F(ProgressStreakTest, AJourneyFillStopsAtItsShareHeldToTheTrack) {
    // Shares are clamped to 0 and 1: 1.7 fills the whole track and -0.5 leaves it empty.
    for (const auto& [progress, shown] : {std::pair{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.5f, 0.0f}}) {
        track->EnableProgressJourney(true, false, progress, 0.6f);
        EXPECT_FLOAT_EQ(Share(), shown) << progress;
        track->EnableProgressJourney(true, true, progress, 0.6f);
        EXPECT_EQ(Share(), 0) << progress;
        Wait(0.3);
        // At a share of 0 there is no smaller value to pass through, so that case skips the check.
        if (shown > 0) {
            EXPECT_LT(Share(), shown) << progress;
        }
        Wait(0.4);
        EXPECT_FLOAT_EQ(Share(), shown) << progress;
    }
    // A new call takes over from one still running.
    track->EnableProgressJourney(true, true, 1, 0.6f);
    Wait(0.2);
    // The first run still has 0.4 seconds to go. The wait of 0.6 outlasts it, so a run that was
    // not stopped would overwrite the 0.25.
    track->EnableProgressJourney(false, false, 0.25f, 0.6f);
    Wait(0.6);
    EXPECT_FLOAT_EQ(Share(), 0.25f);
    EXPECT_FALSE(track->image->IsActiveSelf());
}

}  // namespace
