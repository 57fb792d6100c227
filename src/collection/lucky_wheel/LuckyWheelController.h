#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "collection/CollectionSaveData.h"
#include "collection/lucky_wheel/LuckyWheelConfig.h"
#include "collection/lucky_wheel/LuckyWheelSaveData.h"
#include "core/framework/BaseController.h"

namespace Kavri {

class DataController;
class PopupLuckyWheel;

/// One chest paid by a gain of EXP.
struct LuckyWheelChestCompletion {
    LuckyWheelChest chest;
    int chestIndex = 0;
    std::vector<LuckyWheelReward> rewards;
    /// The chest's cards, drawn as it was paid.
    std::vector<OpenCardSessionData> cardSessionDatas;
};

/// What one spin settled; the popup only shows it.
struct LuckyWheelSpinResult {
    LuckyWheelSpinOption option;
    int optionIndex = 0;
    int bet = 0;
    int expGained = 0;
    int bonusSpinGained = 0;
    bool hasReward = false;
    BonusDataReward rewardType = BonusDataReward::Gold;
    int rewardAmount = 0;
    std::vector<OpenCardSessionData> rewardCardSessions;
    std::vector<LuckyWheelChestCompletion> completedChests;
    bool isEventFinished = false;
};

/// The lucky wheel, a five-day cycle on the local calendar: energy from wins, days, the start and ads is bet on a
/// weighted wheel whose EXP fills one bar with a chain of chests. Every spin and chest is paid and saved here before
/// anything shows it. Its record, "LUCKY_WHEEL_SAVE_DATA", is saved with the player's.
class LuckyWheelController : public BaseController {
public:
    /// Reads the record and has every save write it.
    static void LoadRecord(DataController& data);
    static LuckyWheelSaveData& Record();

    bool IsActive() const override { return true; }
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    LuckyWheelConfig& WheelConfig();
    Ref<PopupLuckyWheel> GetPopupLuckyWheel() const;

    // ---- The cycle
    bool IsFeatureUnlocked();
    void EnsureCycleFresh();
    base::TimeSpan GetRemainingTime();
    std::string GetEventRemainingTimeText();
    bool IsEventTimeActive();
    bool IsHomeIconVisible();
    bool HasNotification();
    bool IsEventCompleted() const;
    bool IsStartedEvent() const;

    // ---- Showing by itself at home
    bool ShouldAutoShowStartPopup();
    bool ShouldAutoShowOnNewDay();
    void MarkAutoShown();
    void ConsumeAutoShowOnNewDay();
    void NotifyOpenedViaHomeIcon() { lastOpenViaIcon = true; }
    void OnClickHomeEntryPoint();

    // ---- Energy
    void StartEvent();
    void TryGrantDailyFreeEnergy();
    void GrantAdSpin();
    int Energy() const;
    int AdSpinReward();
    const std::vector<int>& BetOptions();
    int GetMaxAffordableBet();
    bool IsOutOfSpins();
    bool CanSpin(int bet);

    // ---- Spins and chests
    std::optional<LuckyWheelSpinResult> Spin(int bet);
    bool ShouldShowInfo() const;
    void MarkInfoSeen();
    int CurrentChestIndex() const;
    int CurrentChestExp() const;
    const LuckyWheelChest* GetCurrentChest();
    int GetChestThreshold(int index);
    bool IsChestClaimed(int index) const { return index < CurrentChestIndex(); }
    int GetMaxChestExp();
    float GetChestBarFill();
    static bool TryGetResourceType(BonusDataReward rewardType, ResourceType& resourceType);

    // ---- The testers' panel
    LuckyWheelSpinResult AddChestExpForCheat(int amount);
    void CheatAddChestExp(int amount);
    void CheatAddEnergy(int amount);
    void CheatForceSlot(int index);
    void CheatSetRemainingTime(double seconds);

    /// Raises the notice that the views refresh on, and saves.
    void RaiseUpdateUi();
    void ApplyRemoteConfig();

    bool lastOpenViaIcon = false;

private:
    void OnLevelWin();
    int RollOptionIndex();
    void AddChestExp(int exp, LuckyWheelSpinResult* result);
    LuckyWheelChestCompletion GrantChestRewards(const LuckyWheelChest& chest, int index);
    std::vector<OpenCardSessionData> GrantRewardEntry(BonusDataReward rewardType, int amount);
    base::TimeSpan Duration();

    std::unique_ptr<LuckyWheelConfig> config;
    bool isRemoteEnabled = true;
    int cheatForcedOptionIndex = -1;
    bool autoShownThisSession = false;
    /// A new cycle redraws the wheel's popup and icon, which ask for the time left and so check the cycle again.
    bool m_IsRenewing = false;
};

}  // namespace Kavri
