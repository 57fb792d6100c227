// The lucky wheel's authored values: its cycle, energy, bets, slots in wheel order, chest chain, pictures and sounds.
// assets/config/LuckyWheelConfig.json; the remote values are written into the controller's copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"
#include "engine/audio/AudioClip.h"

namespace Kavri {

/// One slot of the wheel. Amounts are per unit of bet.
struct LuckyWheelSpinOption {
    /// Each is a spin that plays out on the wheel.
    static constexpr int kMostSpins = 100;

    /// Sent to analytics.
    std::string id = "R1";
    /// 1-based number of the slot's picture in `slotIcons`.
    int icon = 1;
    int rate = 17;
    int expChest = 5;
    /// Energy returned per unit of bet.
    int bonusSpin = 0;
    /// The free-spin slot.
    bool isBonus = false;
    bool hasReward = true;
    BonusDataReward rewardType = BonusDataReward::Gold;
    int rewardAmount = 100;
    FIELDS(id, icon, rate, expChest, bonusSpin, isBonus, hasReward, rewardType, rewardAmount)
    AT_MOST({bonusSpin, kMostSpins}, {rewardAmount, kMostRewardAmount})
};

struct LuckyWheelReward {
    BonusDataReward rewardType = BonusDataReward::Gold;
    int amount = 1;
    FIELDS(rewardType, amount)
    AT_MOST({amount, kMostRewardAmount})
};

/// A chest on the one bar: `expFull` is a position on it, not an amount of its own.
struct LuckyWheelChest {
    std::string id = "Chest_01";
    int expFull = 50;
    std::vector<LuckyWheelReward> rewards;
    FIELDS(id, expFull, rewards)
    ABOVE_ZERO(expFull)
};

/// A row of the remote chest rewards; `mile` is the chest's number from 1.
struct LuckyWheelRemoteRewardData {
    int mile = 0;
    std::string reward_type;
    int quantity = 0;
    FIELDS(mile, reward_type, quantity)
    AT_MOST({quantity, kMostRewardAmount})
};

/// A row of the remote slot weights; `slot` counts from 1.
struct LuckyWheelRemoteRateData {
    int slot = 0;
    int rate = 0;
    FIELDS(slot, rate)
};

struct LuckyWheelAudioClips {
    engine::AudioClip spinning;
    engine::AudioClip spinEnd;
    FIELDS(spinning, spinEnd)
};

struct LuckyWheelConfig {
    static constexpr std::string_view kFile = "LuckyWheelConfig";

    std::string remoteEnableKey = "FZR_spin_enable";
    std::string remoteStartLevelKey = "FZR_level_start_spin";
    std::string remoteRewardKey = "FZR_reward_spin";
    std::string remoteSpinRateKey = "FZR_spin_rate";
    /// Below 1 counts as 1.
    int eventDurationDays = 5;
    int unlockAtLevel = 65;
    int freeEnergyPerDay = 1;
    int energyPerWin = 1;
    int startBonusEnergy = 1;
    int adSpinReward = 1;
    std::vector<int> betOptions{1, 2, 5, 10, 20};
    std::optional<LuckyWheelAudioClips> audioClips;
    std::vector<LuckyWheelSpinOption> spinOptions;
    std::vector<LuckyWheelChest> chests;
    /// The slots' pictures, by `icon` from 1.
    std::vector<std::string> slotIcons;
    /// What flies to the energy counter from the free-spin slot.
    std::string energyIcon;
    FIELDS(remoteEnableKey, remoteStartLevelKey, remoteRewardKey, remoteSpinRateKey, eventDurationDays, unlockAtLevel,
           freeEnergyPerDay, energyPerWin, startBonusEnergy, adSpinReward, betOptions, audioClips, spinOptions, chests,
           slotIcons, energyIcon)
    AT_MOST({eventDurationDays, kMostEventDays})
    ABOVE_ZERO(eventDurationDays)
    void Validate() const;

    /// The slots' weights, negatives as 0; held at the largest int, however large the remote weights.
    int TotalRate() const;
    const LuckyWheelChest* GetChestByIndex(int index) const;
    bool IsLastChestIndex(int index) const;
    static bool IsMaxBetForEnergy(int bet, int energy) { return bet > 0 && energy >= bet; }
    /// The wheel that serves when there are no slots or no chests.
    void FillFallback();
    void ApplyRemoteRewards(const std::vector<LuckyWheelRemoteRewardData>& rows);
    void ApplyRemoteRates(const std::vector<LuckyWheelRemoteRateData>& rows);
    /// Empty when out of range.
    std::string SlotIcon(int icon) const;
};

namespace LuckyWheelRewards {
/// A reward kind by name, as the remote rows spell it ("gold", "Unlimited Lives"); never by number.
std::optional<BonusDataReward> TryParseRewardType(std::string_view value);
}  // namespace LuckyWheelRewards

void RegisterLuckyWheelConfig();

}  // namespace Kavri
