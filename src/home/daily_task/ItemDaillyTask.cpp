/*
 * Binds a task's row to its saved record, animates its progress, and carries out a claim from the
 * tap to the reward's landing. SetDataTask and SetDataTaskV1 share Bind and then choose between
 * showing the progress at rest and filling the bar from the last value shown. Claim books the task
 * through the controller, pays the reward and draws the cards, and only then starts the flights.
 * Record finds the saved task anew on each use, by isV1Mode, v1Day and indexTask, so a row must be
 * bound before it can be claimed. The popup hears of the booking through onClaimed and of the
 * landing through onRewardFlown.
 */
#include "home/daily_task/ItemDaillyTask.h"

#include <algorithm>

#include "core/audio/SoundConfig.h"
#include "core/audio/SoundController.h"
#include "core/feature/CardGrants.h"
#include "core/feature/Offered.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/DailyTaskTracking.h"
#include "home/daily_task/TaskRewards.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/effects/FlightTargets.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kTickDelay = 0.2f;
constexpr float kTickSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;
/// A reward other than gold: along its path in half a second, swelling a little, then shrinking to nothing.
constexpr float kFlySeconds = 0.5f;
// The growth is part of the flight's half second, which leaves 0.5 - 0.3 = 0.2 seconds for
// shrinking.
constexpr float kFlyGrowSeconds = 0.3f;
constexpr float kFlyPeakScale = 1.1f;
constexpr int kFlyOnTop = 100;

Ref<DailyTaskController> Controller() {
    return Controllers::Get<DailyTaskController>();
}

const DailyTaskConfig* Tables() {
    return DailyTaskController::dailyTaskConfig();
}

Vec2 WorldPoint(const Ref<Node>& node) {
    return node ? Vec2(node->Position()) : Vec2(0);
}

}  // namespace

void ItemDaillyTask::OnCreate() {
    SetEvent(btnClaim, [this] { Claim(); });
}

// The fill belongs to the bar and not to the row, so the row has to stop it itself. Its target is
// already in oldValue, and the next binding shows the final progress without replaying it.
void ItemDaillyTask::OnDisable() {
    m_Animation.Kill();
}

void ItemDaillyTask::OnDestroy() {
    m_Animation.Kill();
    // PlayTick's tween is not held by m_Animation and needs its own stop.
    if (tickGO) KillTweens(*tickGO);
}

// The pointer leads into the saved vector and is good only until that list is replaced or resized,
// so callers use it at once and don't store it. It is null when there is no record, when the
// weekly day is absent, or when the index is outside the list.
SaveTaskData* ItemDaillyTask::Record() const {
    if (!Pool::HasRecord<DailyTaskSaveData>()) return nullptr;
    std::vector<SaveTaskData>* list = nullptr;
    if (isV1Mode) {
        std::vector<DayTasksData>& days = DailyTaskController::dailyTaskV1SaveData().dayTasks;
        // Days are found by their dayIndex, not by their position in the vector.
        const auto day = std::ranges::find(days, v1Day, &DayTasksData::dayIndex);
        if (day == days.end()) return nullptr;
        list = &day->listDataTask;
    } else {
        list = &DailyTaskController::dailyTaskSaveData().listDataTask;
    }
    if (indexTask < 0 || indexTask >= std::ssize(*list)) return nullptr;
    return &(*list)[indexTask];
}

// Binds the row in daily mode. With oldValue 2, curent 5 and count 5, the row stays in progress
// while the bar fills from 2 to 5, and the claim button appears when the fill has settled.
void ItemDaillyTask::SetDataTask(const InfoTask& info, int index) {
    isV1Mode = false;
    Bind(info, index);
    const Sprite icon = Tables() ? Sprite(Tables()->GetIconTask(static_cast<int>(rewardType))) : Sprite();
    iconItem->sprite = icon;
    iconClaim->sprite = icon;
    const std::string amount = fmt::format("x{0}", countReward);
    txtRewardClaimCount->SetText(amount);
    txtRewardDoingCount->SetText(amount);
    SetActive(objPoint, false);

    SaveTaskData* record = Record();
    if (!record) return;
    const int max = info.count;
    // Progress beyond the goal is cut to it, so 7 of 5 shows as 5. The inner max keeps the upper
    // bound from falling below 0, since clamp needs its bounds in order.
    const int to = std::clamp(record->curent, 0, std::max(max, 0));
    const int from = std::clamp(record->oldValue, 0, std::max(max, 0));
    // A row out of sight, a claimed one or one without a rise goes straight to its final state.
    if (GetNode().IsActiveInTree() && to > from && !record->isClaim) {
        ApplyStateByProgress(record->isClaim, from, max, true, false);
        AnimateProgressFill(from, to, max, record->isClaim, 0);
        // Stored as the fill starts, so that another binding doesn't play the same rise again.
        record->oldValue = to;
        return;
    }
    ShowProgress(to, max);
    ApplyStateByProgress(record->isClaim, to, max, false, false);
    record->oldValue = to;
}

// The weekly counterpart of SetDataTask. The day is stored before Record is called, because the
// record is looked up by it.
void ItemDaillyTask::SetDataTaskV1(const InfoTask& info, int index, int day, float delay) {
    isV1Mode = true;
    v1Day = day;
    Bind(info, index);
    // A task that pays cards and nothing else shows the card icon and the card count. When it pays
    // both, the icon and the count are those of the primary reward.
    const bool isCardsOnly = cardReward >= 1 && countReward <= 0;
    const int shownType = isCardsOnly ? static_cast<int>(BonusDataReward::Card) : static_cast<int>(rewardType);
    iconItem->sprite = Tables() ? Sprite(Tables()->GetIconTask(shownType)) : Sprite();
    iconClaim->sprite = iconItem->sprite;
    const std::string amount = fmt::format("x{0}", isCardsOnly ? cardReward : countReward);
    txtRewardClaimCount->SetText(amount);
    txtRewardDoingCount->SetText(amount);
    SetActive(objPoint, pointReward > 0);

    SaveTaskData* record = Record();
    if (!record) return;
    const int max = info.count;
    const int to = std::clamp(record->curent, 0, std::max(max, 0));
    const int from = std::clamp(record->oldValue, 0, std::max(max, 0));
    if (GetNode().IsActiveInTree() && to > from && !record->isClaim) {
        ApplyStateByProgress(record->isClaim, from, max, true, false);
        AnimateProgressFill(from, to, max, record->isClaim, delay);
        record->oldValue = to;
        return;
    }
    ShowProgress(to, max);
    ApplyStateByProgress(record->isClaim, to, max, false, false);
    record->oldValue = to;
}

// Holds what both modes share. The running fill is stopped first, as its callbacks would otherwise
// write the former task's numbers and state over the new one.
void ItemDaillyTask::Bind(const InfoTask& info, int index) {
    m_Animation.Kill();
    indexTask = index;
    const std::optional<Reward> primary = info.GetPrimaryReward();
    // Without a primary reward the type falls back to gold with an amount of 0, and Claim pays
    // nothing for an amount below 1.
    rewardType = primary ? primary->typeReward : BonusDataReward::Gold;
    countReward = primary ? primary->rewardAmount : 0;
    cardReward = info.GetCardAmount();
    taskId = info.id;
    pointReward = info.pointProgress;
    const DailyTaskConfig* tables = Tables();
    txtTileTasks->SetText(
        tables ? DailyTaskConfig::GetTileTaskContent(tables->GetTileTask(info.typeTask, info.count), info.count)
               : std::string());
    // idIcon counts from 1: 1 picks element 0. An id outside the list leaves the sprite the row
    // already has.
    if (tables && taskIcons && info.idIcon >= 1 && info.idIcon <= std::ssize(tables->listTaskIcons))
        taskIcons->sprite = tables->listTaskIcons[info.idIcon - 1];
    txtPointProgress->SetText(fmt::format("+{0}", pointReward));
}

// A max below 1 gives an empty bar instead of a division by zero.
void ItemDaillyTask::ShowProgress(int value, int max) {
    progressTask->SetValue(max >= 1 ? static_cast<float>(value) / static_cast<float>(max) : 0);
    progressTask->label->SetText(fmt::format("{0}/{1}", value, max));
}

// Exactly one of the three groups is left showing. forceDoing holds a full task in progress while
// its bar is still filling, even when current has reached max.
void ItemDaillyTask::ApplyStateByProgress(bool claimed, int current, int max, bool forceDoing, bool playFx) {
    const bool isReached = !forceDoing && current >= max;
    if (isReached && claimed) {
        SetActive(doneGroup, true);
        SetActive(claimGroup, false);
        SetActive(doingGroup, false);
        SetActiveRewardTxt(false);
        return;
    }
    if (isReached) {
        // Read before the group is hidden below. The burst marks the change from in progress to
        // claimable, so a row that was already claimable doesn't play it again.
        const bool wasDoing = doingGroup->IsActiveSelf();
        SetActive(claimGroup, true);
        SetActive(doneGroup, false);
        SetActiveRewardTxt(true);
        if (playFx && wasDoing && fxChangeToClaimState) fxChangeToClaimState->Play();
        SetActive(doingGroup, false);
        return;
    }
    SetActive(claimGroup, false);
    SetActive(doneGroup, false);
    SetActive(doingGroup, true);
    SetActiveRewardTxt(false);
}

void ItemDaillyTask::SetActiveRewardTxt(bool isClaimable) {
    SetActive(txtRewardClaimCount->GetNode(), isClaimable);
    SetActive(txtRewardDoingCount->GetNode(), !isClaimable);
}

// Runs as delay, fill, a 0.2 second rest, then the change of state. The bar is put at the starting
// value right away, so it doesn't show the old one during the delay.
void ItemDaillyTask::AnimateProgressFill(int from, int to, int max, bool claimed, float delay) {
    m_Animation.Kill();
    ShowProgress(from, max);
    // Owned by the bar, so that the row's own entrance, which kills the row's tweens, leaves the fill running.
    m_Animation = Sequence(progressTask->GetNode())
                      .Interval(std::max(delay, 0.0f))
                      .Append(Tween(progressTask->GetNode())
                                  .Value(static_cast<float>(from), static_cast<float>(to), kFillSeconds,
                                         [this, max](float value) { ShowProgress(static_cast<int>(value), max); }))
                      .Call([this, to, max] { ShowProgress(to, max); })
                      .Interval(kSettleSeconds)
                      .Call([this, claimed, to, max] { ApplyStateByProgress(claimed, to, max, false, true); })
                      .RealTime();
}

// The order matters: book with the controller, pay, draw the cards, save, tell the popup, and then
// let the reward fly. The flight is display only; the reward is already in the record when it
// starts.
void ItemDaillyTask::Claim() {
    const Ref<DailyTaskController> controller = Controller();
    SaveTaskData* record = Record();
    // A claimed task gives nothing again, however fast the taps come.
    if (!controller || !record || record->isClaim) return;
    // The mark, what it pays and the cards it draws go into one save: one between them would lose the reward to a
    // kill.
    std::optional<OneSave> once(std::in_place);
    // An empty result means that the controller refused the claim, and the row leaves before
    // anything is paid or reported.
    const bool isClaimed =
        isV1Mode ? controller->ClaimTaskV1(v1Day, indexTask).has_value() : controller->ClaimTask(indexTask).has_value();
    if (!isClaimed) return;

    Services()->PushEvent(TrackingEvent::ReceiveRewardTask(taskId));
    After(this, kTickDelay, [this] { PlayTick(); });
    SetActive(btnClaim->GetNode(), false);
    if (countReward >= 1) AddTaskReward(rewardType, countReward, isV1Mode ? "weekly_mission" : "reward_daily_task");
    // The reward flies once the cards have been shown, or have flown to the collection that keeps them while locked.
    const Action flyReward = [this] {
        if (countReward >= 1) {
            PlayClaimRewardFx(rewardType, countReward);
        } else if (onRewardFlown) {
            onRewardFlown();
        }
    };
    // When this is true, the card display has taken flyReward and runs it later; otherwise the
    // last line of the method runs it. The two must exclude each other, or the reward would fly
    // twice.
    const bool isFlyWaiting = cardReward >= 1 && GrantCardReward(flyReward);
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();

    if (isV1Mode) {
        const DailyTaskV1SaveData& week = DailyTaskController::dailyTaskV1SaveData();
        const auto day = std::ranges::find(week.dayTasks, v1Day, &DayTasksData::dayIndex);
        // If the day can't be found, the count falls back to 1, for the claim just made.
        const int claimedToday =
            day == week.dayTasks.end()
                ? 1
                : static_cast<int>(std::ranges::count(day->listDataTask, true, &SaveTaskData::isClaim));
        Services()->PushEvent(TrackingEvent::WeeklyClaim(std::to_string(week.GetCurrentCycleDay(Time::Now())),
                                                         std::to_string(week.absoluteWeek), taskId, claimedToday));
        PlayClaimPointProgressFx(pointReward);
    }
    if (onClaimed) onClaimed();
    // The scope ends after onClaimed, so what the popup changes in the record there still falls
    // inside it.
    once.reset();
    if (!isFlyWaiting) flyReward();
}

// The cards are drawn before any display is chosen. `then` is handed to either the flight or the
// reveal, never to both, and is left to the caller when the result is false.
bool ItemDaillyTask::GrantCardReward(const Action& then) {
    // Drawn now; shown at once, or flown to the collection that keeps them while it is locked.
    const Ref<Node> from = iconItem ? Ref<Node>(iconItem->GetNode()) : Ref<Node>(btnClaim->GetNode());
    CardGrants* const grants = Offered<CardGrants>();
    if (!grants) return false;
    const std::optional<std::function<void(Action)>> show = grants->GrantCards(cardReward, "weekly_mission");
    if (!show) return false;
    // A false result means that the cards did not fly to a locked collection, so they are revealed
    // instead.
    if (!grants->FlyCardsToLockedFeature(cardReward, from, then)) (*show)(then);
    return true;
}

void ItemDaillyTask::PlayTick() {
    SetActive(doneGroup, true);
    SetActive(claimGroup, false);
    // Set to nothing first, so that the tick grows from 0 and overshoots a little before it
    // settles at 1.
    tickGO->SetScale(0);
    Tween(*tickGO).ScaleTo(1, kTickSeconds).Ease(Ease::OutBack);
    if (fxClaimReward) fxClaimReward->Play();
}

// Gold flies with the coin effect, the three helpers with theirs, and anything else as a copy of
// the icon. Each way ends in CompleteRewardFx; without that call IsAnimatingTask would stay true
// and the popup would not hear of the landing.
void ItemDaillyTask::PlayClaimRewardFx(BonusDataReward type, int amount) {
    isRewardFxPlaying = true;
    const ResourceType resource = GetResourceTypeFromBonus(type);
    const Vec2 from = WorldPoint(Ref<Node>(btnClaim->GetNode()));
    if (resource == ResourceType::Gold) {
        if (const Ref<GroupFxCoin> coins = Screen<GroupFxCoin>()) {
            coins->RunFXAddCoin(amount, from, [this] { CompleteRewardFx(); });
            return;
        }
    } else {
        soundController()->PlaySound(Config().soundConfig->reward_item);
        const bool isHelper =
            resource == ResourceType::Undo || resource == ResourceType::Shuffle || resource == ResourceType::AddTube;
        // A helper whose effect screen is absent takes the icon's flight below.
        if (const Ref<GroupFxHelper> helpers = Screen<GroupFxHelper>(); isHelper && helpers) {
            helpers->RunFXAddCoin(resource, amount, from, [this] { CompleteRewardFx(); });
            return;
        }
        PlayNonGoldClaimRewardFx(resource);
        return;
    }
    // Reached only for gold without a coin effect: there is nothing to wait for, so the flight
    // counts as over.
    CompleteRewardFx();
}

void ItemDaillyTask::PlayNonGoldClaimRewardFx(ResourceType resource) {
    // The resource's own bar is the first choice; the popup's landing node is used when no bar is
    // found.
    const FlightTarget bar = FlightTargets::Find(resource);
    const Ref<Node> end = bar ? bar.icon : endAnimPos;
    // With no icon, parent or landing there is no flight: the done group gets a bump and the end
    // is reported at once.
    if (!iconItem || !fxParent || !end) {
        kit::Bump(doneGroup);
        CompleteRewardFx();
        return;
    }
    isRewardFxPlaying = true;
    m_Fly.Kill();
    const Node& icon = iconItem->GetNode();
    // Drawn over the popup, and never in the way of a tap.
    Node& copy =
        Picture(iconItem->sprite).Named(icon.Name() + "_Fx").Size(icon.Size()).OrderOffset(kFlyOnTop).Spawn(fxParent);
    copy.SetPosition(icon.Position());
    copy.SetScale(1);
    m_FlyCopy = copy;
    // The path starts at the icon, passes the anchors that exist, and ends at the landing, so it
    // has at least two points.
    std::vector<Vec3> path{icon.Position()};
    for (const Ref<Node>& anchor : animPos) {
        if (anchor) path.push_back(anchor->Position());
    }
    path.push_back(end->Position());
    Tween(copy).FollowPath(std::move(path), kFlySeconds).Ease(Ease::InQuad);
    // The scaling runs beside the path tween and lasts as long, 0.3 + 0.2 = 0.5 seconds, so the
    // copy has arrived when OnEnd destroys it.
    m_Fly = Sequence(this)
                .Append(Tween(copy).ScaleTo(kFlyPeakScale, kFlyGrowSeconds).Ease(Ease::OutQuad))
                .Append(Tween(copy).ScaleTo(0, kFlySeconds - kFlyGrowSeconds).Ease(Ease::InBack))
                .OnEnd([this, bar] {
                    if (m_FlyCopy) m_FlyCopy->Destroy();
                    if (bar.onLand) bar.onLand();
                    CompleteRewardFx();
                });
}

void ItemDaillyTask::PlayClaimPointProgressFx(int points) {
    const Ref<DailyTaskController> controller = Controller();
    const Ref<GroupFxMisc> fx = Screen<GroupFxMisc>();
    // The points are already booked by now, so leaving here drops only the flight.
    if (!controller || !fx || points <= 0) return;
    // The label counts up to the points with this claim already in them.
    fx->RunFXAddCoin("weekly", points, controller->GetTotalPointProgress(), WorldPoint(objPoint), {}, {}, pointLabel,
                     pointTarget);
}

void ItemDaillyTask::CompleteRewardFx() {
    // Lowered before the callback, so that a popup asking IsAnimatingTask from there doesn't find
    // this flight still counted.
    isRewardFxPlaying = false;
    if (onRewardFlown) onRewardFlown();
}

}  // namespace Kavri
