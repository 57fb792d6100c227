/*
 * Draws the ladder of win-streak milestones, plays what has happened to the streak and opens the
 * chest that is due. Show redraws the segments from the saved record and starts Opening, which
 * takes one of three paths: a fall, a climb that ends at a chest, or a still picture. Segments
 * handle their own steps and chest, the popup handles the scroll and the balloon, and one
 * ClaimBonusRewardPanel serves all segments. A chest is marked, paid and saved before it is seen
 * to open. The home icon that leads to the ladder, with its lock and countdown, follows at the
 * end.
 */
#include "home/streak_ladder/PopupStreakLadder.h"

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/ui/FlowLayout.h"
#include "home/streak_ladder/BalloonStreakEvents.h"
#include "home/streak_ladder/ClaimBonusRewardPanel.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "home/streak_ladder/TimeBalloonStreak.h"
#include "play/screens/Tutorial.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/LevelTag.h"
#include "ui/kit/Kit.h"
#include "ui/screen/UIGroup.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

constexpr float kOpeningDelay = 0.02f;
constexpr float kFallDelay = 0.3f;
constexpr float kScrollDelay = 0.2f;
constexpr float kSecondsPerStepToChest = 0.5f;
constexpr float kDetailSeconds = 1.5f;
constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 1.2f;
// 288 canvas units; positionMoveBird turns them into world units.
constexpr float kBirdLift = 1.5f * 192;
/// From the balloon's middle to above its top, in the ladder's own units.
constexpr float kBalloonClearance = 90;
constexpr float kGridRowSpacing = 10;
constexpr float kGridWideRowSpacing = 20;

const StreakLadderConfig& Ladder() {
    return Authored<StreakLadderConfig>();
}

StreakLadderRecord& Saved() {
    return PlayerPart<StreakLadderRecord>();
}

int Streak() {
    return Saved().countWinStreak;
}

/// The height, in the world, of a segment's lowest edge: where the balloon stands with none of its steps won.
float Foot(const ItemStreak& segment) {
    return segment.lstProgress.front()->GetNode().WorldRect().min.y;
}

}  // namespace

void ItemStreak::OnCreate() {
    SetEvent(btnChest, [this] {
        Tick();
        // The timer of an earlier tap would otherwise close a detail that has just been opened
        // again.
        m_HideDetail.Kill();
        SetActive(detailReward, !detailReward->IsActiveSelf());
        m_HideDetail = After(this, kDetailSeconds, [this] { SetActive(detailReward, false); });
    });
    SetActive(detailReward, false);
    UpdateData(Streak() >= levelStreak);
}

// Null when the config has no row for this milestone. The callers check for that and then show,
// pay or open nothing.
const RewardByStreak* ItemStreak::Row() const {
    return Ladder().GetRewardsByLevelStreak(levelStreak);
}

// Redraws the whole segment from the record without animation, which also wipes whatever an
// interrupted climb or fall left half done.
void ItemStreak::UpdateData(bool finished) {
    SetActive(vfxDone, false);
    SetActive(detailReward, false);
    state = finished ? State::Finished : State::NotFinish;
    UpdateStateFinish(finished);
    for (const Ref<Text>& text : lstTxtStreak) text->SetText(fmt::format("{}", levelStreak));
    UpdateReward();
    UpdateChest(false);
    // Step k stands for the win that makes the streak levelStreak - amoutStreak + k + 1.
    for (size_t k = 0; k < lstProgress.size(); ++k) {
        // For milestone 7 with 4 steps, step 0 lights at a streak of 4 and step 3 at 7, so a
        // streak of 5 lights the first two.
        const bool isShown = levelStreak - amoutStreak + static_cast<int>(k) < Streak();
        lstProgress[k]->EnableProgress(isShown, false, 0);
    }
}

void ItemStreak::UpdateStateFinish(bool isFinished) {
    SetActive(objFinished, isFinished);
    SetActive(objNotFinish, !isFinished);
}

// Shows one tree and hides the others; an index out of range hides them all.
void ItemStreak::SetTree(int treeId) {
    for (const Ref<Node>& tree : m_ListTree) SetActive(tree, false);
    if (treeId >= 0 && treeId < static_cast<int>(m_ListTree.size()))
        SetActive(m_ListTree[static_cast<size_t>(treeId)], true);
}

void ItemStreak::UpdateReward() {
    const std::array<Ref<Node>, 5> rows{objGold, objLives, objExtraHoles, objHammer, objDoubleBox};
    // The rows are shared by all possible rewards, so each one is hidden before those of this
    // chest are switched on.
    for (const Ref<Node>& shown : rows) SetActive(shown, false);
    const RewardByStreak* row = Row();
    SetActive(objReward, row != nullptr);
    if (!row) return;
    // Up to three rewards to a line; two lines stand further apart.
    engine::Flow grid = m_GridReward->GetFlow();
    grid.rowSpacing = row->Rewards.listReward.size() < 4 ? kGridRowSpacing : kGridWideRowSpacing;
    m_GridReward->SetFlow(grid);
    for (const Reward& reward : row->Rewards.listReward) {
        const std::string amount = fmt::format("x{}", reward.rewardAmount);
        switch (reward.typeReward) {
            case BonusDataReward::Gold: SetActive(objGold, true), txtGold->SetText(amount); break;
            case BonusDataReward::UnlimitedLive:
                SetActive(objLives, true);
                txtLive->SetText(ConvertTimeFromSecond(reward.rewardAmount * 60));
                break;
            case BonusDataReward::Undo: SetActive(objExtraHoles, true), txtExtraHoles->SetText(amount); break;
            case BonusDataReward::Shuffle: SetActive(objHammer, true), txtHammer->SetText(amount); break;
            case BonusDataReward::AddTube: SetActive(objDoubleBox, true), txtDoubleBox->SetText(amount); break;
            // A kind that has no row in the detail is left out of it.
            default: break;
        }
    }
}

// With `haveAnim` the chest plays its opening and `callback` is handed to that animation;
// otherwise it takes the pose that the record calls for. With no row for the milestone nothing
// plays and `callback` is dropped.
void ItemStreak::UpdateChest(bool haveAnim, Action callback) {
    SetActive(iconDone, false);
    const RewardByStreak* row = Row();
    if (!row) return;
    // AddRewardChest marks the milestone before the chest opens, so the tick is already there
    // while the opening plays.
    const bool isCollected = Saved().isCollectedRewardStreak(levelStreak);
    const std::string clip = haveAnim ? "opening" : isCollected ? "open" : "close";
    animChest->SetAnimation(std::to_string(row->ChestModel), clip, !haveAnim && !isCollected, std::move(callback), {});
    SetActive(iconDone, isCollected);
}

// Counts the steps that are lit now, not those the streak calls for; the fall takes its length
// from this.
int ItemStreak::lstProgressActive() const {
    return static_cast<int>(std::ranges::count_if(
        lstProgress, [](const Ref<ProgressStreak>& step) { return step->image->IsActiveSelf(); }));
}

float ItemStreak::GetTimeDelay() const {
    // A difference, not a product: the steps overlap the character's climb.
    return static_cast<float>(amoutStreak) - Ladder().time1ProgressAnim;
}

// Sets the steps in one of three ways: all at once, from the top down for a fall, or from the
// bottom up for a climb. Only the climb touches the finished look.
void ItemStreak::UpdateProgress(bool active, bool haveAnim, bool isDown) {
    if (!haveAnim) {
        for (const Ref<ProgressStreak>& step : lstProgress) step->EnableProgress(active, false, 0);
        return;
    }
    // The fall's time is shared among all steps of the segment, lit or not: 2 seconds over 4 steps
    // is 0.5 each. The lower bound of 1 keeps a segment without steps from dividing by zero.
    const float stepSeconds = Ladder().timeAnimBirdDown / static_cast<float>(std::max(amoutStreak, 1));
    if (isDown) {
        int j = 0;
        for (auto step = lstProgress.rbegin(); step != lstProgress.rend(); ++step) {
            // Unlit steps are skipped without advancing `j`, so the highest lit step goes out at
            // once instead of waiting for the empty ones above it.
            if (!(*step)->image->IsActiveSelf()) continue;
            const Ref<ProgressStreak> shown = *step;
            After(this, stepSeconds * static_cast<float>(j++), [shown, active, stepSeconds] {
                if (shown) shown->DisableProgress(active, true, stepSeconds);
            });
        }
        return;
    }
    // The segment was drawn as finished, since the streak has reached it; that look is taken back
    // until the last step has filled.
    UpdateStateFinish(false);
    for (size_t k = 0; k < lstProgress.size(); ++k) {
        const Ref<ProgressStreak> step = lstProgress[k];
        const bool isLast = k + 1 == lstProgress.size();
        // Step k waits k times the length of one step, so each starts to fill as the one below it
        // ends.
        After(this, Ladder().time1ProgressAnim * static_cast<float>(k), [this, step, active, isLast] {
            if (!step) return;
            step->EnableProgress(active, true, Ladder().time1ProgressAnim,
                                 isLast ? Action([this] {
                                     // Runs when the last step is full: the finished look returns,
                                     // swells to 1.2 and settles back to 1.
                                     UpdateStateFinish(true);
                                     SetActive(vfxDone, true);
                                     Sequence(this)
                                         .Append(Tween(objFinished).ScaleTo(kPopScale, kPopSeconds).Ease(Ease::OutBack))
                                         .Append(Tween(objFinished).ScaleTo(1, kPopSeconds).Ease(Ease::InBack));
                                 })
                                        : Action());
        });
    }
}

// Gives the chest's contents without showing anything. It has to run before OpenChest, which only
// presents them.
void ItemStreak::AddRewardChest() {
    const RewardByStreak* row = Row();
    if (!row) return;
    Saved().AddLevelStreakCollected(levelStreak);
    // Marked and paid in one frame's save, before anything of the chest shows.
    rewardPanel->SetupRewardPanel(row->StreakMilestone, row->Rewards.listReward, {}, true);
    // GetReward pays the list stored by the line above. The panel is shared, so without that call
    // it could pay another chest's rewards.
    rewardPanel->GetReward();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Plays the opening and then the reveal. It pays nothing itself and counts on AddRewardChest
// having done so.
void ItemStreak::OpenChest() {
    PlayerData().Vibrate(HapticType::Selection);
    const RewardByStreak* row = Row();
    if (!row) return;
    const int milestone = row->StreakMilestone;
    // The reveal comes after the opening animation, so it works on its own copies instead of
    // holding on to the config row.
    const Rewards rewards = row->Rewards;
    const int model = row->ChestModel;
    UpdateChest(true, [this, milestone, rewards, model] {
        // The reveal only presents: the wallet had the rewards when the steps began to fill.
        rewardPanel->SetActive(true);
        rewardPanel->SetupRewardPanel(milestone, rewards.listReward, {}, true);
        rewardPanel->ShowingRewardPanel(std::to_string(model));
        PushEventReward(rewards);
        Services()->SaveData();
    });
    Services()->SaveData();
    if (const auto sound = soundController()) sound->PlaySound(Config().soundConfig->green_check, 1);
}

// Reports each reward by kind; gold is reported a second time with its amount as income.
void ItemStreak::PushEventReward(const Rewards& rewards) {
    for (const Reward& reward : rewards.listReward) {
        if (reward.typeReward == BonusDataReward::Gold)
            Services()->PushEvent(TrackingEvent::GoldIn("balloon_streak", reward.rewardAmount, "Free"));
        Services()->PushEvent(TrackingEvent::BalloonStreak(base::EnumName(reward.typeReward)));
    }
}

void PopupStreakLadder::OnCreate() {
    BasePopup::OnCreate();
    for (size_t i = 0; i < lstItemStreak.size(); ++i) {
        lstItemStreak[i]->SetTree(static_cast<int>(i % 2));
        // One panel serves all segments, which is why each of them sets it up anew before using
        // it.
        lstItemStreak[i]->rewardPanel = claimBonusRewardPanel;
    }
    SetEvent(btnTut, [this] {
        Tick();
        tutorial->Show();
    });
    // A cycle that ends while the ladder is open draws it anew.
    timeBalloonStreak->callBackResetTime = [this] {
        if (IsShow()) Show();
    };
}

void PopupStreakLadder::Show() {
    animDeva->SetAnimation("Idle", true);
    // A reveal left open by a hide, or by a cycle that ended under it, has nothing more to give.
    claimBonusRewardPanel->SetActive(false);
    BasePopup::Show();
    timeBalloonStreak->LoadTimeRemaining();
    // Opening measures and moves the steps, so they must match the record before it starts.
    for (const Ref<ItemStreak>& item : lstItemStreak) item->UpdateData(Streak() >= item->levelStreak);
    // A chest's sequence cut short, by a cycle that ended under it or a hide, would leave the close held.
    m_Opening.Stop();
    btnClose->SetInteractable(true);
    m_Opening = StartRoutine(Opening());
    if (Game().isAutoShowTutorialBalloonStreak) {
        // Cleared before the tutorial shows, so it opens by itself once for each time the flag is
        // set.
        Game().isAutoShowTutorialBalloonStreak = false;
        tutorial->Show();
    }
}

// Index of the highest milestone at or below the streak, or -1 below the first; it needs the
// milestones in ascending order. With 3, 7 and 15, a streak of 7 gives 1 and a streak of 2 gives
// -1.
int PopupStreakLadder::IndexReached() const {
    const std::vector<int>& milestones = Ladder().lstLevelHaveReward;
    const auto above = std::ranges::upper_bound(milestones, Streak());
    return static_cast<int>(std::distance(milestones.begin(), above)) - 1;
}

// Plays one of three openings. A pending fall comes first, then a chest not yet collected, and
// otherwise the ladder just stands at the streak.
Routine PopupStreakLadder::Opening() {
    co_await Seconds(kOpeningDelay);
    StreakLadderRecord& ladder = Saved();
    // Taken before the fall lowers the streak, so in that path it still tells where the balloon
    // falls from.
    const int indexCurrent = IndexReached();
    const int last = static_cast<int>(lstItemStreak.size()) - 1;
    if (ladder.isDownStreak) {
        const bool downToCurrent = Ladder().IsEqualMileStoneStreak();
        // The balloon takes its old height from the steps still lit, and this happens before the
        // reset below changes the streak.
        SetPosAnimDeva();
        ladder.ResetStreakLadderToHighestMilestone();
        ScrollToCurrentWinStreak(false, false);
        // Cleared and saved before the fall plays, so a ladder closed midway doesn't play it again
        // next time.
        ladder.isDownStreak = false;
        EventController::RaiseEvent(EventList::SAVE_DATA);
        co_await Seconds(kFallDelay);
        // A streak between two milestones has lit steps in the segment above the one reached: with
        // 3 and 7, a streak of 5 reaches index 0 and empties segment 1. The clamp covers a streak
        // below the first milestone and one past the last.
        const int falling = std::clamp(downToCurrent ? indexCurrent : indexCurrent + 1, 0, last);
        lstItemStreak[static_cast<size_t>(falling)]->UpdateProgress(true, true, true);
        AnimBirdDownToCurrent();
        PushEventStartStreak();
        co_return;
    }
    if (ladder.IsHaveRewardNotCollect() && indexCurrent >= 0) {
        ScrollToCurrentWinStreak(true, false);
        // Closing is held off until the chest has begun to open. Show gives the button back if
        // this routine is stopped before then.
        btnClose->SetInteractable(false);
        // The climb starts at the foot of the reached segment, so the balloon is put there before
        // AnimUp moves it.
        animDeva->GetNode().SetPosition(Vec2(animDeva->GetNode().Position().x, positionMoveBird(false)));
        AnimUp();
        const Ref<ItemStreak> item = lstItemStreak[static_cast<size_t>(std::min(indexCurrent, last))];
        // Paid before the wait, so leaving during the climb doesn't lose the chest.
        item->AddRewardChest();
        // Half a second for each step: a segment of 4 steps opens its chest after 2 seconds.
        co_await Seconds(static_cast<float>(item->amoutStreak) * kSecondsPerStepToChest);
        item->OpenChest();
        // The reset has to follow OpenChest, which still reads the collected mark for its tick.
        // The reveal that comes later works on copies and does not need the old streak.
        if (!Ladder().lstLevelHaveReward.empty() && Streak() >= Ladder().lstLevelHaveReward.back()) {
            // The last chest is collected: the ladder starts again.
            ladder.ResetStreakLadder();
            EventController::RaiseEvent(EventList::SAVE_DATA);
        }
        PushEventStartStreak();
        btnClose->SetInteractable(true);
        co_return;
    }
    ScrollToCurrentWinStreak(false, false);
    SetPosAnimDeva();
    // Comes last because it measures the balloon where the scroll and SetPosAnimDeva have put it.
    KeepBalloonInView();
    PushEventStartStreak();
}

void PopupStreakLadder::KeepBalloonInView() {
    // The window stops a segment short of the top; near the top of the ladder it scrolls on to show the balloon.
    const Node& window = scrollbar->GetNode();
    const float top = window.LocalRect().max.y - kBalloonClearance;
    const float balloon = window.WorldToLocal(Vec2(animDeva->GetNode().Position())).y;
    // A smaller offset shows more of the top. If the limit is 400 and the balloon stands at 460,
    // the offset drops by 60, but not below 0.
    if (balloon > top) scrollbar->SetOffset(std::max(0.0f, scrollbar->Offset() - (balloon - top)));
}

// Scrolls to the highest milestone reached, either at once or as a slow glide up from the one
// before it.
void PopupStreakLadder::ScrollToCurrentWinStreak(bool haveAnim, bool isDownStreak) {
    m_Scroll.Kill();
    scrollbar->StopMovement();
    const std::vector<int>& milestones = Ladder().lstLevelHaveReward;
    const int streak = Streak();
    // A short streak, or a ladder without milestones, stays at the bottom.
    if (streak < 3 || milestones.empty()) {
        scrollbar->SetNormalizedPosition(0);
        return;
    }
    const auto above = std::ranges::upper_bound(milestones, streak);
    // The highest milestone at or below the streak, or 0 if there is none; 0 is then not found in
    // the list, which gives index -1 and a position of 0.
    const int b = above == milestones.begin() ? 0 : *std::prev(above);
    const auto find = [&](int value) {
        const auto at = std::ranges::find(milestones, value);
        return at == milestones.end() ? -1 : static_cast<int>(std::distance(milestones.begin(), at));
    };
    const int c = find(isDownStreak ? b - 1 : b);
    // Positions are rows out of numTotalStreak. With milestones 3, 7 and 15, a total of 10 and a
    // streak of 8, the row is 1 and the glide goes from 0.1 to 0.2.
    const float d = static_cast<float>(Ladder().numTotalStreak());
    const float from = static_cast<float>(c) / d;
    const float to = static_cast<float>(c + 1) / d;
    if (!haveAnim) {
        scrollbar->SetNormalizedPosition(to);
        return;
    }
    scrollbar->SetNormalizedPosition(from);
    const int index = find(b);
    const int before = index > 0 ? milestones[static_cast<size_t>(index - 1)] : 0;
    // The glide lasts one step longer than the wins since the milestone before: for a streak of 7
    // after 3 that is 5 steps. At milestone 3 it is fixed at 4.
    const int f = b == 3 ? 4 : streak - before + 1;
    m_Scroll = Tween(this)
                   .Value(from, to, static_cast<float>(f) * Ladder().time1ProgressAnim,
                          [this](float position) { scrollbar->SetNormalizedPosition(position); })
                   .Ease(Ease::Linear)
                   .Delay(kScrollDelay);
}

void PopupStreakLadder::RunScroll() {
    scrollbar->SetNormalizedPosition(valueS);
}

// Index of the segment being climbed, one above the highest row reached and at most the last. With
// rows 3, 7 and 15, a streak of 2 gives 0, 7 gives 2 and 15 gives 2 as well. Segments must stand
// in the order of the rows.
int PopupStreakLadder::indexCollectCurrent() const {
    const std::vector<RewardByStreak>& rows = Ladder().listRewardByStreak;
    const int last = static_cast<int>(lstItemStreak.size()) - 1;
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        if (Streak() >= rows[static_cast<size_t>(i)].StreakMilestone) return std::min(i + 1, last);
    }
    return 0;
}

float PopupStreakLadder::positionMoveBird(bool isHaveAnim) const {
    // The balloon rides on the ladder as it scrolls, so it climbs the segment of the milestone reached: from its
    // foot, to the foot of the next segment, or above the top of the ladder from the last.
    const int last = static_cast<int>(lstItemStreak.size()) - 1;
    // Below the first milestone IndexReached is -1, and the first segment stands in for it.
    const int reached = std::clamp(IndexReached(), 0, last);
    const Ref<ItemStreak> climbed = lstItemStreak[static_cast<size_t>(reached)];
    if (!isHaveAnim) return Foot(*climbed);
    if (reached < last) return Foot(*lstItemStreak[static_cast<size_t>(reached + 1)]);
    return climbed->lstProgress.back()->lineImage->Position().y + kBirdLift * engine::kWorldPerCanvas;
}

// Puts the balloon at the highest lit step of the current segment, or at its foot when none is
// lit. It reads the steps as drawn, so they have to be up to date.
void PopupStreakLadder::SetPosAnimDeva() {
    const Ref<ItemStreak> item = lstItemStreak[static_cast<size_t>(indexCollectCurrent())];
    float height = Foot(*item);
    for (const Ref<ProgressStreak>& step : item->lstProgress) {
        // The steps run from the bottom up, so the last lit one found is the highest.
        if (step->image->IsActiveSelf()) height = step->lineImage->Position().y;
    }
    // A flight still running would move the balloon away again on its next frame.
    m_Bird.Kill();
    animDeva->GetNode().SetPosition(Vec2(animDeva->GetNode().Position().x, height));
}

void PopupStreakLadder::AnimUp() {
    const int reached = std::max(IndexReached(), 0);
    const Ref<ItemStreak> item = lstItemStreak[static_cast<size_t>(reached)];
    // The redraw lit these steps already; they are put out first so that the climb can fill them
    // one by one.
    item->UpdateProgress(false, false, false);
    item->UpdateProgress(true, true, false);
    float seconds = item->GetTimeDelay();
    // True from the second-highest milestone on, where the climb is one step's time shorter.
    if (indexCollectCurrent() >= static_cast<int>(lstItemStreak.size()) - 1) seconds -= Ladder().time1ProgressAnim;
    MoveBirdTo(positionMoveBird(true), seconds, false);
}

// Lets the balloon sink to where the lowered streak stands. It runs after the record has been
// reset, so Streak() is the new value.
void PopupStreakLadder::AnimBirdDownToCurrent() {
    const int i = indexCollectCurrent();
    const Ref<ItemStreak> item = lstItemStreak[static_cast<size_t>(i)];
    const float from = Foot(*item);
    float height = from;
    const int last = static_cast<int>(lstItemStreak.size()) - 1;
    if (i > 0 && i <= last) {
        const int reached = Ladder().lstLevelHaveReward[static_cast<size_t>(std::max(IndexReached(), 0))];
        const int next = item->levelStreak;
        if (reached < next) {
            const float to = Foot(*lstItemStreak[static_cast<size_t>(std::min(i + 1, last))]);
            // The streak's share of the way between two milestones: 5 between 3 and 7 is halfway
            // up the segment. A streak standing exactly on a milestone gives 0 and lands at the
            // foot.
            const float share =
                std::clamp(static_cast<float>(Streak() - reached) / static_cast<float>(next - reached), 0.0f, 1.0f);
            height = from + (to - from) * share;
        }
    }
    // Uses the same time for each step as UpdateProgress, so balloon and steps come down together:
    // 2 seconds for 4 steps with 2 of them lit takes 1 second. At least one step's time is used.
    const float seconds = Ladder().timeAnimBirdDown / static_cast<float>(std::max(item->amoutStreak, 1)) *
                          static_cast<float>(std::max(item->lstProgressActive(), 1));
    MoveBirdTo(height, seconds, true);
}

// Takes a height in the world and flies there at an even pace, replacing any flight under way.
void PopupStreakLadder::MoveBirdTo(float height, float seconds, bool isFalling) {
    m_Bird.Kill();
    if (isFalling) animDeva->SetAnimation("Fail", true);
    // The balloon rides on the scrolled ladder, so it moves in the ladder's own terms.
    const Node& ladder = *animDeva->GetNode().Parent();
    const Vec3 at = animDeva->GetNode().Position();
    const float local = ladder.WorldToLocal(Vec2(at.x, height)).y;
    // Ends the falling clip on arrival. A flight that is cut short doesn't get here, and Show sets
    // the idle clip for that case.
    m_Bird = Tween(animDeva).MoveLocalYTo(local, seconds).Ease(Ease::Linear).OnComplete([this] {
        animDeva->SetAnimation("Idle", true);
    });
}

void PopupStreakLadder::PushEventStartStreak() {
    StreakLadderRecord& ladder = Saved();
    if (!ladder.isNewWinstreak) return;
    Services()->PushEvent(TrackingEvent::BalloonStreakStart(std::to_string(ladder.countWinStreakCycle)));
    // Clearing the flag makes the start event go out once for a cycle, however often the ladder is
    // opened.
    ladder.isNewWinstreak = false;
}

void PopupStreakLadder::Hide() {
    PlayerData().Vibrate(HapticType::Selection);
    BasePopup::Hide();
    // The callback runs after the base popup's own hide.
    RunOnce(hideDone);
}

void PopupStreakLadder::OnHideClick() {
    BasePopup::OnHideClick();
}

// Holds one callback at a time: a second call replaces the first. It returns the popup so that
// calls can be chained.
PopupStreakLadder& PopupStreakLadder::AddCallBack(Action callbackDone) {
    hideDone = std::move(callbackDone);
    return *this;
}

void StreakHomeIcon::OnCreate() {
    // The countdown writes into the button's own label, so this has to be set before CheckState
    // loads the time.
    timeBalloonStreak->txtTime = btnStreakLadder->GetNode().GetInChildren<Text>();
    OnTap(btnStreakLadder, this, [this] { OnClickStreakLadder(); });
    levelUnlock->SetText(LevelTag(Ladder().levelUnlock));
    // The end of a cycle can change the streak while the home screen stands, so the number is
    // written again then.
    timeBalloonStreak->callBackResetTime = [this] { textNumberBalloon->SetText(fmt::format("{}", Streak())); };
}

// Two levels decide the icon's state. With levelOpen 5 and levelUnlock 10, a player at level 4
// sees no icon, at 7 a locked one that can't be tapped, and at 10 a working one.
void StreakHomeIcon::CheckState() {
    const int level = PlayerData().level;
    if (!Game().isHaveWinstreak || level < Ladder().levelOpen) return SetActive(false);
    SetActive(true);
    const bool isLocked = level < Ladder().levelUnlock;
    SetActive(lockObj, isLocked);
    btnStreakLadder->SetInteractable(!isLocked);
    SetActive(upIcon, false);
    SetActive(addItemeffect->GetNode(), false);
    timeBalloonStreak->LoadTimeRemaining();
    textNumberBalloon->SetText(fmt::format("{}", Streak()));
}

void StreakHomeIcon::OnClickStreakLadder() {
    Services()->PushEvent(TrackingEvent::ClickButton("balloon_streak"));
    Screen<PopupStreakLadder>()->Show();
    PlayerData().Vibrate(HapticType::Selection);
}

}  // namespace Kavri
