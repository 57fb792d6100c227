/*
 * Runs the journey's strip on the win screen and its icon on the home screen. Init() decides
 * whether the strip shows, resets what an earlier run left behind and starts Play() a frame later.
 * Play() has UpdateUI() set up the stretch around the new level, fills the bar by one level and,
 * if that level pays a reward, flies its picture to the journey's button. The two share
 * isGettingReward, which Init() must set before Play() starts because UpdateUI() only ever clears
 * it. The home icon is refreshed through CheckState().
 */
#include "home/journey/JourneyEndGame.h"

#include <algorithm>
#include <sstream>

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "engine/scene/World.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/journey/PopupJourney.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/LevelTag.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kFillSeconds = 1;
/// Where it stands above the foot of the screen, clear of the next level's name, how far below the screen's middle the
/// win screen's buttons reach, and the gap it keeps from them.
constexpr float kFootRoom = 196;
constexpr float kButtonsReach = 690;
constexpr float kGap = 8;
constexpr float kSmallest = 0.45f;

// Skips leading spaces and answers an empty string for a blank name.
std::string FirstWord(const std::string& name) {
    std::istringstream words(name);
    std::string first;
    words >> first;
    return first;
}

}  // namespace

void JourneyEndGame::Init() {
    const int level = PlayerData().level;
    const std::vector<RewardByStreak> rows = JourneyConfig::Current().ListRewardByStreak();
    // No reward lies at or beyond the player's level, so there is no stretch to show.
    if (rows.empty() || rows.back().StreakMilestone < level) return SetActive(false);
    SetActive(true);
    FitBetweenButtonsAndFoot();
    SetActive(notiJourney, false);
    SetActive(tickObj, false);
    // The routine is stopped before the copy it animates is destroyed, so that it cannot go on to
    // use a node that is gone.
    m_Play.Stop();
    if (cloneReward) cloneReward->Destroy();
    // The player's level has already moved on, so the strip opens on the level just won and Play()
    // puts in the new one when the bar is full.
    curLevelTxt->SetText(std::to_string(level - 1));
    isGettingReward = true;
    // Begun on the next frame: the win screen may call this from within its own routine, which ends as it does so.
    After(this, 0, [this, level] { m_Play = StartRoutine(Play(level)); });
}

void JourneyEndGame::FitBetweenButtonsAndFoot() {
    // On a short screen the strip shrinks into the room left under the win screen's buttons.
    const float room = TheWorld().GetViewport().CanvasSize().y / 2 - kButtonsReach - kFootRoom - kGap;
    // A canvas 1920 high leaves 960 - 690 - 196 - 8 = 66 units for a block of 96, a scale of about
    // 0.69. The lower bound keeps the strip readable and also covers a room of zero or less.
    GetNode().SetScale(std::clamp(room / kBlockHeight, kSmallest, 1.0f));
    GetNode().SetAnchoredPosition({0, kFootRoom});
}

Routine JourneyEndGame::Play(int level) {
    const auto [start, end] = UpdateUI(level);
    // UpdateUI() answers {0, 0} when it has nothing to show; going on would divide by zero below.
    if (end <= start) co_return;
    // Filled frame by frame, so that the win screen's clearing of its tweens as its reward step begins leaves it be.
    const float from = progressSlider->Value();
    const float to = static_cast<float>(level - start) / static_cast<float>(end - start);
    // With rewards at 20 and 30 and a new level of 27, the bar runs from 0.6 to 0.7. At 30 it runs
    // from 0.9 to 1.
    for (float elapsed = 0; elapsed < kFillSeconds; elapsed += Time::RealDelta()) {
        progressSlider->SetValue(from + (to - from) * elapsed / kFillSeconds);
        co_await RealSeconds(0);
    }
    // The last frame of the loop falls short of the full second, so the exact end is set here.
    progressSlider->SetValue(to);
    curLevelTxt->SetText(std::to_string(level));
    // UpdateUI() has cleared this if the new level is only on its way to a reward; the strip then
    // rests with its bar filled.
    if (!isGettingReward) co_return;

    // The reward's picture flies from its place to the journey's button, which then wears its dot.
    Node& source = normalReward->IsActiveSelf() ? *normalReward : *bigReward;
    Node& clone = Repeat(source, GetNode());
    // Kept so that the next Init() can destroy the copy, whether or not this routine reached its
    // end.
    cloneReward = clone;
    // Hidden until the button and the tick have grown in; the copy then takes over as the tick
    // goes.
    clone.SetActive(false);
    btnJourney->SetActive(true);
    btnJourney->SetScale(0);
    co_await Seconds(0.3f);
    tickObj->SetActive(true);
    tickObj->SetScale(0);
    Tween(*btnJourney).ScaleTo(1, 0.3f).Ease(Ease::OutQuint);
    co_await Tween(*tickObj).ScaleTo(1, 0.3f).Ease(Ease::OutQuint);
    co_await Seconds(0.1f);
    clone.SetActive(true);
    tickObj->SetActive(false);
    co_await Tween(clone).MoveTo(btnJourney->Position(), 0.3f).Ease(Ease::InQuad);
    co_await Tween(clone).PunchScale({.amount = Vec3(1), .vibrato = 1, .elasticity = 1}, 0.3f);
    notiJourney->SetActive(true);
    co_await Tween(clone).ScaleTo(0, 0.5f);
    clone.SetActive(false);
    co_await Seconds(0.3f);
    co_await Tween(*btnJourney).ScaleTo(0, 0.2f);
    // The level just reached now counts as the one before, so the strip moves on to the next
    // stretch, or hides if no reward is left.
    UpdateUI(level + 1);
    progressSlider->SetValue(0);
}

std::pair<int, int> JourneyEndGame::UpdateUI(int level) {
    const JourneyConfig& config = JourneyConfig::Current();
    const std::vector<RewardByStreak> rows = config.ListRewardByStreak();
    if (rows.empty() || rows.back().StreakMilestone < level) {
        SetActive(false);
        return {0, 0};
    }
    // Strictly below `level`, so at a reward level the stretch still starts at the reward before
    // it and ends at this one.
    const std::optional<RewardByStreak> previous = config.GetRewardsClosestLess(level);
    std::optional<RewardByStreak> row = config.GetRewardsByLevelStreak(level);
    if (!row) {
        isGettingReward = false;
        // Not a reward level itself, so the strip shows the next one above it.
        row = config.GetRewardsNearestLevelStreak(level);
    }
    if (!row || row->Rewards.listReward.empty()) return {0, 0};
    // A background anywhere in the row selects the large picture with a name; other rows show one
    // icon with its amount.
    const bool isBig = std::ranges::any_of(
        row->Rewards.listReward, [](const Reward& reward) { return reward.typeReward == BonusDataReward::BG; });
    SetActive(normalReward, !isBig);
    SetActive(bigReward, isBig);
    const Reward& first = row->Rewards.listReward.front();
    if (isBig) {
        nameBgReward->SetText(FirstWord(row->Name));
        iconBgReward->sprite = config.SpriteIconBG(first.rewardAmount);
    } else {
        iconNormal->sprite = kit::IconOf(first.typeReward);
        // The journey's lives are seconds: shown as a duration.
        amountReward->SetText(first.typeReward == BonusDataReward::UnlimitedLive
                                  ? ConvertTimeFromSecond(first.rewardAmount)
                                  : fmt::format("x{0}", first.rewardAmount));
    }
    // Before the first reward the stretch is counted from level 0.
    const int start = previous ? previous->StreakMilestone : 0;
    const int end = row->StreakMilestone;
    // Set one level back, at the level just won; Play() reads this value as the start of its fill.
    progressSlider->SetValue(end > start ? static_cast<float>(level - 1 - start) / static_cast<float>(end - start) : 0);
    txtReachLevel->SetText(fmt::format("Reach Level {0}", end));
    return {start, end};
}

void JourneyHomeIcon::OnCreate() {
    levelUnlock->SetText(LevelTag(JourneyConfig::Current().levelUnlock));
    OnTap(btnStreakLadder, this, [this] { OnClickStreakLadder(); });
}

void JourneyHomeIcon::OnClickStreakLadder() {
    Services()->PushEvent(TrackingEvent::ClickButton("journey"));
    Screen<PopupJourney>()->Show();
    PlayerData().Vibrate(HapticType::Selection);
}

void JourneyHomeIcon::CheckState() {
    const JourneyConfig& config = JourneyConfig::Current();
    const int level = PlayerData().level;
    // From levelOpen up to levelUnlock the icon shows with its lock and takes no taps; from
    // levelUnlock on it is open.
    if (level < config.levelOpen) return SetActive(false);
    SetActive(true);
    SetActive(lockObj, level < config.levelUnlock);
    btnStreakLadder->SetInteractable(level >= config.levelUnlock);
    SetActive(upIcon, false);
    if (addItemeffect) SetActive(addItemeffect->GetNode(), false);
    // One level back, because the lookup is strictly above: a player standing on a reward level
    // sees that level, not the one after it.
    const std::optional<RewardByStreak> next = config.GetRewardsNearestLevelStreak(level - 1);
    txtNext->SetText(next ? LevelTag(next->StreakMilestone) : std::string("Journey"));
    SetNotiVisibility(PlayerPart<JourneyRecord>().IsHaveJourneyRewardNotCollect());
}

void JourneyHomeIcon::SetNotiVisibility(bool isVisible) {
    SetActive(objNoti, isVisible);
}

}  // namespace Kavri
