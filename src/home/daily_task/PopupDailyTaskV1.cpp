/*
 * Runs the weekly missions popup: it shows the chosen day's tasks and the week's points, and pays
 * the point chests. Refreshes read the saved week and the config tables and match them by index,
 * so lists are cut to the shortest. Show prepares the cycle and selects today's tab; tab taps
 * change selectedDayIndex and refresh again. Rows report their claims through callbacks set in
 * OnCreate, while chest claims are paid and saved here before their reveal. Between refreshes
 * lastTotalPoints decides whether the bar jumps (-1) or moves from the old total.
 */
#include "home/daily_task/PopupDailyTaskV1.h"

#include <algorithm>
#include <cmath>

#include "core/feature/CardGrants.h"
#include "core/feature/Offered.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/util/CurrencyFormat.h"
#include "engine/particles/Particles.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/DailyTaskTracking.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/TaskRewards.h"
#include "play/screens/Tutorial.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/reward/RewardDisplay.h"

namespace Kavri {

namespace {

using base::DateTime;
using base::TimeSpan;

constexpr float kEntranceDelay = 0.4f;
constexpr float kEntranceStep = 0.08f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kBarSeconds = 0.5f;
constexpr float kPopDelay = 0.3f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.2f;
constexpr float kShakeDegrees = 15;
constexpr float kShakeLength = 0.5f;
constexpr int kMinute = 60;
constexpr int kDay = 86400;
constexpr float kBarWidth = 600;

Ref<DailyTaskController> Controller() {
    return Controllers::Get<DailyTaskController>();
}

// The live saved week by reference, not a copy: what a claim changes shows at once through
// references taken earlier.
DailyTaskV1SaveData& Week() {
    return DailyTaskController::dailyTaskV1SaveData();
}

DateTime Now() {
    return Time::Now();
}

void Save() {
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

/// "3d 04h" from a day, else the clock.
std::string CycleTimeText(TimeSpan left) {
    // Fractions are dropped, so less than one second left already reads as zero.
    const int seconds = static_cast<int>(left.TotalSeconds());
    if (seconds <= 0) return "00:00:00";
    if (seconds >= kDay) return CurrencyFormat::FormatCountdown(seconds);
    return CurrencyFormat::FormatClock(seconds);
}

// Days count from 1 while the list counts from 0. A day the save does not hold gives null, which
// callers must check; the pointer lasts only while dayTasks is not resized.
const DayTasksData* DayOf(const DailyTaskV1SaveData& week, int dayNumber) {
    if (dayNumber < 1 || dayNumber > std::ssize(week.dayTasks)) return nullptr;
    return &week.dayTasks[dayNumber - 1];
}

/// The chests' pictures, by their place on the bar.
std::string ChestSkinOf(int milestoneIndex) {
    // Any place past the third falls back to the first picture, so a longer bar still gets a valid
    // name.
    static constexpr std::array<const char*, 3> kSkins{"1", "3", "5"};
    return milestoneIndex >= 0 && milestoneIndex < std::ssize(kSkins) ? kSkins[milestoneIndex] : "1";
}

}  // namespace

void DayButtonWeeklyTask::Setup(int dayNumber, bool isUnlocked, bool isSelected, bool hasNoti) {
    txtDay->SetText(fmt::format("Day {0}", dayNumber));
    SetActive(lockIcon, !isUnlocked);
    SetActiveState(isSelected);
    // A locked tab stays tappable, because the tap is what shows when its day opens.
    btnTab->SetInteractable(true);
    SetActive(notiDot, hasNoti);
}

void DayButtonWeeklyTask::SetActiveState(bool isActive) {
    SetActive(activeState, isActive);
}

// Showing the bubble takes away the selected mark. Hiding it does not bring the mark back;
// SetActiveState or the next Setup does.
void DayButtonWeeklyTask::SetLockedPopupActive(bool isActive) {
    SetActive(lockedDayPopup, isActive);
    if (isActive) SetActiveState(false);
}

void DayButtonWeeklyTask::UpdateUnlockTime(const std::string& text) {
    txtLockedDayTime->SetText(text);
}

void PopupDailyTaskV1::OnCreate() {
    BasePopup::OnCreate();
    // Tabs pass a day number from 1, the chests below an index from 0.
    for (int i = 0; i < std::ssize(listTabButtons); ++i)
        SetEvent(listTabButtons[i]->BtnTab(), [this, i] { OnTabClicked(i + 1); });
    for (int i = 0; i < std::ssize(listMilestoneButtons); ++i)
        SetEvent(listMilestoneButtons[i], [this, i] { OnMilestoneClaimClicked(i); });
    SetEvent(btnTut, [this] { ShowHelp(); });
    // The chests stand still on the bar in the pictures that their reveals open.
    for (int i = 0; i < std::ssize(listReward); ++i) {
        const Ref<Node> chest = listReward[i]->iconChest;
        // A reward display without a chest, or a chest without an image, is passed over.
        if (const Ref<Image> picture = chest ? chest->GetInChildren<Image>() : Ref<Image>())
            picture->sprite = fmt::format("chest/closed_{}", ChestSkinOf(i));
    }
    for (const Ref<ItemDaillyTask>& item : listTask) {
        item->onClaimed = [this] { OnTaskClaimedV1(); };
        // The row gets this popup's point icon and label, so that its claim effects can reach the
        // bar.
        item->pointTarget = iconPoint;
        item->pointLabel = textCurrentPoint;
        item->fxParent = GetNode();
        item->endAnimPos = iconPoint;
        item->onRewardFlown = [this, item = Ref<ItemDaillyTask>(item)] {
            // The row's list is bound again once its claim has settled, without the entrance's delays.
            if (item) After(item.Get(), 1, [this] { RefreshTaskList(false); });
        };
    }
}

PopupDailyTaskV1& PopupDailyTaskV1::AddCallBack(Action action) {
    hideDone = std::move(action);
    return *this;
}

// The controller's calls come first, since the day chosen below and all the refreshes read the
// cycle they prepare.
void PopupDailyTaskV1::Show() {
    BasePopup::Show();
    if (const Ref<DailyTaskController> controller = Controller()) {
        controller->CheckTaskLogin();
        controller->MarkPopupOpenedV1();
        controller->EnsureV1CycleInitialized();
    }
    // The clamp keeps the choice on one of the seven tabs even when the cycle reports a day
    // outside 1 to 7.
    selectedDayIndex = std::clamp(Week().GetCurrentCycleDay(Now()), 1, kDays);
    HideAllLockedDayPopups();
    RefreshAll(true);
    StartShakeRewardRoutine();
    // Must follow RefreshAll, which decides the active rows: the animation skips the others.
    PlayTasksScaleAnimation();
}

void PopupDailyTaskV1::Hide() {
    BasePopup::Hide();
    StopShakeRewardRoutine();
    // The callback is kept after it runs, so it runs again at the next close.
    if (hideDone) hideDone();
    if (const Ref<DailyTaskController> controller = Controller()) controller->RaiseDailyTaskDataChanged();
    // Makes the next opening set the bar at once instead of moving it from the total last seen.
    lastTotalPoints = -1;
}

// Being disabled can cut the entrance short, so the rows' tweens are killed and their scale put
// back to 1; otherwise a row could stay shrunken.
void PopupDailyTaskV1::OnDisable() {
    StopShakeRewardRoutine();
    lastTotalPoints = -1;
    for (const Ref<ItemDaillyTask>& item : listTask) {
        KillTweens(item->GetNode());
        item->GetNode().SetScale(1);
    }
}

void PopupDailyTaskV1::RefreshAll(bool isShowingOrTabChanging) {
    RefreshTabs();
    RefreshTaskList(isShowingOrTabChanging);
    RefreshMilestoneBar();
    UpdateTimer();
    UpdateTimerAllCompleted();
    const DailyTaskV1SaveData& week = Week();
    // The overlay covers the tasks of a day still to come. On day 3, tab 5 is covered (3 < 5) and
    // tab 2 is not.
    SetActive(lockedDayOverlay, week.IsCycleNotStarted() || week.GetCurrentCycleDay(Now()) < selectedDayIndex);
}

void PopupDailyTaskV1::RefreshTabs() {
    const DailyTaskV1SaveData& week = Week();
    const int today = week.GetCurrentCycleDay(Now());
    for (int i = 0; i < std::ssize(listTabButtons); ++i) {
        const int day = i + 1;
        const bool isSelected = day == selectedDayIndex;
        // Past days stay open: on day 3 the indexes 0, 1 and 2 pass, which are days 1 to 3.
        const bool isUnlocked = !week.IsCycleNotStarted() && i < today;
        const DayTasksData* record = DayOf(week, day);
        const bool hasClaimable = record && std::ranges::any_of(record->listDataTask, [](const SaveTaskData& task) {
                                      return task.IsReached() && !task.isClaim;
                                  });
        // The selected tab gets no dot, as its claimable tasks are already in view.
        listTabButtons[i]->Setup(day, isUnlocked, isSelected, isUnlocked && !isSelected && hasClaimable);
    }
}

// Binds the rows to the selected day. Without tables or a record for that day it returns early and
// the rows keep what they showed.
void PopupDailyTaskV1::RefreshTaskList(bool isShowingOrTabChanging) {
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    const DailyTaskV1SaveData& week = Week();
    const DayTasksData* record = DayOf(week, selectedDayIndex);
    if (!config || !record) return;
    currentDayInfoTasks = config->GetTaskInDayVer1(week.currentWeek, selectedDayIndex);
    // The tables may have changed since the day's list was made: a row shows only where both have its task.
    const size_t shown = std::min({listTask.size(), currentDayInfoTasks.size(), record->listDataTask.size()});
    for (size_t i = 0; i < listTask.size(); ++i) {
        listTask[i]->SetActive(i < shown);
        if (i >= shown) continue;
        // The delay staggers the rows: the third (index 2) waits 0.4 + 2 * 0.08 = 0.56 seconds. A
        // refresh in place passes 0.
        const float delay = isShowingOrTabChanging ? kEntranceDelay + kEntranceStep * static_cast<float>(i) : 0;
        listTask[i]->SetDataTaskV1(currentDayInfoTasks[i], static_cast<int>(i), selectedDayIndex, delay);
    }
    SetActive(allCompleted, IsAllTasksCompletedAndClaimed(selectedDayIndex));
}

bool PopupDailyTaskV1::IsAllTasksCompletedAndClaimed(int dayNumber) const {
    const DayTasksData* record = DayOf(Week(), dayNumber);
    // An empty list must be refused here, since all_of is true for no tasks and would report the
    // day as finished.
    if (!record || record->listDataTask.empty()) return false;
    return std::ranges::all_of(record->listDataTask, &SaveTaskData::isClaim);
}

void PopupDailyTaskV1::PlayTasksScaleAnimation() {
    float delay = 0;
    for (const Ref<ItemDaillyTask>& item : listTask) {
        // Hidden rows add nothing to the delay, so the visible ones follow each other without a
        // gap.
        if (!item->GetNode().IsActiveSelf()) continue;
        // A quick change of tabs can start this while the last pop still runs; two tweens would
        // fight over the scale.
        KillTweens(item->GetNode());
        kit::PopIn(item->GetNode(), delay).RealTime();
        delay += kEntranceStep;
    }
}

void PopupDailyTaskV1::OnTabClicked(int dayNumber) {
    const Ref<DayButtonWeeklyTask> tab = listTabButtons[dayNumber - 1];
    const bool isUnlocked = Week().IsTabUnlocked(dayNumber, Now());
    // A second tap on the selected tab rebuilds nothing; on a locked day it toggles the bubble
    // with the opening time.
    if (dayNumber == selectedDayIndex) {
        if (!isUnlocked) tab->SetLockedPopupActive(!tab->IsLockedPopupShown());
        return;
    }
    selectedDayIndex = dayNumber;
    PlayerData().Vibrate(HapticType::Selection);
    RefreshAll(true);
    // Closes the bubble of the tab just left, and so must run before the new tab's own is opened
    // below.
    HideAllLockedDayPopups();
    if (isUnlocked) {
        tab->SetActiveState(true);
    } else {
        // This also clears the selected mark that RefreshAll has just given the tab.
        tab->SetLockedPopupActive(true);
        // Fills in the time now, so the bubble does not open with old text until the next update.
        UpdateLockedDayPopupTime();
    }
    PlayTasksScaleAnimation();
}

void PopupDailyTaskV1::HideAllLockedDayPopups() {
    for (const Ref<DayButtonWeeklyTask>& tab : listTabButtons) SetActive(tab->LockedDayPopup(), false);
}

void PopupDailyTaskV1::OnUpdate(float /*delta*/) {
    if (!IsShow()) return;
    UpdateTimer();
    UpdateTimerAllCompleted();
    UpdateLockedDayPopupTime();
}

void PopupDailyTaskV1::UpdateTimer() {
    txtTimeRemain->SetText(CycleTimeText(Week().GetTimeRemainingV1(Now())));
}

// Counts down to the end of the day once the selected day's tasks are all claimed; until then it
// reads zero.
void PopupDailyTaskV1::UpdateTimerAllCompleted() {
    const TimeSpan left =
        IsAllTasksCompletedAndClaimed(selectedDayIndex) ? TimeSpan::FromSeconds(GetTimeLeftInDay(Now())) : TimeSpan{};
    txtTimeRemainALlCompleted->SetText(CycleTimeText(left));
}

// Only the selected tab's bubble needs its text kept current, because choosing another tab closes
// the rest.
void PopupDailyTaskV1::UpdateLockedDayPopupTime() {
    if (selectedDayIndex < 1 || selectedDayIndex > std::ssize(listTabButtons)) return;
    const Ref<DayButtonWeeklyTask> tab = listTabButtons[selectedDayIndex - 1];
    if (tab->IsLockedPopupShown()) tab->UpdateUnlockTime("Open in: " + GetTimeUntilDayUnlocks(selectedDayIndex));
}

std::string PopupDailyTaskV1::GetTimeUntilDayUnlocks(int dayNumber) const {
    const DailyTaskV1SaveData& week = Week();
    if (week.IsCycleNotStarted()) return "00h 00m";
    // Days open at midnight, whatever the hour the cycle began: day 1 on the start date itself,
    // day 3 two dates later.
    const DateTime opens = DateTime{week.cycleStartTick}.Date().AddDays(dayNumber - 1);
    const int seconds = static_cast<int>((opens - Now()).TotalSeconds());
    if (seconds <= 0) return "00h 00m";
    // The units shrink as the time nears: 7500 seconds give "02h 05m", 45 seconds give "00m 45s".
    if (seconds < kMinute) return fmt::format("00m {:02}s", seconds);
    if (seconds < kDay) return fmt::format("{:02}h {:02}m", seconds / 3600, seconds % 3600 / kMinute);
    return CurrencyFormat::FormatCountdown(seconds);
}

// Spreads the chests by the points they need, as shares of the last one's, so the table must run
// in rising order. With 200 points for the last, a chest at 50 has share 0.25 and stands at 600 *
// (0.25 - 0.5) = -150; the last stands at 300.
void PopupDailyTaskV1::PlaceMilestones(const std::vector<MilestoneConfig>& milestones) {
    const int last = milestones.empty() ? 0 : milestones.back().pointRequired;
    for (size_t i = 0; i < listMilestones.size(); ++i) {
        // A last requirement below 1 would divide by zero, so the chests then keep their places.
        if (i >= milestones.size() || last < 1) continue;
        const float share =
            std::clamp(static_cast<float>(milestones[i].pointRequired) / static_cast<float>(last), 0.0f, 1.0f);
        Node& milestone = *listMilestones[i];
        milestone.SetAnchoredPosition({kBarWidth * (share - 0.5f), milestone.AnchoredPosition().y});
    }
}

// Redraws the bar, its number and the chests from the current total. The bar and number move only
// when the total differs from lastTotalPoints, so calling it again without new points starts no
// animation.
void PopupDailyTaskV1::RefreshMilestoneBar() {
    const Ref<DailyTaskController> controller = Controller();
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    if (!controller || !config) return;
    const int points = controller->GetTotalPointProgress();
    const std::vector<MilestoneConfig>& configured = config->GetActiveMilestones();
    const DailyTaskV1SaveData& week = Week();
    PlaceMilestones(configured);

    if (!configured.empty()) {
        const int last = configured.back().pointRequired;
        const float target =
            last < 1 ? 0 : std::clamp(static_cast<float>(points) / static_cast<float>(last), 0.0f, 1.0f);
        // First refresh since opening: there is no earlier total to move from, so the values are
        // set outright and any pop left over is undone.
        if (lastTotalPoints < 0) {
            m_BarFill.Kill();
            progressBar->SetValue(target);
            textCurrentPoint->SetText(std::to_string(points));
            for (const Ref<RewardDisplay>& tooltip : listReward) {
                KillTweens(tooltip->GetNode());
                tooltip->GetNode().SetScale(1);
            }
        } else if (points != lastTotalPoints) {
            m_BarFill.Kill();
            m_BarFill = progressBar->AnimateTo(target, kBarSeconds).Ease(Ease::OutQuad);
            // With this flag on, the number is not counted up here; the rows hold the same label
            // as their pointLabel.
            if (!Game().isHaveAnimReview260707) {
                m_PointCount.Kill();
                // Counts for as long as the bar fills and with the same easing, so number and fill
                // arrive together.
                m_PointCount = Tween(*this)
                                   .Value(static_cast<float>(lastTotalPoints), static_cast<float>(points), kBarSeconds,
                                          [this](float shown) {
                                              textCurrentPoint->SetText(std::to_string(static_cast<int>(shown)));
                                          })
                                   .Ease(Ease::OutQuad);
            }
            const size_t popped = std::min(configured.size(), listReward.size());
            for (size_t i = 0; i < popped; ++i) {
                const int required = configured[i].pointRequired;
                // Pops just the chests passed by this gain. Going from 40 to 60 points, those at
                // 50 and 60 pop, while one at 40 had its turn before.
                if (required <= lastTotalPoints || required > points) continue;
                Node& tooltip = listReward[i]->GetNode();
                Sequence(tooltip)
                    .Interval(kPopDelay)
                    .Append(Tween(tooltip).ScaleTo(kPopScale, kPopSeconds).Ease(Ease::OutBack))
                    .Append(Tween(tooltip).ScaleTo(1, kPopSeconds).Ease(Ease::InBack));
            }
        }
    }

    // A chest shows only where the tables and the saved cycle both have it: either may have changed mid-week.
    const size_t shown = std::min({listReward.size(), week.milestones.size(), configured.size()});
    for (size_t i = 0; i < listMilestones.size(); ++i) SetActive(listMilestones[i], i < shown);
    for (size_t i = 0; i < shown; ++i) {
        const MilestoneSaveData& saved = week.milestones[i];
        // Readiness goes by the requirement saved with the cycle, the same one the claim tests,
        // while the label and the rewards shown come from the tables.
        const bool isReady = !saved.isClaimed && points >= saved.pointRequired;
        listMilestoneTexts[i]->SetText(std::to_string(configured[i].pointRequired));
        listReward[i]->UpdateDisplay(&configured[i].rewards, saved.isClaimed);
        // Each refresh closes the reward bubble; a tap on a chest not yet earned opens it.
        listReward[i]->SetActive(false);
        // The button works before the points are there, because the tap then shows what the chest
        // holds.
        listMilestoneButtons[i]->SetInteractable(!saved.isClaimed);
        SetActive(listVfxReward[i], isReady);
    }
    // Stored last, since the comparisons above need the previous total.
    lastTotalPoints = points;
}

// Handles a tap on a chest: a claimed one does nothing, one short of points toggles its reward
// bubble, and an earned one is paid and then revealed. Payment is complete before any screen
// opens, so the reveal must not grant anything.
void PopupDailyTaskV1::OnMilestoneClaimClicked(int milestoneIndex) {
    const Ref<DailyTaskController> controller = Controller();
    DailyTaskV1SaveData& week = Week();
    if (!controller || milestoneIndex < 0 || milestoneIndex >= std::ssize(week.milestones)) return;
    const MilestoneSaveData& saved = week.milestones[milestoneIndex];
    if (saved.isClaimed) return;
    const int points = controller->GetTotalPointProgress();
    if (points < saved.pointRequired) {
        if (milestoneIndex < std::ssize(listReward)) listReward[milestoneIndex]->ToggleActive();
        return;
    }
    std::vector<DataReward> revealed;
    int cards = 0;
    std::function<void(Action)> showCards;
    CardGrants* granter = nullptr;
    {
        // Marked, paid and its cards drawn in one save, before anything of the chest shows, so that neither closing
        // the reveal early nor a kill at any moment loses part of it.
        const OneSave once;
        const std::optional<MilestoneConfig> chest = controller->ClaimMilestoneV1(milestoneIndex);
        // Nothing has been paid at this point, so a refused claim ends here without event or
        // reveal.
        if (!chest) return;
        Services()->PushEvent(TrackingEvent::WeeklyClaimChest(
            std::to_string(milestoneIndex + 1), std::to_string(week.absoluteWeek), std::to_string(points)));
        for (const Reward& reward : chest->rewards) {
            // Cards are summed up and granted together below; they do not enter the wallet or the
            // list for the chest's reveal.
            if (reward.typeReward == BonusDataReward::Card) {
                cards += reward.rewardAmount;
                continue;
            }
            AddTaskReward(reward.typeReward, reward.rewardAmount, "weekly_mission");
            revealed.emplace_back(GetResourceTypeFromBonus(reward.typeReward),
                                  WalletAmountOf(reward.typeReward, reward.rewardAmount));
        }
        if (CardGrants* const grants = cards > 0 ? Offered<CardGrants>() : nullptr) {
            // The grant happens here, and what comes back is only the showing of it, kept to run
            // after the save.
            if (std::optional<std::function<void(Action)>> show = grants->GrantCards(cards, "weekly_mission")) {
                showCards = std::move(*show);
                granter = grants;
            }
        }
        Save();
    }
    // Shows the chest as claimed before the reveal covers it, and stops its button from taking
    // another tap.
    RefreshMilestoneBar();
    // The rewards are captured by value, because the card show may run this long after the method
    // has returned. A chest of cards alone leaves the list empty and goes straight to the refresh.
    const Action reveal = [this, revealed, milestoneIndex] {
        if (revealed.empty()) return RefreshTaskList(false);
        RevealChest(revealed, milestoneIndex);
    };
    // Without granted cards there is nothing to wait for.
    if (!granter) return reveal();
    // The chest's cards show first, or fly to the collection that keeps them while locked.
    const Ref<Node> from =
        milestoneIndex < std::ssize(listReward) ? Ref<Node>(listReward[milestoneIndex]->GetNode()) : Ref<Node>();
    // Whichever way the cards go, reveal is handed on as the step that follows them. They are
    // shown here only if the flight to the locked collection did not take place.
    if (!granter->FlyCardsToLockedFeature(cards, from, reveal)) showCards(reveal);
}

void PopupDailyTaskV1::RevealChest(const std::vector<DataReward>& revealed, int milestoneIndex) {
    Screen<PopupRewardItem>()
        ->SetResource(revealed,
                      {.isAura = true, .isCoinFly = true, .isChest = true, .skin = ChestSkinOf(milestoneIndex)})
        .AddCallBack([this] { RefreshTaskList(false); })
        .Show();
}

// Called by a row when its task is claimed. The new points may ready a chest and the tab's dots
// may change, but the task list is left alone: the row is still playing its claim, and
// onRewardFlown refreshes the list afterwards.
void PopupDailyTaskV1::OnTaskClaimedV1() {
    RefreshMilestoneBar();
    RefreshTabs();
    Save();
}

void PopupDailyTaskV1::StartShakeRewardRoutine() {
    // Stops a loop already running, so that reopening does not leave two shaking the same chests.
    StopShakeRewardRoutine();
    shakeRewardRoutine = StartRoutine(ShakeRewards());
}

void PopupDailyTaskV1::StopShakeRewardRoutine() {
    shakeRewardRoutine.Stop();
}

// Shakes the unclaimed chests every five seconds until stopped. The wait comes first, so nothing
// shakes on opening.
Routine PopupDailyTaskV1::ShakeRewards() {
    while (true) {
        co_await Seconds(kShakeSeconds);
        // Read anew after each wait, so a chest claimed in the meantime is left still.
        const DailyTaskV1SaveData& week = Week();
        const size_t count = std::min(listReward.size(), week.milestones.size());
        for (size_t i = 0; i < count; ++i) {
            if (week.milestones[i].isClaimed || !listReward[i]->iconChest) continue;
            Node& chest = *listReward[i]->iconChest;
            KillTweens(chest);
            // A punch killed midway leaves the chest tilted, and the next would start from that
            // angle; hence the return to zero.
            chest.SetRotation(Vec3(0));
            Tween(chest).PunchRotation({.amount = Vec3(0, 0, kShakeDegrees), .vibrato = 10, .elasticity = 1},
                                       kShakeLength);
        }
    }
}

void PopupDailyTaskV1::ShowHelp() {
    const DailyTaskConfig* config = DailyTaskController::dailyTaskConfig();
    if (!config) return;
    // The help is built at the first request and kept, so later calls just show it again with the
    // pages it was made from.
    if (!m_Help) {
        std::vector<Tutorial::Step> steps;
        for (const HelpPage& page : config->helpPages) steps.push_back({page.icon, page.title + "\n" + page.text});
        // Spawned under the popup's parent, which makes it a sibling of the popup and not part of
        // its tree.
        Make<Tutorial>("Weekly Missions", std::move(steps)).Bind(m_Help).Spawn(GetNode().Parent());
    }
    m_Help->Show();
}

// Asks the controller and not the tabs, so the answer does not depend on a refresh; without a
// controller it is false.
bool PopupDailyTaskV1::isHaveNoti() const {
    const Ref<DailyTaskController> controller = Controller();
    return controller && controller->IsHaveNotiV1();
}

}  // namespace Kavri
