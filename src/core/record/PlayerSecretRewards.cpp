// The record's rules for the piggy bank, offers, the streak ladder, the journey, the daily bonus and the gift box.
#include <fmt/format.h>

#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "engine/scene/World.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/journey/JourneyConfig.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/streak_ladder/StreakLadderConfig.h"

namespace Kavri {
namespace {

using base::DateTime;
using base::TimeSpan;
using SequenceHelper::AddOnce;
using SequenceHelper::Contains;

constexpr int kLastPiggyBankTier = 2;
constexpr int kFirstSaleLevel = 3;
constexpr int kFirstGiftBoxLevel = 3;
constexpr int kStreakLadderHours = 72;
constexpr int kMostAddTubesBeforeBlock = 4;
constexpr int kAdsToLiftAddTubeBlock = 2;

// Offers run for a day, then rest for a day.
constexpr TimeSpan kOfferOpen{TimeSpan::kTicksPerDay};
constexpr TimeSpan kOfferCycle{2 * TimeSpan::kTicksPerDay};

/// Never negative, whatever has been done to the clock.
TimeSpan WithinOfferCycle(TimeSpan span) {
    // The remainder in C++ keeps the sign of the dividend, so a cycle is added and the remainder
    // taken again. A span of -6 hours gives -6, then 42, and stays 42.
    return {(span.ticks % kOfferCycle.ticks + kOfferCycle.ticks) % kOfferCycle.ticks};
}

// The offer keeps coming back: 5 hours after the start it is open, at 30 hours it rests, and at 50
// hours the remainder is 2 and it is open again.
bool IsOfferOpen(DateTime firstStart) {
    return WithinOfferCycle(Time::Now() - firstStart) < kOfferOpen;
}

// Compares calendar days, not 24 hours: 23:59 yesterday is already before today at 00:00.
bool IsBeforeToday(DateTime time) {
    return time.Date() < Time::Now().Date();
}

// May be null, so callers test it before use.
const PiggyBankTier* CurrentPiggyBankTier() {
    return Pool::Get<GameConfig>().piggyBankConfig->GetCurrentTier();
}

}  // namespace

bool PlayerSecret::IsFisrtTimeShowPiggy() const {
    return level == Pool::Get<GameConfig>().piggyBankConfig->levelUnlock && !isShowedPiggyBankFirstTime;
}

void PlayerSecret::AddGoldToPiggyBank() {
    if (const PiggyBankTier* tier = CurrentPiggyBankTier()) {
        // The bank stops at the tier's last milestone, so that list must not be empty. With 95
        // held, 10 a level and a last milestone of 100, the bank holds 100.
        piggyBankGold = std::min(piggyBankGold + tier->goldPerLevel, tier->milestoneGolds.back());
    }
}

// Counts the milestones reached, including one met exactly: 100 gold against 50, 100 and 150 gives
// 2. Without a tier the answer is -1, which differs from 0 for none reached.
int PlayerSecret::PiggyBankMilestoneSurpassed() const {
    const PiggyBankTier* tier = CurrentPiggyBankTier();
    if (!tier) return -1;
    return static_cast<int>(
        std::ranges::count_if(tier->milestoneGolds, [this](int gold) { return piggyBankGold >= gold; }));
}

// Empties the bank and moves up a tier, staying at tier 2 once there. The shown marks and the
// count of returns home start again for the new filling.
void PlayerSecret::PurchasePiggyBank() {
    piggyBankGold = 0;
    piggyBankTier = std::min(piggyBankTier + 1, kLastPiggyBankTier);
    isDoneShowPiggyRequired1 = isDoneShowPiggyRequired2 = false;
    Pool::Get<GamePlayGroup>()->returnHomeCountToShowPiggyBank = 0;
}

// Only returns with a full bank count. The counter lives in GamePlayGroup and not in the record,
// which lets this be const.
void PlayerSecret::AddReturnHomeCountToShowPiggyBank() const {
    const PiggyBankTier* tier = CurrentPiggyBankTier();
    if (tier && piggyBankGold >= tier->milestoneGolds.back())
        ++Pool::Get<GamePlayGroup>()->returnHomeCountToShowPiggyBank;
}

void PlayerSecret::UnlockSpecialDeal() {
    // Only the first unlock sets the start; setting it again would shift the whole cycle of open
    // and rest days.
    if (!std::exchange(isUnlockedSpecialDeal, true)) timeStartUnlockSpecialDeal = Time::Now();
}

bool PlayerSecret::isDayOpenOffer() const {
    return IsOfferOpen(timeStartUnlockSpecialDeal);
}

bool PlayerSecret::isCanShowSpecialDeal() const {
    return isUnlockedSpecialDeal && !isBuySpecialDeal && isDayOpenOffer();
}

// Asking uses up the answer: the first call on a date stores it and returns true, and later calls
// that day return false. The exchange copies today, because it is const, so it is still whole for
// the comparison.
bool PlayerSecret::IsFirstOpenToday() {
    const std::string today = Time::Now().Format("yyyy-MM-dd");
    return std::exchange(lastDayOpenSpecial, today) != today;
}

void PlayerSecret::SetStartSaleFreeAdsBundle() {
    // The level is tested first, so a call below level 3 leaves isStartedSale unset and a later
    // call can still start the sale.
    if (level >= kFirstSaleLevel && !std::exchange(isStartedSale, true)) timeStartSaleFreeAdsBundle = Time::Now();
}

bool PlayerSecret::isTimeSaleFreeAdsBundle() const {
    return level >= kFirstSaleLevel && IsOfferOpen(timeStartSaleFreeAdsBundle);
}

int PlayerSecret::GetEndTimeSaleFreeAdsBundle(std::string& text) const {
    // Time to the end of an opening: 5 hours after the start, 24 less 5 leaves 19 hours, shown as
    // "19h 00m" and returned as 1140. On the rest day it wraps to the end of the next opening, so
    // 30 hours after the start gives 42 hours.
    const TimeSpan left = WithinOfferCycle(timeStartSaleFreeAdsBundle + kOfferOpen - Time::Now());
    const auto minutes = static_cast<int>(left.ticks / TimeSpan::kTicksPerMinute);
    text = fmt::format("{:02}h {:02}m", minutes / 60, minutes % 60);
    return minutes;
}

bool PlayerSecret::IsFinishBalloonStreak() const {
    return tickTimeEndStreakLadder <= Time::Now().ticks;
}

// Looks only at the level on which the streak now stands; rewards passed lower down are not
// considered.
bool PlayerSecret::IsHaveRewardNotCollect() const {
    return Contains(Pool::Get<GameConfig>().StreakLadderConfig->lstLevelHaveReward, countWinStreak) &&
           !isCollectedRewardStreak(countWinStreak);
}

void PlayerSecret::AddLevelStreakCollected(int streak) {
    AddOnce(lstRewardStreakConllected, streak);
}

bool PlayerSecret::isCollectedRewardStreak(int streak) const {
    return Contains(lstRewardStreakConllected, streak);
}

void PlayerSecret::ResetStreakLadderToHighestMilestone() {
    const std::vector<int>& milestones = Pool::Get<GameConfig>().StreakLadderConfig->lstLevelHaveReward;
    // Needs the milestones in ascending order. It finds the first one not below the streak, and
    // the one before it is the new streak: with 3, 5 and 10, a streak of 7 falls to 5, and 2 falls
    // to 0. A milestone equal to the streak counts as not passed.
    const auto notPassed = std::ranges::lower_bound(milestones, countWinStreak);
    countWinStreak = notPassed == milestones.begin() ? 0 : *std::prev(notPassed);
}

// Begins a new cycle of 72 hours. The collected list must be cleared with the streak, or the same
// milestones would still count as collected.
void PlayerSecret::ResetStreakLadder() {
    countWinStreak = 0;
    isNewWinstreak = true;
    ++countWinStreakCycle;
    lstRewardStreakConllected.clear();
    SettimeEndStreakLadder(Time::Now().AddHours(kStreakLadderHours));
}

std::vector<int> PlayerSecret::GetRewardNotCollectList() const {
    // This is a copy, so the erasing below leaves the configuration's list alone. What remains are
    // the levels reached and not yet collected.
    std::vector<int> due = Pool::Get<GameConfig>().JourneyConfig().ListLevelHasReward();
    std::erase_if(
        due, [this](int rewardLevel) { return rewardLevel > level || isCollectedJourneyRewardStreak(rewardLevel); });
    return due;
}

bool PlayerSecret::IsHaveJourneyRewardNotCollect() const {
    return !GetRewardNotCollectList().empty();
}

void PlayerSecret::AddLevelJourneyStreakCollected(int rewardLevel) {
    AddOnce(lstJourneyRewardStreakCollected, rewardLevel);
}

bool PlayerSecret::isCollectedJourneyRewardStreak(int rewardLevel) const {
    return Contains(lstJourneyRewardStreakCollected, rewardLevel);
}

// Makes the reward claimable again once the last claim lies on an earlier day. The shown mark has
// its own date, so a reward already shown today is not marked as unshown by a later check.
void PlayerSecret::ResetDailyCheck() {
    if (!Pool::Get<Game>().isHaveDailyReward || level < Pool::Get<GameConfig>().DailyRewardConfig->levelUnlock) return;
    if (!IsBeforeToday(lastRewardDate)) return;
    rewardClaimed = false;
    if (IsBeforeToday(lastRewardShowedDate)) isDailyRewardShowed = false;
}

// The reset must come first, or yesterday's claim would still hold rewardClaimed. The date is
// tested as well, so a last claim dated later than today, after the clock was put back, gives
// nothing.
bool PlayerSecret::IsDailyRewardAvailable() {
    ResetDailyCheck();
    return !rewardClaimed && IsBeforeToday(lastRewardDate);
}

void PlayerSecret::ClaimDailyReward() {
    lastRewardDate = Time::Now().Date();
    rewardClaimed = true;
    ++countClaimDailyReward;
}

// The comparison with levelUnlockGiftBox is strict: if that is 3, level 3 is not enough and level
// 4 is.
bool PlayerSecret::IsGiftBoxUnlocked() const {
    return Pool::Get<Game>().isHaveGiftBox && level >= kFirstGiftBoxLevel && level > levelUnlockGiftBox;
}

bool PlayerSecret::IsGiftBoxFull() const {
    return giftBoxPoints >= Pool::Get<GameConfig>().GiftBoxConfig->GetPointsRequired(giftBoxLevel);
}

// A full box refuses the point, so points do not run past what the box needs. SAVE_DATA is raised
// only when a point was added.
bool PlayerSecret::TryAddGiftBoxPoint() {
    if (!IsGiftBoxUnlocked() || IsGiftBoxFull()) return false;
    ++giftBoxPoints;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return true;
}

// Does not test whether the box is full, so the caller asks IsGiftBoxFull first. After the level
// goes up, that question is answered from the next box's requirement.
void PlayerSecret::ClaimGiftBox() {
    giftBoxPoints = 0;
    ++giftBoxLevel;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PlayerSecret::TrackGiftBoxGoldReceived(int amount) {
    totalGoldFromGiftBox += amount;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Sets the block from the fifth tube upwards and never lifts it; dropping back to four changes
// nothing. Each call above the limit also restarts the count of ads.
void PlayerSecret::UpdateAddTubeBlockState() {
    if (hybridData.Peek(ResourceType::AddTube) <= kMostAddTubesBeforeBlock) return;
    isAddTubeBlocked = true;
    countRAAfterAddTubeDepleted = 0;
}

void PlayerSecret::OnRAWatchedForAddTubeUnblock() {
    // Ads count only once the block is set and the tubes are used up.
    if (!isAddTubeBlocked || hybridData.Peek(ResourceType::AddTube) > 0) return;
    // The first ad brings the count to 1 and is saved; the second brings it to 2, lifts the block
    // and clears the count for the next one.
    if (++countRAAfterAddTubeDepleted >= kAdsToLiftAddTubeBlock) {
        isAddTubeBlocked = false;
        countRAAfterAddTubeDepleted = 0;
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Kavri
