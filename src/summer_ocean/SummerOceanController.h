#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/framework/BaseController.h"
#include "summer_ocean/SummerOceanConfig.h"
#include "summer_ocean/SummerOceanSaveData.h"

namespace Kavri {

class DataController;

/// A stage whose end is being shown: it was paid and the record moved on with its last dig.
struct SummerOceanStageCompletionContext {
    SummerOceanStageDefinition completedStage;
    SummerOceanStageSaveData completedStageSave;
    std::optional<SummerOceanStageReward> reward;
    std::optional<SummerOceanStageDefinition> nextStage;
    int completedStageId = 0;
    int cardAmount = 0;
    /// Shows the cards drawn with the dig; none when no feature keeps cards.
    std::optional<std::function<void(Action)>> showCards;
    bool isEventCompleted = false;
};

/// The timed dig event: its schedule, who has joined, the shovels that wins earn, the stages and their digs, what a
/// stage pays and the order in which its end is shown. Its record, "SUMMER_OCEAN_SAVE_DATA", is saved with the
/// player's; the board and the popups read everything from here.
class SummerOceanController : public BaseController {
public:
    static constexpr std::string_view kShortLinkCode = "/3YWI0";
    static constexpr std::string_view kLinkCode = "386980";

    /// Reads the record and has every save write it.
    static void LoadRecord(DataController& data);
    static SummerOceanSaveData& Record();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    SummerOceanConfig& OceanConfig();
    SummerOceanSaveData& saveData() const { return Record(); }

    // ---- Schedule
    bool IsJoinedEvent() const;
    bool IsEventCompleted();
    bool IsFeatureUnlocked();
    bool IsRemoteEventAvailable();
    bool IsHomeIconVisible();
    bool HasNotification();
    bool ShouldAutoShowJoinPopup();
    base::TimeSpan GetRemainingTime();
    std::string GetEventRemainingTimeText();
    bool IsDoubleShovelActive();
    std::string GetDoubleShovelRemainingTime();
    const SummerOceanStageDefinition* GetCurrentStage();
    SummerOceanStageSaveData* GetCurrentStageSave();
    const AspectConfig* GetAspectConfigForSize(int size) const;
    /// The layouts of the screen's shape; none without any.
    const SummerOceanAspectConfig* chosenAspectConfig() const;

    // ---- Joining
    void OnClickHomeEntryPoint();
    void JoinEvent();
    void MarkJoinPopupShown();
    /// Each time the home screen shows: a link to the event for a player below its level shows the notice.
    void HandleDeeplinkActive();
    static void HandleDeepLinkActivated(std::string_view url);
    static bool isActiveDeeplink;

    // ---- Shovels
    void OnLevelWin();
    void ActivateDoubleShovel();

    // ---- The board
    bool OpenCell(int cellIndex);
    bool OpenCell(int cellIndex, int x, int y);
    bool CanInteractWithCell(int cellIndex);
    bool IsCellOpened(int cellIndex);
    bool IsCellOccupiedByShape(int cellIndex);
    bool IsCellMarkedWrong(int cellIndex);
    int GetBoardCell(int x, int y);
    void PrepareStageData(const SummerOceanStageDefinition& stage);
    void CompleteCurrentStageForCheat();

    // ---- A stage's end
    const SummerOceanStageCompletionContext* PendingCompletionContext() const { return pendingCompletionContext.get(); }
    const SummerOceanStageDefinition* GetRuntimeStage();
    SummerOceanStageSaveData* GetRuntimeStageSave();
    int GetShovelCountInStage(int index);
    std::shared_ptr<SummerOceanStageCompletionContext> CompleteCurrentStageData(const SummerOceanStageDefinition& stage,
                                                                                SummerOceanStageSaveData& stageSave);
    void GrantReward(const SummerOceanStageReward* reward);
    static int GetRewardAmount(const SummerOceanStageReward* reward, BonusDataReward rewardType);
    void CheckCompleteStage();
    void CompleteCurrentStage();
    void FinalizePendingStageCompletion();

    /// Raises the notice that the views refresh on, and saves.
    void RaiseUpdateUi();
    void ApplyRemoteConfig();
    /// The testers' panel: the record as a new player's.
    void ResetForCheat();

    bool isShowPopup = false;
    bool isGainedShovelThisSession = false;
    int gainedShovelThisSession = 0;
    bool isShowPopupAutoJoin = false;
    bool lastOpenViaIcon = false;

private:
    bool IsRemoteEnabled() const { return isRemoteEnabled; }
    void TryMarkPendingJoinPopupOnUnlockLevel();
    void PlayPendingStageCompletionAfterTick();
    void ContinueCompletion();
    void ShowRewardThenTransition(std::shared_ptr<SummerOceanStageCompletionContext> context);
    void EndCompletion(int stageId);
    base::DateTime EndTime() const;
    int DrawLayout(int count);

    std::unique_ptr<SummerOceanConfig> m_Config;
    bool remoteConfigLoaded = false;
    bool isRemoteEnabled = true;
    base::DateTime remoteEndTime;
    int m_ChosenAspect = -1;
    bool isCompletingCurrentStage = false;
    bool isPlayingPendingCompletionTick = false;
    std::shared_ptr<SummerOceanStageCompletionContext> pendingCompletionContext;
};

}  // namespace Kavri
