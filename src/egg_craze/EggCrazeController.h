#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseController.h"
#include "egg_craze/EggCrazeConfig.h"
#include "egg_craze/EggCrazeSaveData.h"

namespace Kavri {

class DataController;
class PopupDoubleTickets;
class PopupGetTickets;
class PopupEarlyAccess;

/// The answer to a submit.
struct EggCrazePlacementResult {
    bool isSuccess = false;
    bool isMilestoneCompleted = false;
    bool isEventCompleted = false;
    int milestoneId = 0;
    int ticketSpent = 0;
    int remainingTicket = 0;
    int lockedEggCount = 0;
    std::optional<Reward> milestoneReward;
    /// Empty on success.
    std::string message;
};

/// What the screens show of the event.
struct EggCrazeUiState {
    bool isVisible = false;
    bool isFinishedEarly = false;
    int currentMilestoneId = 0;
    int totalMilestone = 1;
    int ticketCount = 0;
    float progress = 0;
    std::string statusText;
    std::optional<Reward> previewReward;
};

/// The timed egg-guessing event: its schedule, joining, the tickets that wins earn, the hidden answer of each
/// milestone, the submit rule and what a milestone pays. Its record is saved with the player's; the board, the popups
/// and the home button read everything from here.
class EggCrazeController : public BaseController {
public:
    static constexpr std::string_view kShortLinkCode = "/fnFJD";
    static constexpr std::string_view kEventPath = "/event/worldcup";
    static constexpr std::string_view kAppLink = "fizzora://event/worldcup";
    static constexpr int64_t DoubleTicketDuration = base::TimeSpan::kTicksPerHour;

    /// Reads the record and has every save write it.
    static void LoadRecord(DataController& data);
    static EggCrazeSaveData& Record();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    EggCrazeConfig& eggCrazeConfig();
    EggCrazeSaveData& eggCrazeSaveData() const { return Record(); }

    // ---- Schedule
    bool IsRemoteEnabled();
    bool IsFeatureUnlocked();
    base::DateTime GetEndTime();
    base::DateTime GetEffectiveCycleEndTime();
    bool IsRemoteEventAvailable();
    base::TimeSpan GetEventRemainingTime();
    bool IsInEventDuration();
    bool IsHomeIconVisible();
    bool IsCanShowTutInHome();
    bool HasNotification();
    /// All milestones done. It asks the board for its finished view and saves.
    bool IsFinishedEarly();
    std::string GetTimeRemainText();
    std::string GetTimeRemainTextWhenFinished();
    const EggCrazeMilestoneData* GetCurrentMilestone();
    std::optional<Reward> GetNextRewardPreview();
    EggCrazeUiState GetUiState();
    int GetTicketCount() const { return eggCrazeSaveData().ticketCount; }

    // ---- Joining
    void OnClickHomeEntryPoint();
    void OnPopupShown();
    void JoinEvent();
    static void HandleDeepLinkActivated(std::string_view url);
    /// Each time the home screen shows: a link for a player below the event's level shows the early-access popup.
    void HandleDeeplinkActive();
    static bool isActiveDeeplink;

    // ---- The game
    EggCrazePlacementResult SubmitPlacement(const std::vector<int>* slotByEggIndex);
    const std::vector<int>* GetAnswerForMilestone(const EggCrazeMilestoneData* milestone);
    int CountLockedEgg(int eggCount) const;
    bool CompleteMilestone(const EggCrazeMilestoneData* milestone, bool shouldTrack, int ticketUsed);
    void GrantMilestoneReward(const EggCrazeMilestoneData& milestone);
    void ActivateDoubleTicket();
    bool IsDoubleTicketActive();
    void ClearDoubleTicket();
    base::TimeSpan GetDoubleTicketRemainingTime();
    void ConvertRemainingTicketToCoin();
    void OnLevelWin();

    // ---- The testers' panel
    void SetTicketsForCheat(int count);
    void ResetForCheat();
    bool TryClaimCurrentMilestoneRewardForCheat(std::string& message);

    /// Raises the notice that the views refresh on, and saves.
    void RaiseUpdateUi();
    void ApplyRemoteConfig();
    void ApplyRemoteRewards();

    Ref<PopupDoubleTickets> popupDoubleTickets() const;
    Ref<PopupGetTickets> popupGetTickets() const;
    Ref<PopupEarlyAccess> popupEarlyAccess() const;

    /// The ticket count shown while eggs are placed.
    int runtimeTicket = 0;
    bool isGainedTicketThisSession = false;
    int gainedTicketThisSession = 0;

private:
    std::unique_ptr<EggCrazeConfig> m_Config;
    bool remoteConfigLoaded = false;
    bool isRemoteEnabled = false;
    base::DateTime remoteEndTime;
    /// What IsFinishedEarly last found, so that it asks for a save as the state turns rather than in every frame.
    bool wasPastEnd = false;
    bool wasFinishedEarly = false;
};

namespace EggCrazeRules {
/// A new hidden answer: the tutorial's fixed one for three eggs while it runs, else a shuffle; `pick(k)` is below k.
std::vector<int> BuildAnswer(int eggCount, bool isInTutorial, const std::function<size_t(size_t)>& pick);
/// The eggs and slots that the history records wrong for this milestone.
std::vector<std::pair<int, int>> WrongPairs(const EggCrazeSaveData& save, int milestoneId);
/// Every unlocked egg stands where the history says it was wrong.
bool IsPlacementAlreadyTried(const EggCrazeSaveData& save, int milestoneId, const std::vector<int>& placement);
/// "Finished" aside, the time left as the popup shows it.
std::string FormatRemaining(base::TimeSpan left);
}  // namespace EggCrazeRules

}  // namespace Kavri
