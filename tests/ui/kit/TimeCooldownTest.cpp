/*
 * Runs a countdown label on real frames and checks its text, its end and what disabling does.
 * Label arms the inherited countdown by setting its seconds and its running flag, and counts the
 * calls of EventEndTime.
 */
#include "engine/Engine.h"
#include "support/Scenario.h"
#include "ui/kit/TimeCooldown.h"

namespace {

using namespace Kavri;

/// A label armed with a number of seconds, that counts its ends.
class Label : public TimeCooldown {
public:
    void Arm(double seconds) {
        m_TimeSec = seconds;
        isRunCooldown = true;
    }
    double Left() const { return m_TimeSec; }
    int ends = 0;

protected:
    void EventEndTime() override {
        ++ends;
        // The end handler clears the flag itself, so `ends` stays at 1 until Arm sets it again.
        isRunCooldown = false;
    }
};

class TimeCooldownTest : public Scenario {
protected:
    void SetUp() override {
        StartEmpty();
        Canvas(Layer::Ui).Children(Make<Label>().Bind(label)).Spawn();
        Wait(0.1);
    }
    std::string Shown() const { return label->txtTime->GetText(); }

    Ref<Label> label;
};

TEST_F(TimeCooldownTest, ShowsTheTruncatedTimeAndEndsOnTheFirstFrameAtZero) {
    label->Arm(1.5);
    // About 0.9 seconds are left, which truncates to "0:00" although the end has not come yet.
    Wait(0.6);
    EXPECT_EQ(Shown(), "0:00");
    EXPECT_EQ(label->ends, 0);
    Wait(1);
    EXPECT_EQ(label->ends, 1);

    // 90000.5 is a day, an hour and half a second. The extra half second keeps the one frame
    // waited from taking the text down to the next lower value.
    const std::pair<double, const char*> cases[] = {{90000.5, "1d 01h"}, {3700.5, "1h 01m"}, {59.5, "0:59"}};
    for (const auto& [seconds, text] : cases) {
        label->Arm(seconds);
        Wait(1.0 / 60);
        EXPECT_EQ(Shown(), text) << seconds;
    }
}

TEST_F(TimeCooldownTest, KeepsCountingFramesAtSeveralDays) {
    constexpr double kDays = 5 * 86400.0;
    label->Arm(kDays);
    Wait(60);
    // Sixty seconds of frames are sixty seconds off, where a float would have lost most of them.
    EXPECT_NEAR(label->Left(), kDays - 60, 0.05);
}

TEST_F(TimeCooldownTest, StopsWhenDisabledAndStaysStoppedUntilArmedAgain) {
    label->Arm(100);
    label->GetNode().SetActive(false);
    label->GetNode().SetActive(true);
    Wait(1);
    // No frame runs between arming and disabling, so the time left is exactly 100.
    EXPECT_DOUBLE_EQ(label->Left(), 100);
    EXPECT_FALSE(label->isRunCooldown);
}

}  // namespace
