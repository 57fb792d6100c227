/*
 * Runs the lucky wheel's rules over one save record, reached through Record(), and a private copy
 * of the config that remote values overwrite. Questions about time, visibility or spins pass
 * through EnsureCycleFresh, which restarts a lapsed cycle, so energy and chest progress belong to
 * the cycle now running. Spin takes the bet, rolls a slot, pays it and hands its EXP to
 * AddChestExp, which pays the chests reached through GrantChestRewards. Slot and chest rewards
 * both end in GrantRewardEntry. RaiseUpdateUi tells the views of a change and asks for a save.
 */
#include "collection/lucky_wheel/LuckyWheelController.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "collection/CollectionController.h"
#include "collection/lucky_wheel/LuckyWheelEvents.h"
#include "collection/lucky_wheel/LuckyWheelTracking.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "core/Kavri.h"
#include "core/framework/EventList.h"
#include "core/framework/Observer.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/NotInsideItself.h"
#include "core/util/RandomHelper.h"
#include "engine/scene/World.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace Events = EventList::LuckyWheel;

namespace {

constexpr std::string_view kCardSource = "spin";
constexpr std::string_view kGoldPosition = "spin";

base::DateTime Now() {
    return Time::Now();
}

// Without the services controller the event is dropped and the caller goes on, so play never
// depends on analytics.
void Push(const TrackingEvent::AnalyticEvent& event) {
    if (ServicesController* services = IDataExt::Services().Get()) services->PushEvent(event);
}

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Shown(const std::string& value) {
    return value.empty() ? "<null>" : value;
}

/// What a spin paid is kept at once, in the save that keeps the cards it drew.
void SaveNow() {
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

// Ticks of today's midnight, the form in which the record keeps its "last done on" days.
int64_t TodayTicks() {
    return Now().Date().ticks;
}

/// By the local calendar's dates.
bool IsSameDay(base::DateTime a, base::DateTime b) {
    return a.Date() == b.Date();
}

/// A mark of 0 or less is never today.
bool IsToday(int64_t ticks) {
    // Both sides are cut to their dates, so a midnight mark from TodayTicks() matches until the
    // day ends.
    return ticks > 0 && IsSameDay(base::DateTime{ticks}, Now());
}

/// Bets and amounts are small, but a remote table may not be.
int Times(int bet, int perUnit) {
    if (perUnit <= 0 || bet <= 0) return 0;
    // The product is taken in 64 bits and held at the largest int: bet 20 at 200000000 per unit
    // makes 4000000000 and comes back as 2147483647.
    return static_cast<int>(std::min<int64_t>(int64_t{bet} * perUnit, std::numeric_limits<int>::max()));
}

}  // namespace

void LuckyWheelController::LoadRecord(DataController& data) {
    const std::shared_ptr<LuckyWheelSaveData> record =
        data.LoadData<LuckyWheelSaveData>(LuckyWheelSaveData::SaveDataKey);
    Pool::Set(record);
    // The pool and the auto-save list share this one object, so a field changed through Record()
    // is what the next save writes.
    data.SetAutoSaveObject(LuckyWheelSaveData::SaveDataKey, record);
}

LuckyWheelSaveData& LuckyWheelController::Record() {
    return Pool::Get<LuckyWheelSaveData>();
}

// Built on first use and kept, so remote changes last as long as the controller does.
LuckyWheelConfig& LuckyWheelController::WheelConfig() {
    if (!config) {
        // The remote values change this copy only.
        config = std::make_unique<LuckyWheelConfig>(Authored<LuckyWheelConfig>(LuckyWheelConfig::kFile));
        // Without slots a spin would have nothing to land on, and without chests the first EXP
        // gained would end the event.
        if (config->spinOptions.empty() || config->chests.empty()) config->FillFallback();
    }
    return *config;
}

Ref<PopupLuckyWheel> LuckyWheelController::GetPopupLuckyWheel() const {
    return Screen<PopupLuckyWheel>();
}

void LuckyWheelController::BehaviourStart() {
    ApplyRemoteConfig();
}

void LuckyWheelController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        OnLevelWin();
    } else if (gameEvent == EventList::Service::REMOTE_CONFIG_LOADED) {
        ApplyRemoteConfig();
        // The views are told after the new values are in place; the other way round they would
        // redraw with the old level and rewards.
        RaiseUpdateUi();
    }
}

void LuckyWheelController::RaiseUpdateUi() {
    Observer::Notify(Events::UPDATE_UI);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Runs at start and again when the remote values arrive. Each value stands alone: a missing key
// keeps what the copy holds, and a bad rewards table does not stop the rates from being read.
void LuckyWheelController::ApplyRemoteConfig() {
    LuckyWheelConfig& wheel = WheelConfig();
    ServicesController* services = IDataExt::Services().Get();
    IDataService* remote = services ? services->DataRemote() : nullptr;
    if (!remote) {
        // With no remote service the wheel counts as enabled and runs on the authored values.
        isRemoteEnabled = true;
        EnsureCycleFresh();
        return;
    }
    base::LogWarning("[LuckyWheel] Remote '{}' = {}", wheel.remoteEnableKey,
                     Shown(remote->GetString(wheel.remoteEnableKey, "")));
    base::LogWarning("[LuckyWheel] Remote '{}' = {}", wheel.remoteStartLevelKey,
                     Shown(remote->GetString(wheel.remoteStartLevelKey, "")));
    isRemoteEnabled = remote->GetBool(wheel.remoteEnableKey, true);
    wheel.unlockAtLevel = remote->GetInt(wheel.remoteStartLevelKey, wheel.unlockAtLevel);

    const std::string rewards = remote->GetString(wheel.remoteRewardKey, "");
    base::LogWarning("[LuckyWheel] Remote '{}' = {}", wheel.remoteRewardKey, Shown(rewards));
    if (!IsBlank(rewards)) {
        try {
            // The rows are read in full before the config is touched, so a text that fails to
            // parse leaves the chests as they were.
            std::vector<LuckyWheelRemoteRewardData> rows;
            base::ReadInto(base::Json::Parse(rewards), rows);
            ChangeChecked(wheel, wheel.remoteRewardKey,
                          [&](LuckyWheelConfig& changed) { changed.ApplyRemoteRewards(rows); });
        } catch (const std::exception& failure) {
            base::LogWarning("LuckyWheelController: Could not parse {}. {}", wheel.remoteRewardKey, failure.what());
        }
    }
    const std::string rates = remote->GetString(wheel.remoteSpinRateKey, "");
    base::LogWarning("[LuckyWheel] Remote '{}' = {}", wheel.remoteSpinRateKey, Shown(rates));
    if (!IsBlank(rates)) {
        try {
            std::vector<LuckyWheelRemoteRateData> rows;
            base::ReadInto(base::Json::Parse(rates), rows);
            ChangeChecked(wheel, wheel.remoteSpinRateKey,
                          [&](LuckyWheelConfig& changed) { changed.ApplyRemoteRates(rows); });
        } catch (const std::exception& failure) {
            base::LogWarning("LuckyWheelController: Could not parse {}. {}", wheel.remoteSpinRateKey, failure.what());
        }
    }
    // Comes last because the enable flag and the unlock level, both set above, decide whether a
    // cycle may start.
    EnsureCycleFresh();
}

// ---- The cycle

bool LuckyWheelController::IsFeatureUnlocked() {
    // An unlock level below 1 counts as 1.
    return PlayerData().level >= std::max(1, WheelConfig().unlockAtLevel);
}

base::TimeSpan LuckyWheelController::Duration() {
    return base::TimeSpan::FromDays(std::max(1, WheelConfig().eventDurationDays));
}

// Starts the first cycle, or replaces a lapsed one and clears its progress. It does nothing while
// the wheel is switched off or locked, so the days do not run for a player who cannot see it.
void LuckyWheelController::EnsureCycleFresh() {
    // The grant and the redraw below ask for the time left, which leads back here; the flag makes
    // that inner call return at once.
    const NotInsideItself once(m_IsRenewing);
    if (!once || !Game().isHaveLuckyWheel || !isRemoteEnabled || !IsFeatureUnlocked()) return;
    LuckyWheelSaveData& save = Record();
    // No cycle has begun yet: only the start is stamped, and the rest of the record stays as it
    // is.
    if (save.cycleStartTicks <= 0) {
        save.cycleStartTicks = Now().ticks;
        RaiseUpdateUi();
        return;
    }
    // The end itself is already outside the cycle: with 5 days, a start on Monday at 10:00 is
    // renewed from Saturday at 10:00.
    if (Now() < base::DateTime{save.cycleStartTicks} + Duration()) return;
    // A new cycle starts when the lapse is noticed, not at the former end.
    save.cycleStartTicks = Now().ticks;
    save.energy = 0;
    save.hasEverOpened = false;
    save.energySpentThisCycle = 0;
    save.lastFreeEnergyDateTicks = 0;
    save.lastAutoShowDateTicks = 0;
    save.currentChestIndex = 0;
    save.currentChestExp = 0;
    save.isCompleted = false;
    // Must follow the resets. With the old day mark or the completed flag still set the grant
    // would be refused, and energy granted earlier would be wiped by the zero above.
    TryGrantDailyFreeEnergy();
    RaiseUpdateUi();
}

// Reports the full duration before a cycle has begun and never goes below zero. It does not renew
// the cycle itself; GetEventRemainingTimeText does that first.
base::TimeSpan LuckyWheelController::GetRemainingTime() {
    const LuckyWheelSaveData& save = Record();
    if (save.cycleStartTicks <= 0) return Duration();
    const base::TimeSpan left = (base::DateTime{save.cycleStartTicks} + Duration()) - Now();
    return left.ticks > 0 ? left : base::TimeSpan{};
}

// Shows the two largest units: 1 day 3 hours is "1d 03h", 5 hours 7 minutes is "05h 07m", 59
// seconds is "00m 59s". An empty text means switched off remotely, and IsHomeIconVisible relies on
// that.
std::string LuckyWheelController::GetEventRemainingTimeText() {
    EnsureCycleFresh();
    if (!isRemoteEnabled) return {};
    const base::TimeSpan left = GetRemainingTime();
    if (left.Days() >= 1) return fmt::format("{}d {:02}h", left.Days(), left.Hours());
    if (left.TotalHours() >= 1)
        return fmt::format("{:02}h {:02}m", static_cast<int>(left.TotalHours()), left.Minutes());
    return fmt::format("{:02}m {:02}s", static_cast<int>(left.TotalMinutes()), left.Seconds());
}

// A lapsed cycle is replaced and not ended, so time alone never makes this false; only the remote
// switch does.
bool LuckyWheelController::IsEventTimeActive() {
    EnsureCycleFresh();
    return isRemoteEnabled;
}

bool LuckyWheelController::IsHomeIconVisible() {
    return Game().isHaveLuckyWheel && IsFeatureUnlocked() && !GetEventRemainingTimeText().empty();
}

bool LuckyWheelController::HasNotification() {
    if (!IsHomeIconVisible() || IsEventCompleted()) return false;
    // Lit until the wheel is first opened in a cycle, since a renewal clears the mark, and after
    // that while energy remains.
    return !Record().hasEverOpened || Record().energy > 0;
}

bool LuckyWheelController::IsEventCompleted() const {
    return Record().isCompleted;
}

bool LuckyWheelController::IsStartedEvent() const {
    return Record().hasStartedEvent;
}

// ---- Showing by itself at home

bool LuckyWheelController::ShouldAutoShowStartPopup() {
    // Differs from ShouldAutoShowOnNewDay in wanting an event not yet started, so the two never
    // hold together. They share the session flag, so once MarkAutoShown has run neither asks again
    // in this session.
    return !autoShownThisSession && IsHomeIconVisible() && !IsEventCompleted() && !IsStartedEvent();
}

bool LuckyWheelController::ShouldAutoShowOnNewDay() {
    return !autoShownThisSession && IsHomeIconVisible() && !IsEventCompleted() && IsStartedEvent() &&
           !IsToday(Record().lastAutoShowDateTicks);
}

void LuckyWheelController::MarkAutoShown() {
    autoShownThisSession = true;
    lastOpenViaIcon = false;
    // Counted only before the event is started; StartEvent reports the number when the player
    // joins from the popup.
    if (!IsStartedEvent()) ++Record().startPopupShowTimes;
}

void LuckyWheelController::ConsumeAutoShowOnNewDay() {
    // Stamps the day, so ShouldAutoShowOnNewDay stays false until the local date changes, even
    // after a restart.
    Record().lastAutoShowDateTicks = TodayTicks();
    RaiseUpdateUi();
}

void LuckyWheelController::OnClickHomeEntryPoint() {
    Record().hasEverOpened = true;
    PlayerData().Vibrate(HapticType::Selection);
    RaiseUpdateUi();
}

// ---- Energy

void LuckyWheelController::OnLevelWin() {
    // This controller hears the win before the game controller raises the level: winning the unlock level earns none.
    if (Game().gameMode == GameMode::DailyChallenge || !IsHomeIconVisible() || IsEventCompleted()) return;
    const LuckyWheelConfig& wheel = WheelConfig();
    // The level here is still the one being won: with unlock level 65, winning 65 earns nothing
    // and winning 66 earns the first energy.
    if (PlayerData().level <= wheel.unlockAtLevel || wheel.energyPerWin <= 0) return;
    Record().energy += wheel.energyPerWin;
    RaiseUpdateUi();
}

void LuckyWheelController::TryGrantDailyFreeEnergy() {
    LuckyWheelSaveData& save = Record();
    // The order matters: IsHomeIconVisible() may renew the cycle and grant today's energy on the
    // way. The day mark is read after it, through a reference, so the same day is not paid twice.
    if (!IsHomeIconVisible() || IsEventCompleted() || IsToday(save.lastFreeEnergyDateTicks)) return;
    // The day is marked before the notice goes out, and also when the configured amount is 0.
    save.lastFreeEnergyDateTicks = TodayTicks();
    if (WheelConfig().freeEnergyPerDay > 0) save.energy += WheelConfig().freeEnergyPerDay;
    RaiseUpdateUi();
}

// With a bonus of 1, a player holding 3 keeps 3 and a player holding 0 gets 1, so there is always
// enough for a bet of 1.
void LuckyWheelController::StartEvent() {
    LuckyWheelSaveData& save = Record();
    save.hasStartedEvent = true;
    save.hasEverOpened = true;
    // The bonus tops up; it does not add.
    save.energy = std::max(save.energy, std::max(1, WheelConfig().startBonusEnergy));
    Push(TrackingEvent::ClickButton("lucky_wheel_start"));
    if (!save.hasTrackedJoin) {
        // A renewal does not clear this mark, so the join is reported once per save record and not
        // once per cycle.
        save.hasTrackedJoin = true;
        Push(TrackingEvent::JoinSpin(lastOpenViaIcon ? "icon_home" : "popup_start",
                                     lastOpenViaIcon ? 0 : save.startPopupShowTimes));
    }
    Observer::Notify(Events::JOIN_EVENT);
    RaiseUpdateUi();
}

void LuckyWheelController::GrantAdSpin() {
    // A lapsed cycle is renewed before the energy is added; a later renewal would set the new
    // energy back to 0.
    EnsureCycleFresh();
    if (!isRemoteEnabled || IsEventCompleted()) return;
    Record().energy += AdSpinReward();
    Push(TrackingEvent::ClickButton("lucky_wheel_ad_spin"));
    RaiseUpdateUi();
}

int LuckyWheelController::Energy() const {
    return Record().energy;
}

int LuckyWheelController::AdSpinReward() {
    return std::max(1, WheelConfig().adSpinReward);
}

const std::vector<int>& LuckyWheelController::BetOptions() {
    return WheelConfig().betOptions;
}

// Looks through every bet, so the options need no order. With energy 7 and bets 1, 2, 5, 10, 20
// the answer is 5; it is 0 when none can be paid.
int LuckyWheelController::GetMaxAffordableBet() {
    int best = 0;
    for (const int bet : BetOptions()) {
        if (bet > 0 && bet <= Energy()) best = std::max(best, bet);
    }
    return best;
}

bool LuckyWheelController::IsOutOfSpins() {
    EnsureCycleFresh();
    // A finished or switched-off wheel is not "out of spins", so false here does not mean that a
    // spin is possible; CanSpin answers that.
    if (!isRemoteEnabled || IsEventCompleted()) return false;
    return GetMaxAffordableBet() <= 0;
}

bool LuckyWheelController::CanSpin(int bet) {
    // Renewal comes first because it resets the energy that is compared with the bet.
    EnsureCycleFresh();
    if (!isRemoteEnabled) return false;
    return bet > 0 && !IsEventCompleted() && Energy() >= bet;
}

// ---- Spins and chests

int LuckyWheelController::RollOptionIndex() {
    const std::vector<LuckyWheelSpinOption>& slots = WheelConfig().spinOptions;
    if (slots.empty()) return 0;
    if (cheatForcedOptionIndex >= 0 && cheatForcedOptionIndex < static_cast<int>(slots.size()))
        return cheatForcedOptionIndex;
    // With no weight above 0 there is nothing to draw from, so the first slot serves.
    if (WheelConfig().TotalRate() <= 0) return 0;
    std::vector<int64_t> rates;
    rates.reserve(slots.size());
    for (const LuckyWheelSpinOption& slot : slots) rates.push_back(slot.rate);
    return static_cast<int>(RandomHelper::WeightedIndex(rates));
}

// Settles the whole spin before returning, so the caller only has to show the result. Nothing is
// charged when CanSpin refuses.
std::optional<LuckyWheelSpinResult> LuckyWheelController::Spin(int bet) {
    if (!CanSpin(bet)) return std::nullopt;
    // The bet, the slot's reward and the chests it fills, cards and all, go into one save: drawing cards saves, and a
    // kill after that save and before the chests would keep the bet and lose what it filled.
    const OneSave once;
    LuckyWheelSaveData& save = Record();
    save.energy -= bet;
    // Tested before the bet is added below: a spent total of 0 marks the first spin of a cycle,
    // and that is when a participation counts.
    if (save.energySpentThisCycle <= 0) ++save.participationTimes;
    save.energySpentThisCycle += bet;

    const int index = RollOptionIndex();
    const LuckyWheelSpinOption slot = WheelConfig().spinOptions.at(static_cast<size_t>(index));
    // Reports the energy with the bet taken off and before the slot gives any back.
    Push(TrackingEvent::SpinBet(save.energy, bet, slot.id));

    LuckyWheelSpinResult result{.option = slot, .optionIndex = index, .bet = bet};
    // The bet scales everything the slot gives: bet 5 on a slot with 5 EXP and 100 gold makes 25
    // EXP and 500 gold.
    result.expGained = Times(bet, slot.expChest);
    result.bonusSpinGained = Times(bet, slot.bonusSpin);
    // The free-spin slot gives the whole bet back.
    if (result.bonusSpinGained > 0) save.energy += result.bonusSpinGained;
    if (slot.hasReward && slot.rewardAmount > 0) {
        result.hasReward = true;
        result.rewardType = slot.rewardType;
        result.rewardAmount = Times(bet, slot.rewardAmount);
        result.rewardCardSessions = GrantRewardEntry(result.rewardType, result.rewardAmount);
    }
    // Adds the chests it pays to the result, and may set the completed flag that is read next.
    AddChestExp(result.expGained, &result);
    result.isEventFinished = save.isCompleted;

    RaiseUpdateUi();
    SaveNow();
    // Sent after the save, so listeners show only what is already kept; the end of the event is
    // announced after the spin that caused it.
    Observer::Notify(Events::SPIN_RESULT, {result});
    if (result.isEventFinished) Observer::Notify(Events::EVENT_FINISHED);
    return result;
}

// Chest marks are positions on one running total, so paying a chest takes no EXP away. With chests
// at 50 and 120, a gain of 100 on top of 40 reaches 140, pays both chests and is then held at 120.
void LuckyWheelController::AddChestExp(int exp, LuckyWheelSpinResult* result) {
    if (exp == 0) return;
    LuckyWheelSaveData& save = Record();
    const LuckyWheelConfig& wheel = WheelConfig();
    const int chestCount = static_cast<int>(wheel.chests.size());
    if (exp < 0) {
        // The testers' panel only: the bar goes back and nothing is taken back.
        save.currentChestExp = std::max(0, save.currentChestExp + exp);
        // The index is counted again from the first chest, and the completed flag follows it. A
        // chest the bar has dropped below is open again and pays when it is next reached.
        save.currentChestIndex = 0;
        while (save.currentChestIndex < chestCount &&
               save.currentChestExp >= wheel.chests[static_cast<size_t>(save.currentChestIndex)].expFull)
            ++save.currentChestIndex;
        save.isCompleted = chestCount > 0 && save.currentChestIndex >= chestCount;
    } else {
        save.currentChestExp =
            static_cast<int>(std::min<int64_t>(int64_t{save.currentChestExp} + exp, std::numeric_limits<int>::max()));
        // Loops because one gain may pass several chests; each turn either pays one chest and
        // moves the index on, or stops.
        while (!save.isCompleted) {
            const LuckyWheelChest* chest = wheel.GetChestByIndex(save.currentChestIndex);
            // No chest at this index means the chain is used up, so the event is complete.
            if (!chest) {
                save.isCompleted = true;
                break;
            }
            if (save.currentChestExp < chest->expFull) break;
            // The chest is marked paid before it pays: drawing its cards saves everything at once, and a kill after
            // that save must not find the chest still to pay.
            const int index = save.currentChestIndex++;
            if (save.currentChestIndex >= chestCount) save.isCompleted = true;
            LuckyWheelChestCompletion completion = GrantChestRewards(*chest, index);
            // Listeners hear of the chest after its rewards are granted.
            Observer::Notify(Events::CHEST_COMPLETED, {index});
            if (result) result->completedChests.push_back(std::move(completion));
        }
    }
    // Cut only after the chests are paid, so the bar stops at the last chest's mark.
    const int most = GetMaxChestExp();
    if (most > 0 && save.currentChestExp > most) save.currentChestExp = most;
}

// Pays other rewards one by one but adds up the cards for a single draw: entries of 1 and 2 cards
// become one draw of 3, and the completion carries one list of sessions.
LuckyWheelChestCompletion LuckyWheelController::GrantChestRewards(const LuckyWheelChest& chest, int index) {
    LuckyWheelChestCompletion completion{.chest = chest, .chestIndex = index, .rewards = chest.rewards};
    const LuckyWheelSaveData& save = Record();
    int cards = 0;
    for (const LuckyWheelReward& reward : chest.rewards) {
        if (reward.amount <= 0) continue;
        // The chest is reported by its number from 1, with the energy spent in this cycle up to
        // now, the current bet included.
        Push(TrackingEvent::ReceiveSpin(index + 1, save.energySpentThisCycle, base::EnumName(reward.rewardType),
                                        reward.amount, save.participationTimes));
        if (reward.rewardType == BonusDataReward::Card) {
            cards += reward.amount;
        } else {
            GrantRewardEntry(reward.rewardType, reward.amount);
        }
    }
    if (cards > 0) completion.cardSessionDatas = GrantRewardEntry(BonusDataReward::Card, cards);
    return completion;
}

// Only cards return something, the sessions already drawn for the popup to open; other kinds go to
// the wallet or pay nothing, and return an empty list.
std::vector<OpenCardSessionData> LuckyWheelController::GrantRewardEntry(BonusDataReward rewardType, int amount) {
    if (amount <= 0) return {};
    HybridData& wallet = PlayerData().hybridData;
    switch (rewardType) {
        case BonusDataReward::Gold:
            Push(TrackingEvent::GoldIn(std::string(kGoldPosition), amount, "Free"));
            // The popup's coin flight brings the bar up to date.
            wallet.AddResource(ResourceType::Gold, amount, false);
            break;
        // Each unit adds 60 to the resource, so an amount of 15 adds 900.
        case BonusDataReward::UnlimitedLive: wallet.AddResource(ResourceType::UnlimitedLive, Times(amount, 60)); break;
        case BonusDataReward::Card:
            // Without the collection controller no cards are drawn and the list stays empty.
            if (const Ref<CollectionController> cards = Controllers::Get<CollectionController>())
                return cards->PrepareGetCardSessionDatas(amount, std::string(kCardSource));
            break;
        case BonusDataReward::Shovel: break;
        default:
            if (const std::optional<ResourceType> kind = ToResourceType(rewardType)) wallet.AddResource(*kind, amount);
            break;
    }
    return {};
}

bool LuckyWheelController::ShouldShowInfo() const {
    return !Record().hasSeenInfo;
}

void LuckyWheelController::MarkInfoSeen() {
    // Leaves early so that opening the info again causes no redraw or save.
    if (Record().hasSeenInfo) return;
    Record().hasSeenInfo = true;
    RaiseUpdateUi();
}

int LuckyWheelController::CurrentChestIndex() const {
    return Record().currentChestIndex;
}

int LuckyWheelController::CurrentChestExp() const {
    return Record().currentChestExp;
}

const LuckyWheelChest* LuckyWheelController::GetCurrentChest() {
    return WheelConfig().GetChestByIndex(CurrentChestIndex());
}

int LuckyWheelController::GetChestThreshold(int index) {
    const LuckyWheelChest* chest = WheelConfig().GetChestByIndex(index);
    return chest ? chest->expFull : 0;
}

// The last chest's mark is the length of the bar, which holds only while the chests stand in
// rising order of `expFull`.
int LuckyWheelController::GetMaxChestExp() {
    const std::vector<LuckyWheelChest>& chests = WheelConfig().chests;
    return chests.empty() ? 0 : chests.back().expFull;
}

float LuckyWheelController::GetChestBarFill() {
    const int most = GetMaxChestExp();
    // A bar without length shows as full, which also avoids dividing by zero.
    if (most < 1) return 1;
    // Both numbers become floats first, as whole-number division would give 0 until the bar is
    // full: 30 of 120 is 0.25.
    return std::clamp(static_cast<float>(CurrentChestExp()) / static_cast<float>(most), 0.0f, 1.0f);
}

// When the kind has no matching resource, `resourceType` is still set, to Gold, so the return
// value must be checked before it is used.
bool LuckyWheelController::TryGetResourceType(BonusDataReward rewardType, ResourceType& resourceType) {
    const std::optional<ResourceType> kind = ToResourceType(rewardType);
    resourceType = kind.value_or(ResourceType::Gold);
    return kind.has_value();
}

// ---- The testers' panel

LuckyWheelSpinResult LuckyWheelController::AddChestExpForCheat(int amount) {
    LuckyWheelSpinResult result;
    if (amount == 0) return result;
    AddChestExp(amount, &result);
    RaiseUpdateUi();
    return result;
}

void LuckyWheelController::CheatAddChestExp(int amount) {
    if (amount == 0) return;
    if (const Ref<PopupLuckyWheel> popup = GetPopupLuckyWheel(); popup && popup->IsShow()) {
        // While the popup is showing, the amount is handed to it and nothing is added here.
        popup->PlayCheatChestFlow(amount);
        return;
    }
    AddChestExp(amount, nullptr);
    RaiseUpdateUi();
}

void LuckyWheelController::CheatAddEnergy(int amount) {
    Record().energy = std::max(0, Record().energy + amount);
    RaiseUpdateUi();
}

// The forced slot holds for every following spin until an index outside the wheel, such as -1,
// clears it.
void LuckyWheelController::CheatForceSlot(int index) {
    if (index >= 0 && index < static_cast<int>(WheelConfig().spinOptions.size())) {
        cheatForcedOptionIndex = index;
        base::LogInfo("[LuckyWheel] Cheat: forcing spin slot {}", index);
    } else {
        cheatForcedOptionIndex = -1;
        base::LogInfo("[LuckyWheel] Cheat: forced slot cleared (weighted random)");
    }
}

void LuckyWheelController::CheatSetRemainingTime(double seconds) {
    const double left = std::max(0.0, seconds);
    // Moves the start so that start plus duration falls `left` from now: with 5 days and 60
    // seconds the start lies 4 days, 23 hours and 59 minutes back. With 0 the next check finds the
    // cycle lapsed.
    Record().cycleStartTicks = (Now().AddSeconds(left) - Duration()).ticks;
    base::LogInfo("[LuckyWheel] Cheat: remaining time set to {:g} s", left);
    RaiseUpdateUi();
}

}  // namespace Kavri
