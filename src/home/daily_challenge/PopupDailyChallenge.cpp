/*
 * Runs the calendar popup, from opening it to starting a level. `Show` picks the locked or
 * unlocked view, and the unlocked one chooses the milestone look before `Refresh` fills the cells,
 * bar and buttons from the player's record. A day just won is first flown into the bar, and the
 * milestones are paid at the end of that flight; otherwise they are paid at once. The chosen day
 * is kept in `GamePlay()->currentLevelDailyChallenge`, which is written by both `Refresh` and
 * `SelectDay`, and the play buttons then start it. While today is already won, a routine counts
 * down to midnight and refreshes the calendar for the new day.
 */
#include "home/daily_challenge/PopupDailyChallenge.h"

#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "home/daily_challenge/ClaimDailyChallenge.h"
#include "home/main/ScreenMain.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace Kavri {
namespace {

/// From this version the milestones wear their second look.
constexpr int kSecondLookVersion = 5;
constexpr double kBubbleSeconds = 3;

// The day just won flies from its cell to the bar.
constexpr float kFlyWait = 0.5f;
constexpr float kFlyPop = 0.3f;
constexpr float kFlyMove = 0.7f;
constexpr float kBarRun = 0.5f;

using DailyChallenge::DayState;

const DailyChallengeConfig& ChallengeConfig() {
    return DailyChallengeConfig::Current();
}

int Version() {
    return IDataExt::Game().verDailyChallenge;
}

// Keeps the configured order, because each requirement is paired by index with a checkpoint on the
// bar.
std::vector<int> Requirements() {
    std::vector<int> requirements;
    for (const DailyChallengeMilestone& milestone : ChallengeConfig().milestones) {
        requirements.push_back(milestone.requirement);
    }
    return requirements;
}

// Measured to the start of the next date and cut to whole seconds: 23:59:30 gives 30, and the last
// fraction of a second gives 0.
int SecondsToMidnight(base::DateTime now) {
    return static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
}

}  // namespace

// ---- A day

void PopupDailyChallenge_Date::OnCreate() {
    // The cell hands itself to the action, so one handler in the popup serves the whole month.
    // Until `SetOnClick` has been called, a tap does nothing.
    SetEvent(button, [this] {
        if (clickAction) clickAction(*this);
    });
}

// `index` counts from 0 and the label from 1. At most one of the three groups shows;
// `NotCompleted` shows none and leaves the plain card. Every group is set each time, since a cell
// is filled again on each refresh.
void PopupDailyChallenge_Date::Init(int index, State newState) {
    m_Index = index;
    for (const Ref<Text>& text : txtIndexes) text->SetText(std::to_string(index + 1));
    state = newState;
    SetActive(groupCompleted, state == State::Completed);
    SetActive(groupTodayNotCompleted, state == State::TodayNotCompleted);
    SetActive(groupMissedDay, state == State::Missed);
    button->SetInteractable(DailyChallenge::IsPlayable(state, Version()));
}

void PopupDailyChallenge_Date::SetSelected(bool selected) {
    for (const Ref<Node>& object : selectedObjs) SetActive(object, selected);
}

// ---- Milestones

void PopupDailyChallenge_Milestone::Init(const DailyChallengeMilestone& data, bool isClaimed) {
    // The milestone must have at least one reward, as `front()` of an empty list is undefined.
    // This look shows the first reward only.
    const DailyChallengeMilestoneReward& first = data.rewards.front();
    objIcon->Get<Image>()->sprite = kit::IconOf(first.type);
    txtQuantity->SetText(DailyChallenge::QuantityText(first.type, first.quantity));
    SetActive(txtQuantity->GetNode(), !isClaimed);
    SetActive(checkMark, isClaimed);
    txtRequirement->SetText(std::to_string(data.requirement));
}

// Serves both looks without being virtual, since the amount and the tick are fields of this base
// class. Unlike `Init` with `isClaimed`, it pops the tick in, for a milestone paid while the
// calendar is open.
void PopupDailyChallenge_Milestone::MarkAsClaimed() {
    SetActive(txtQuantity->GetNode(), false);
    SetActive(checkMark, true);
    kit::PopIn(checkMark);
}

void PopupDailyChallenge_MilestoneV2_Reward::Init(int val) {
    txtValue->SetText(fmt::format("x{}", val));
}

void PopupDailyChallenge_MilestoneV2::OnCreate() {
    OnTap(btnSelf, this, [this] { ShowBubble(); });
}

void PopupDailyChallenge_MilestoneV2::Init(const DailyChallengeMilestone& data, bool isClaimed) {
    // A refresh can come while the bubble is open, so the bubble is closed and its pending timer
    // dropped with it.
    SetActive(objBubble, false);
    twnDelayHideBubble.Kill();
    txtRequirement->SetText(std::to_string(data.requirement));
    hasMultiRewards = data.rewards.size() > 1;
    // Icons are found by node name, so the names given in `Build` must equal the enum names. A
    // single reward shows the picture of its own type; two or more show "Chest".
    const std::string shown = hasMultiRewards ? "Chest" : base::EnumName(data.rewards.front().type);
    for (const Ref<Node>& icon : objIcons) SetActive(icon, icon->Name() == shown);
    SetActive(objChestShadow, hasMultiRewards);
    SetActive(checkMark, isClaimed);
    SetActive(txtQuantity->GetNode(), !hasMultiRewards && !isClaimed);
    if (!hasMultiRewards) txtQuantity->SetText(std::to_string(data.rewards.front().quantity));
    // Each line of the bubble has a fixed type and looks for the first reward of that type, hiding
    // itself when there is none. The lines therefore keep their built order, whatever the order of
    // the rewards.
    for (const Ref<PopupDailyChallenge_MilestoneV2_Reward>& cell : rewards) {
        const auto reward = std::ranges::find(data.rewards, cell->Type(), &DailyChallengeMilestoneReward::type);
        cell->SetActive(reward != data.rewards.end());
        if (reward != data.rewards.end()) cell->Init(reward->quantity);
    }
}

void PopupDailyChallenge_MilestoneV2::ShowBubble() {
    if (!hasMultiRewards) return;
    SetActive(objBubble, true);
    kit::PopIn(objBubble);
    // The old timer has to go before a new one starts. With a second tap after 2 seconds, the
    // bubble stays until second 5; the first timer would have closed it at 3.
    twnDelayHideBubble.Kill();
    twnDelayHideBubble = After(GetNode(), kBubbleSeconds, [this] { SetActive(objBubble, false); }).RealTime();
}

// `claimed` is a count, not an index: with 2, milestones 0 and 1 are ticked. Places without a
// configured milestone are hidden, and milestones beyond the last place are left out of the bar,
// with the mismatch logged.
void PopupDailyChallenge_Milestones::Init(const std::vector<DailyChallengeMilestone>& datas, int claimed) {
    for (int i = 0; i < std::ssize(milestones); ++i) {
        const bool isConfigured = i < std::ssize(datas);
        milestones[i]->SetActive(isConfigured);
        if (isConfigured) milestones[i]->Init(datas[i], i < claimed);
    }
    if (datas.size() != milestones.size()) {
        LogError("The daily challenge has {} milestones, and its calendar room for {}", datas.size(),
                 milestones.size());
    }
}

void PopupDailyChallenge_Milestones::MarkAsClaimed(int index) {
    // The index comes from the configured list, which may be longer than this look has places. A
    // milestone without a place is still granted, just not ticked.
    if (index < std::ssize(milestones)) milestones[index]->MarkAsClaimed();
}

// ---- The calendar

void PopupDailyChallenge::OnCreate() {
    BasePopup::OnCreate();
    // The order is what `ShowUnlocked` indexes by: the first look at 0, the second at 1.
    milestonesVersions = {m_FirstLook, m_SecondLook};
    SetEvent(btnPlay, [this] { OnClickPlay(); });
    SetEvent(btnPlayAds, [this] { OnClickPlayAds(); });
    SetEvent(btnWait, [] {});
    for (const Ref<PopupDailyChallenge_Date>& date : dates) {
        date->SetOnClick([this](PopupDailyChallenge_Date& chosen) { SelectDay(chosen); });
    }
}

void PopupDailyChallenge::Show() {
    if (Game().isHaveDailyChallenge && PlayerData().level >= ChallengeConfig().levelUnlock) {
        ShowUnlocked();
    } else {
        ShowLocked();
    }
}

void PopupDailyChallenge::ShowUnlocked() {
    isHaveAnim = true;
    BasePopup::Show();
    SetActive(objIconProgress, false);
    GamePlay()->currentLevelDailyChallenge = 0;
    SetActive(objLock, false);
    SetActive(calendar, true);
    // A tap on either play button disables it before the level starts, so each opening has to
    // enable them again.
    btnPlay->SetInteractable(true);
    btnPlayAds->SetInteractable(true);
    // Has to precede `Refresh`, which fills `milestones` and reads its checkpoints. Version 4
    // takes entry 0, version 5 entry 1.
    milestones = milestonesVersions.at(Version() >= kSecondLookVersion ? 1 : 0);
    for (const Ref<PopupDailyChallenge_Milestones>& look : milestonesVersions) look->SetActive(look == milestones);
    Refresh();
    SwitchTutorial(false);
    PlayerSecret& player = PlayerData();
    // The flag is set as soon as the tutorial is shown, not when the player follows it, and a save
    // is requested at once. Closing the calendar without playing therefore does not bring the
    // tutorial back.
    if (!player.Part<DailyChallengeRecord>().completedDailyChallengeTutorial) {
        SwitchTutorial(true);
        player.Part<DailyChallengeRecord>().completedDailyChallengeTutorial = true;
        EventController::RaiseEvent(EventList::SAVE_DATA);
    }
}

void PopupDailyChallenge::ShowLocked() {
    isHaveAnim = false;
    BasePopup::Show();
    // The calendar is not drawn under what is coming: fading, the one would show through the other.
    SetActive(calendar, false);
    SetActive(objLock, true);
    txtLock->SetText(Game().isHaveDailyChallenge ? fmt::format("Unlock at level {0}", ChallengeConfig().levelUnlock)
                                                 : "Coming soon!");
    SwitchTutorial(false);
}

void PopupDailyChallenge::Hide() {
    // Left before the day reached the bar, as by playing at once: its milestones are paid at the next opening, rather
    // than over the level.
    m_DayJustWon.Kill();
    // Stopping the flight also skips the step that hides the star, which could otherwise be left
    // in mid-air.
    SetActive(objIconProgress, false);
    BasePopup::Hide();
}

void PopupDailyChallenge::OnHideClick() {
    SwitchTutorial(false);
    BasePopup::OnHideClick();
    // The calendar covers the Daily tab, which has nothing else to show.
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    if (home && Game().hybrid.currentTab == TabType::Daily) home->ShowScreenHome();
}

// Rebuilds the whole calendar from the record and selects today, dropping an earlier choice of a
// missed day. It needs `milestones` to be set, and it can pay out rewards, so it is more than a
// redraw.
void PopupDailyChallenge::Refresh() {
    PlayerSecret& player = PlayerData();
    // A calendar left open over midnight at the month's end shows the new month.
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    SetActive(btnPlayAds, false);
    const int today = Time::Now().Day();
    GamePlay()->currentLevelDailyChallenge = today;
    const auto [won, total] = player.Part<DailyChallengeRecord>().GetDailyChallengeProgress();
    // There are cells for the longest month, and those past the month's end are hidden: with a
    // `total` of 30, the cell at index 30 goes.
    for (int i = 0; i < std::ssize(dates); ++i) {
        PopupDailyChallenge_Date& date = *dates[i];
        date.SetActive(i < total);
        date.Init(i, DailyChallenge::StateOf(
                         i + 1, today, player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays, Version()));
        date.SetSelected(i + 1 == today);
    }
    milestones->Init(ChallengeConfig().milestones, player.Part<DailyChallengeRecord>().milestoneClaimed);

    // Month and year come from the record, which the check above has just brought up to date, so
    // the titles agree with the won days listed in it.
    const int month = player.Part<DailyChallengeRecord>().dailyChallengeLastMonth;
    txtBtnPlay->SetText(fmt::format("Play {0} {1}", DailyChallenge::MonthName(month), today));
    txtBtnWait->SetText(DailyChallenge::NextDayText(month, today, total));
    txtThisMonth->SetText(fmt::format("{0} {1}", DailyChallenge::MonthName(month),
                                      player.Part<DailyChallengeRecord>().dailyChallengeLastYear));
    txtProgress->SetText(std::to_string(won));

    // Reading the day also clears it, so a later refresh does not fly it again. The range check
    // guards `dates[day - 1]` in the animation; 0 means that no day was just won.
    const int justWon = std::exchange(GamePlay()->levelDailyChallengeJustCompleted, 0);
    if (justWon <= 0 || justWon > std::ssize(dates)) {
        PlaceBar(ProgressOf(won));
        CheckIfAnyUnclaimedReward();
    } else {
        AnimateDayJustWon(justWon, won);
    }

    const bool isTodayWon = std::ranges::find(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays, today) !=
                            player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.end();
    SetActive(btnPlay, !isTodayWon);
    SetActive(btnWait, isTodayWon);
    // The old countdown is stopped before another starts, so two never write to the same text. It
    // runs only while today is won, when the wait button that carries it is visible.
    countDownToNextDayRoutine.Stop();
    if (isTodayWon) countDownToNextDayRoutine = StartRoutine(CountDownToNextDayRoutine());
}

float PopupDailyChallenge::ProgressOf(int won) const {
    return DailyChallenge::ProgressOf(won, PlayerPart<DailyChallengeRecord>().GetDailyChallengeProgress().second,
                                      Requirements(), milestones->milestoneCheckPoints);
}

// Moves the marker between the two end points and fills the gauge to the same share. With the ends
// at -320 and 320, a value of 0.25 puts the marker at -160. Its height is left alone.
void PopupDailyChallenge::PlaceBar(float value) {
    const float left = progressLPoint->AnchoredPosition().x;
    const float right = progressRPoint->AnchoredPosition().x;
    progressCurrent->SetAnchoredPosition({left + (right - left) * value, progressCurrent->AnchoredPosition().y});
    imgProgress->SetValue(value);
}

void PopupDailyChallenge::AnimateDayJustWon(int day, int won) {
    // The record already counts the new win, so the bar is first set back by one day. `max` keeps
    // a count of 0 from becoming -1.
    const int before = std::max(won - 1, 0);
    PlaceBar(ProgressOf(before));
    txtProgress->SetText(std::to_string(before));
    const Ref<Node> icon = objIconProgress;
    // The star starts at its cell's position, which is only dependable once the layout has been
    // worked out; the calendar may have been filled just now.
    RebuildLayout(GetNode());
    icon->SetPosition(dates[day - 1]->GetNode().Position());
    icon->SetScale(Vec3(0));
    const float left = progressLPoint->AnchoredPosition().x;
    const float right = progressRPoint->AnchoredPosition().x;
    const float target = ProgressOf(won);
    // The flight's goal is read here, while the sequence is being built. That holds because the
    // marker starts moving only after the star has arrived. The handle is kept so that `Hide` can
    // stop the sequence.
    m_DayJustWon = Sequence(GetNode())
                       .Interval(kFlyWait)
                       .Call([icon] { icon->SetActive(true); })
                       .Append(Tween(icon).ScaleTo(1, kFlyPop).Ease(Ease::OutBack))
                       .Append(Tween(icon).MoveTo(progressCurrent->Position(), kFlyMove).Ease(Ease::InQuad))
                       .Call([icon] { icon->SetActive(false); })
                       .Append(Tween(progressCurrent).MoveAnchoredXTo(left + (right - left) * target, kBarRun))
                       .Join(imgProgress->AnimateTo(target, kBarRun))
                       .Call([this, won] {
                           // Paid only now, so that the ticks and the reveal come after the bar
                           // has reached the milestone.
                           CheckIfAnyUnclaimedReward();
                           txtProgress->SetText(std::to_string(won));
                           kit::Bump(progressCurrent);
                           if (const Ref<Particles> burst = vfxProgress->Get<Particles>()) burst->Play();
                       });
}

// The grant has credited the wallet before anything is shown, so the popup below only displays the
// amounts. Calling this again is harmless: with nothing due, the totals are empty and it returns
// without a popup.
void PopupDailyChallenge::CheckIfAnyUnclaimedReward() {
    const DailyChallenge::Grant grant = DailyChallenge::GrantDueMilestones(PlayerData(), ChallengeConfig().milestones);
    for (const int index : grant.milestones) milestones->MarkAsClaimed(index);
    if (grant.totals.empty()) return;
    std::vector<DataReward> revealed;
    for (const auto& [type, amount] : grant.totals) {
        // Gold is reported twice, as income here and as a claimed reward below, where each
        // resource has its own event.
        if (type == ResourceType::Gold) {
            Services()->PushEvent(TrackingEvent::GoldIn("reward_daily_challenge", amount, "Free"));
        }
        Services()->PushEvent(TrackingEvent::ClaimDailyChallenge(base::EnumName(type)));
        revealed.emplace_back(type, amount);
    }
    Screen<PopupRewardItem>()
        ->SetResource(revealed, {.isAura = true, .isCoinFly = false, .isChest = false, .skin = "1"})
        .Show();
}

Routine PopupDailyChallenge::CountDownToNextDayRoutine() {
    const base::DateTime start = Time::Now();
    // Compares dates instead of counting ticks down, so late ticks don't add up to an error: each
    // pass reads the clock afresh, and the loop ends at the first look after midnight.
    for (base::DateTime now = start; now.Date() == start.Date(); now = Time::Now()) {
        txtCountDown->SetText(DailyChallenge::CountdownText(SecondsToMidnight(now)));
        co_await RealSeconds(1);
    }
    co_await RealSeconds(1);
    PlayerPart<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    // Refreshing restarts this routine, so it runs once this one has ended.
    After(GetNode(), 0, [this] { Refresh(); });
}

void PopupDailyChallenge::SelectDay(PopupDailyChallenge_Date& date) {
    for (const Ref<PopupDailyChallenge_Date>& each : dates) each->SetSelected(false);
    date.SetSelected(true);
    // `PlayChosenDay` takes no argument; the choice reaches it through this shared field.
    GamePlay()->currentLevelDailyChallenge = date.Day();
    UpdateUIButtonPlay(date.Day());
}

// Choosing a day replaces the wait button with one of the play buttons. On the 12th, choosing the
// 9th shows the ad button with "Play March 9", and choosing the 12th shows the plain one.
void PopupDailyChallenge::UpdateUIButtonPlay(int day) {
    const int today = Time::Now().Day();
    txtBtnPlayAds->SetText(fmt::format(
        "Play {0} {1}", DailyChallenge::MonthName(PlayerPart<DailyChallengeRecord>().dailyChallengeLastMonth), day));
    SetActive(btnWait, false);
    SetActive(btnPlay, day == today);
    SetActive(btnPlayAds, day != today);
}

void PopupDailyChallenge::SwitchTutorial(bool val) {
    kit::Fade(blackOverlay, val);
    kit::Fade(handTutorial, val);
}

void PopupDailyChallenge::OnClickPlay() {
    SwitchTutorial(false);
    PlayerData().Vibrate(HapticType::Selection);
    // Keeps a second tap from starting the level again while the popup closes.
    btnPlay->SetInteractable(false);
    DailyChallenge::PlayChosenDay();
    Hide();
}

void PopupDailyChallenge::OnClickPlayAds() {
    // An ad that does not reward leaves the calendar as it was.
    Services()->ShowRewardAds(
        [self = Ref<PopupDailyChallenge>(*this)] {
            // The ad outlasts this call, and the popup may be gone when it ends, so the reference
            // is checked before use.
            if (self) self->PlayMissedDay();
        },
        {}, true);
}

void PopupDailyChallenge::PlayMissedDay() {
    PlayerData().Vibrate(HapticType::Selection);
    btnPlayAds->SetInteractable(false);
    DailyChallenge::PlayChosenDay();
    Services()->PushEvent(TrackingEvent::SRApostition("play_challenge"));
    Hide();
}

}  // namespace Kavri
