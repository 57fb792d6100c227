#pragma once

#include <vector>

#include "core/Kavri.h"

namespace engine {
class ScrollView;
}

namespace Kavri::kit {
class Gauge;
}

namespace Kavri {

class TimeBalloonStreak;
struct StreakLadderConfig;

/// A milestone's cell on the strip: its chest, and a bar of the wins toward it.
class ItemMilestone : public _BaseBehaviour {
public:
    explicit ItemMilestone(int milestone) : milestone(milestone) {}
    Layout Build();

    void SetData(int indexJump);
    void RunValue();
    /// Shows the balloon in this cell.
    void ActiveBird();

    int milestone;
    Ref<kit::Gauge> slider;
    Ref<Image> chest;
    Ref<Text> txtLevel;
    Ref<Node> animBird;
    Ref<Node> iconChecked;
    /// The milestone that the streak climbs toward next, and those above it.
    Ref<Node> iconTarget;

private:
    int m_Minimum = 0;
    int m_Maximum = 0;
    float m_Value = 0;
};

/// The win streak's strip at the end of a level. On the win screen it shows the cell of the streak and adds the step
/// just won to it; on the give-up popup it shows nothing, and plays the ladder's fall instead.
class BalloonStreakControl : public _BaseBehaviour {
public:
    Layout Build();

    static const StreakLadderConfig& ladderConfig();
    bool isActiveBalloonStreak() const;
    void ActiveBalloonStreak(float timeDelayAnim, bool isScreenLose);
    /// The rows below the streak, the last one aside: the index of the cell that holds it.
    int GetIndexJump() const;
    /// Scrolls the strip so that cell `index` stands at the offsets below, over `speed` seconds (at once for 0), then
    /// `jumpDone`.
    void JumpIndex(int index, Action jumpDone, float speed);
    /// Jumps to `indexJump` in half a second.
    void JumpTest();
    /// Draws every cell afresh.
    void ReloadDataTest();

    std::vector<Ref<ItemMilestone>> cells;
    Ref<TimeBalloonStreak> timeBalloonStreak;
    Ref<engine::ScrollView> hScroller;
    int indexJump = 0;
    /// Where a jumped-to cell stands: this fraction of it at that fraction of the strip's window.
    float scrollerOffsetSlider = 0.5f;
    float cellOffsetSlider = 0.5f;

private:
    Motion m_Showing;
    Motion m_Jump;
};

}  // namespace Kavri
