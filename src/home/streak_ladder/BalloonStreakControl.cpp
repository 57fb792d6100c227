/*
 * Shows the win streak as a strip of milestone cells and decides what a won or a lost level plays.
 * ActiveBalloonStreak is the way in: after a win it draws the cells from the saved streak with the
 * newest win still unfilled, scrolls to the cell that holds the streak, fades the strip in and
 * lets that cell fill. After a loss it marks the fall in the record and shows PopupStreakLadder
 * for a moment. Cells and strip share Game().isRunValue, which tells whether the newest win has
 * been run into the bar yet.
 */
#include "home/streak_ladder/BalloonStreakControl.h"

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "engine/ui/ScrollView.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "home/streak_ladder/TimeBalloonStreak.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

constexpr float kFallShownSeconds = 1.7f;
constexpr float kRunDelay = 0.5f;
constexpr float kRunSeconds = 0.5f;
constexpr float kRunStart = 0.1f;
constexpr float kJumpTestSeconds = 0.5f;
constexpr float kCellWidth = 250;
constexpr float kCellHeight = 72;
constexpr float kCellSpacing = 10;
/// Three cells show at a time; the strip scrolls to the streak's.
constexpr float kWindowWidth = 3 * kCellWidth + 2 * kCellSpacing;

const StreakLadderConfig& Ladder() {
    return BalloonStreakControl::ladderConfig();
}

int Streak() {
    return PlayerPart<StreakLadderRecord>().countWinStreak;
}

}  // namespace

// Draws the cell from the record. `milestone` must be one of lstLevelHaveReward, as Build makes
// sure, because its row there gives the bar's lower end.
void ItemMilestone::SetData(int indexJump) {
    const StreakLadderConfig& ladder = Ladder();
    const std::vector<int>& milestones = ladder.lstLevelHaveReward;
    const auto at = std::ranges::find(milestones, milestone);
    const int row = static_cast<int>(std::distance(milestones.begin(), at));
    if (const RewardByStreak* reward = ladder.GetRewardsByLevelStreak(milestone)) {
        chest->sprite =
            ladder.ChestPicture(*reward, PlayerPart<StreakLadderRecord>().isCollectedRewardStreak(milestone));
    }
    txtLevel->SetText(fmt::format("{}", milestone));
    // The bar runs so that the value s + 1 fills it exactly when the streak reaches the milestone.
    m_Minimum = row == 0 ? 1 : milestones[static_cast<size_t>(row - 1)] + 1;
    // With milestones 3 and 7, the cell of 7 runs from 4 to 8. A streak of 5 counts as 6 and fills
    // (6 - 4) / 4, which is half of it.
    m_Maximum = milestone + 1;
    const int s = Streak();
    // The lower bound is strict, so a streak that has just reached a milestone still belongs to
    // that milestone's cell: with 3 and 7, a streak of 3 gives 4, which is the top of the first
    // cell and not the start of the second.
    const bool holdsStreak = m_Minimum < s + 1 && s + 1 <= m_Maximum;
    // Until RunValue has run, the cell that holds the streak is drawn one win short, so that the
    // newest win can be seen filling.
    m_Value = static_cast<float>(holdsStreak && !Game().isRunValue ? s : s + 1);
    const auto share = [this](float value) {
        return std::clamp((value - static_cast<float>(m_Minimum)) / static_cast<float>(m_Maximum - m_Minimum), 0.0f,
                          1.0f);
    };
    slider->SetValue(share(m_Value));
    // Rows below the count of collected milestones are ticked; the next one is ticked and aimed at; the rest aimed at.
    const int collected = static_cast<int>(PlayerPart<StreakLadderRecord>().lstRewardStreakConllected.size());
    SetActive(iconChecked, row <= collected);
    SetActive(iconTarget, row >= collected);
    // The balloon stands in the cell of the streak, or else where one step is left to fill.
    bool bird = row == indexJump || m_Maximum - m_Value == 1;
    if (Game().isRunValue) {
        bird = row == indexJump;
    } else if (bird && m_Value == static_cast<float>(m_Minimum) && m_Value == static_cast<float>(s + 1) && s != 0) {
        bird = false;
    }
    if (bird) {
        ActiveBird();
    } else {
        SetActive(animBird, false);
    }
}

void ItemMilestone::ActiveBird() {
    SetActive(animBird, true);
}

void ItemMilestone::RunValue() {
    // The value is still 0 if SetData has not run; both ends of the bar are then 0 too, and the
    // share below would divide by zero.
    if (m_Value <= 0) return;
    const float target = static_cast<float>(Streak() + 1);
    const float share =
        std::clamp((target - static_cast<float>(m_Minimum)) / static_cast<float>(m_Maximum - m_Minimum), 0.0f, 1.0f);
    slider->AnimateTo(share, kRunSeconds).Delay(kRunStart);
    // Set as the run starts, so a cell drawn from now on already includes the newest win.
    // ActiveBalloonStreak clears it for the next showing.
    Game().isRunValue = true;
}

const StreakLadderConfig& BalloonStreakControl::ladderConfig() {
    return Authored<StreakLadderConfig>();
}

bool BalloonStreakControl::isActiveBalloonStreak() const {
    return Game().isHaveWinstreak && PlayerData().level >= Ladder().levelUnlock;
}

// Leaving out the last milestone keeps the result a valid cell index however long the streak
// grows. With 3, 7 and 15, a streak of 3 gives 0, 4 gives 1 and 20 gives 2.
int BalloonStreakControl::GetIndexJump() const {
    const std::vector<int>& milestones = Ladder().lstLevelHaveReward;
    if (milestones.empty()) return 0;
    return static_cast<int>(
        std::count_if(milestones.begin(), std::prev(milestones.end()), [](int m) { return m < Streak(); }));
}

void BalloonStreakControl::ActiveBalloonStreak(float timeDelayAnim, bool isScreenLose) {
    // A showing still under way would otherwise go on fading or running cells over the new one.
    m_Showing.Kill();
    SetActive(isActiveBalloonStreak() && !isScreenLose);
    if (!isActiveBalloonStreak()) return;
    timeBalloonStreak->LoadTimeRemaining();
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    if (isScreenLose) {
        ladder.needShowPopupWinStreak = true;
        if (Streak() == 0) return;
        // Has to be set before the popup shows, since the popup's opening reads it to choose the
        // fall.
        ladder.isDownStreak = true;
        // The fall plays on the ladder for a moment, over the gold counter.
        const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>();
        const Ref<MoneyPanel> gold = Screen<MoneyPanel>();
        popup->Show();
        if (gold) gold->Hide();
        // The fall itself starts about 0.3 seconds into this time. Popup and counter are checked
        // again because either may be gone by then.
        m_Showing = After(this, kFallShownSeconds, [popup, gold] {
                        if (popup) popup->Hide();
                        if (gold) gold->Show();
                    }).RealTime();
        return;
    }
    const int jumpIndex = GetIndexJump();
    // Cleared before the cells are drawn, because SetData reads it to leave the newest win
    // unfilled.
    Game().isRunValue = false;
    for (const Ref<ItemMilestone>& cell : cells) cell->SetData(jumpIndex);
    // The strip stays transparent through the delay and the jump, so the player doesn't see it
    // leap to its cell. The bar starts to run only once it has faded in.
    GetNode().alpha = 0;
    m_Showing = Sequence(this)
                    .Interval(timeDelayAnim)
                    .Call([this, jumpIndex] { JumpIndex(jumpIndex, {}, 0); })
                    .Append(Tween(this).FadeTo(1, 0.2f))
                    .Interval(kRunDelay)
                    .Call([this, jumpIndex] {
                        // With no milestones there are no cells, yet the index is 0.
                        if (jumpIndex < static_cast<int>(cells.size()))
                            cells[static_cast<size_t>(jumpIndex)]->RunValue();
                    })
                    .RealTime();
}

void BalloonStreakControl::JumpIndex(int index, Action jumpDone, float speed) {
    m_Jump.Kill();
    hScroller->StopMovement();
    const float view = hScroller->GetNode().Size().x;
    // Cells lie 260 apart. With both fractions at 0.5 and a window 770 wide, cell 3 asks for 780 +
    // 125 - 385 = 520, which centres it. Cell 0 asks for -260 and is held at 0, so the strip
    // doesn't scroll past its ends.
    const float offset = std::clamp(static_cast<float>(index) * (kCellWidth + kCellSpacing) +
                                        cellOffsetSlider * kCellWidth - scrollerOffsetSlider * view,
                                    0.0f, hScroller->MaxOffset());
    // The immediate jump runs `jumpDone` before this call returns; the animated one runs it when
    // the scroll ends.
    if (speed <= 0) {
        hScroller->SetOffset(offset);
        if (jumpDone) jumpDone();
        return;
    }
    m_Jump = hScroller->ScrollTo(offset, speed).Ease(Ease::Linear).OnComplete(std::move(jumpDone));
}

void BalloonStreakControl::JumpTest() {
    JumpIndex(indexJump, {}, kJumpTestSeconds);
}

void BalloonStreakControl::ReloadDataTest() {
    const int jumpIndex = GetIndexJump();
    for (const Ref<ItemMilestone>& cell : cells) cell->SetData(jumpIndex);
}

Layout ItemMilestone::Build() {
    // The bar runs up to the chest; the flag stands on the chest's shoulder and the tick at its foot.
    return Group(kit::ProgressBar({180, 34}, kit::Hue::Green).At(-22, -12).Bind(slider).Bind(txtLevel),
                 Picture("chest/closed_1").Size(68, 58).At(86, 2).Bind(chest),
                 kit::Icon("icons/flag", 32).At(60, 19).Inactive().Bind(iconTarget),
                 kit::Icon("icons/tick", 36).At(112, -17).Inactive().Bind(iconChecked),
                 kit::Icon("icons/balloon", 50).At(-102, 10).Inactive().Bind(animBird))
        .Size(kCellWidth, kCellHeight);
}

Layout BalloonStreakControl::Build() {
    // One cell for each milestone, in the same order, so that an index from GetIndexJump is also
    // an index into `cells`.
    const std::vector<int>& milestones = Ladder().lstLevelHaveReward;
    Layout row = Row({.spacing = kCellSpacing});
    for (size_t i = 0; i < milestones.size(); ++i)
        row.Children(Make<ItemMilestone>(milestones[i]).Named(fmt::format("ItemMilestone {}", i)).Bind(cells));
    // There is one gap fewer than there are cells: five take 5 * 260 - 10 = 1290. Two would take
    // 510 and are widened to the window's 770.
    const float length =
        std::max(kWindowWidth, static_cast<float>(milestones.size()) * (kCellWidth + kCellSpacing) - kCellSpacing);
    // Its countdown only keeps the cycle running; the ladder shows it.
    return Group(kit::Capsule(Scrolling(engine::Axis::Horizontal, Group(std::move(row)).Size(length, kCellHeight))
                                  .Size(kWindowWidth, kCellHeight)
                                  .Named("Milestones")
                                  .Bind(hScroller)),
                 Make<TimeBalloonStreak>().Inactive().Bind(timeBalloonStreak))
        .Size(kWindowWidth + 40, kCellHeight + 8);
}

}  // namespace Kavri
