/*
 * Runs a timed event in which level wins earn tickets, tickets pay for guesses at a hidden egg
 * order, and each solved order grants a milestone's reward. The plain rules at the top depend only
 * on their arguments; the controller methods work on one saved record, fetched from the pool, and
 * on a private copy of the config. LoadRecord must come before anything that reads the record, and
 * ApplyRemoteConfig fills the cached switch and end time that the schedule checks rely on. Showing
 * the popup joins the event, level wins then add tickets, and SubmitPlacement spends them until
 * CompleteMilestone moves the index on. Most changes end in RaiseUpdateUi, which both refreshes
 * the views and asks for a save.
 */
#include "egg_craze/EggCrazeController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/framework/EventList.h"
#include "core/framework/Observer.h"
#include "core/persistence/DataController.h"
#include "core/persistence/IDataService.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/RandomHelper.h"
#include "egg_craze/EggCrazeEvents.h"
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/EggCrazeTracking.h"
#include "egg_craze/PopupEggCraze.h"
#include "engine/scene/World.h"
#include "home/main/ScreenMain.h"
#include "platform/Device.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace Events = EventList::EggCraze;

// Set when a matching link arrives and cleared by HandleDeeplinkActive, so a link received at
// launch can wait until the home screen is able to act on it.
bool EggCrazeController::isActiveDeeplink = false;

namespace {

base::DateTime Now() {
    return Time::Now();
}

ServicesController* TheServices() {
    return IDataExt::Services().Get();
}

// Null when there are no services. Callers then use the authored values, so the event also works
// without remote data.
IDataService* Remote() {
    return TheServices() ? TheServices()->DataRemote() : nullptr;
}

void Push(const TrackingEvent::AnalyticEvent& event) {
    // Without services the event is dropped, not queued.
    if (ServicesController* services = TheServices()) services->PushEvent(event);
}

// Null while the popup can't be found, so callers test it before touching the board.
Ref<EggCrazeGamePlayGroup> TheBoard() {
    const Ref<PopupEggCraze> popup = Screen<PopupEggCraze>();
    return popup ? popup->gamePlayGroup : Ref<EggCrazeGamePlayGroup>();
}

/// The tutorial's answer: egg 0 in slot 0, egg 1 in slot 2, egg 2 in slot 1.
const std::vector<int> kTutorialAnswer{0, 2, 1};

}  // namespace

// ---- Plain rules

std::vector<int> EggCrazeRules::BuildAnswer(int eggCount, bool isInTutorial,
                                            const std::function<size_t(size_t)>& pick) {
    // The fixed answer fits the three eggs of the guided milestone only; any other count is shuffled.
    if (isInTutorial && eggCount == static_cast<int>(kTutorialAnswer.size())) return kTutorialAnswer;
    // A negative count is raised to 0 first, because casting it to size_t would ask for an
    // enormous vector.
    std::vector<int> answer(static_cast<size_t>(std::max(0, eggCount)));
    for (int i = 0; i < eggCount; ++i) answer[static_cast<size_t>(i)] = i;
    // Shuffles from the back: pick(k) must give an index from 0 to k - 1, or the swap leaves the
    // vector. For 4 eggs with picks 1, 0, 1, the list 0 1 2 3 becomes 0 3 2 1, then 2 3 0 1, and
    // stays so; egg 0 belongs in slot 2. Swapping keeps each slot used exactly once.
    for (int k = eggCount; k >= 2; --k)
        std::swap(answer[static_cast<size_t>(k - 1)], answer[pick(static_cast<size_t>(k))]);
    return answer;
}

std::vector<std::pair<int, int>> EggCrazeRules::WrongPairs(const EggCrazeSaveData& save, int milestoneId) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& text : save.wrongPlacementHistory) {
        // Entries that can't be read are skipped, as are those of other milestones. The same pair
        // may appear more than once, which does no harm to a membership test.
        const std::optional<EggCrazeWrongEntry> entry = EggCrazeHistory::TryParseWrongHistory(text);
        if (entry && entry->milestone == milestoneId) pairs.emplace_back(entry->egg, entry->slot);
    }
    return pairs;
}

// True when each unlocked egg sits in a slot already recorded as wrong for it, even if those
// mistakes come from different attempts. With egg 2 locked and the pairs (0, 1) and (1, 0) on
// record, the placement 1 0 2 counts as tried. One unlocked egg in a slot not yet ruled out makes
// it worth trying.
bool EggCrazeRules::IsPlacementAlreadyTried(const EggCrazeSaveData& save, int milestoneId,
                                            const std::vector<int>& placement) {
    const std::vector<std::pair<int, int>> pairs = WrongPairs(save, milestoneId);
    if (pairs.empty()) return false;
    for (int egg = 0; egg < static_cast<int>(placement.size()); ++egg) {
        if (save.IsMilestoneEggLocked(egg)) continue;
        const int slot = placement[static_cast<size_t>(egg)];
        // A negative slot means the egg has no place yet, so the placement is incomplete and can't
        // count as tried.
        if (slot < 0 || std::ranges::find(pairs, std::pair{egg, slot}) == pairs.end()) return false;
    }
    return true;
}

// Shows the two largest useful units: 29 hours give "1d 5h", 90 minutes "1h 30m", and 65 seconds
// "01m 05s". Days are tested first because Hours() is only the part left over after whole days.
// Zero and negative spans share one text, so callers may pass an end that has gone by.
std::string EggCrazeRules::FormatRemaining(base::TimeSpan left) {
    if (left.ticks <= 0) return "00m 00s";
    if (left.Days() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.TotalHours() >= 1) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    return fmt::format("{:02}m {:02}s", left.Minutes(), left.Seconds());
}

// ---- The record

void EggCrazeController::LoadRecord(DataController& data) {
    const std::shared_ptr<EggCrazeSaveData> record = data.LoadData<EggCrazeSaveData>(EggCrazeSaveData::SaveDataKey);
    // The record is initialised before it is shared. The pool and the autosave then hold the same
    // object, so changes made through Record() are the ones that get saved.
    record->Init();
    Pool::Set(record);
    data.SetAutoSaveObject(EggCrazeSaveData::SaveDataKey, record);
}

EggCrazeSaveData& EggCrazeController::Record() {
    return Pool::Get<EggCrazeSaveData>();
}

EggCrazeConfig& EggCrazeController::eggCrazeConfig() {
    if (!m_Config) {
        // The remote rewards change this copy only.
        m_Config = std::make_unique<EggCrazeConfig>(Authored<EggCrazeConfig>(EggCrazeConfig::kFile));
    }
    // Runs at each access, so a config whose milestones or icon rules were left out is filled
    // before a caller reads it.
    m_Config->EnsureDefaultData();
    return *m_Config;
}

void EggCrazeController::BehaviourAwake() {
    eggCrazeConfig();
    // The link that started the game is only marked here; the popup it leads to opens later,
    // through HandleDeeplinkActive.
    const std::string& launchLink = platform::TheDevice().options.launchLink;
    if (!launchLink.empty()) HandleDeepLinkActivated(launchLink);
}

void EggCrazeController::BehaviourStart() {
    // Applies whatever remote values exist at this point. They are applied again when
    // REMOTE_CONFIG_LOADED arrives, so this step must stay repeatable.
    ApplyRemoteConfig();
    // A second count beside the saved one. Wins add to both, while SubmitPlacement lowers only the
    // saved count, so the two may differ during play.
    runtimeTicket = eggCrazeSaveData().ticketCount;
    // Its entries on the testers' panel come through EggCrazeFeature::AddCheatCodes.
}

void EggCrazeController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        OnLevelWin();
    } else if (gameEvent == EventList::Service::REMOTE_CONFIG_LOADED) {
        // The new values must be in place before the views are told, or they would redraw with the
        // old schedule.
        ApplyRemoteConfig();
        RaiseUpdateUi();
    } else if (gameEvent == Events::GET_DOUBLE_TICKETS) {
        ActivateDoubleTicket();
    }
}

void EggCrazeController::RaiseUpdateUi() {
    Observer::Notify(Events::UPDATE_UI);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// ---- Schedule

bool EggCrazeController::IsRemoteEnabled() {
    const EggCrazeConfig& config = eggCrazeConfig();
    IDataService* remote = Remote();
    // A missing service or key counts as enabled.
    const bool enabled = remote ? remote->GetBool(config.remoteEnableKey, true) : true;
    base::LogWarning("Remote Config: {} - {}", config.remoteEnableKey, enabled);
    // The remote switch alone isn't enough: the game's own flag must be on as well.
    return enabled && Game().isHaveEventWorldCup;
}

bool EggCrazeController::IsFeatureUnlocked() {
    const EggCrazeConfig& config = eggCrazeConfig();
    IDataService* remote = Remote();
    // With the default of 22 the event opens at level 23. A remote start level replaces the whole
    // sum, and is itself the first open level.
    const int fallback = config.unlockAfterWinLevel + 1;
    const int start = remote ? remote->GetInt(config.remoteStartLevelKey, fallback) : fallback;
    // A remote value of 0 or less is treated as level 1.
    return PlayerData().level >= std::max(1, start);
}

base::DateTime EggCrazeController::GetEndTime() {
    const EggCrazeConfig& config = eggCrazeConfig();
    const base::DateTime fallback = config.GetFallbackEndTime();
    // Day first, zero-padded, to serve as the default for the remote text; it then passes through
    // the same parser as a remote date.
    const std::string fallbackText =
        fmt::format("{:02}/{:02}/{:04}", fallback.Day(), fallback.Month(), fallback.Year());
    IDataService* remote = Remote();
    const std::string text = remote ? remote->GetString(config.remoteEndDateKey, fallbackText) : fallbackText;
    base::LogWarning("Remote Config: {} - {}", config.remoteEndDateKey, text);
    // Text that can't be parsed falls back to the midnight after the fallback day, so a fallback
    // on the 12th ends at 00:00 on the 13th and the whole 12th is playable.
    return config.TryParseRemoteEndTime(text).value_or(fallback.Date().AddDays(1));
}

base::DateTime EggCrazeController::GetEffectiveCycleEndTime() {
    // remoteEndTime means nothing until ApplyRemoteConfig has run, so the authored end stands in
    // before that.
    return remoteConfigLoaded ? remoteEndTime : eggCrazeConfig().GetFallbackEndTime().Date().AddDays(1);
}

bool EggCrazeController::IsRemoteEventAvailable() {
    // Uses the switch cached by ApplyRemoteConfig, unlike IsRemoteEnabled, which asks the service
    // and writes a log line at each call. The end moment itself still counts as available.
    return isRemoteEnabled && Now() <= GetEffectiveCycleEndTime();
}

base::TimeSpan EggCrazeController::GetEventRemainingTime() {
    if (!IsRemoteEventAvailable()) return {};
    const base::TimeSpan left = GetEffectiveCycleEndTime() - Now();
    // The clock is read again after the availability check, so the end may pass in between; the
    // result is kept from going below zero.
    return left.ticks > 0 ? left : base::TimeSpan{};
}

bool EggCrazeController::IsInEventDuration() {
    // JoinEvent sets eventStartTicks, so this is false for a player who hasn't joined, even while
    // the event is open.
    return IsRemoteEventAvailable() && eggCrazeSaveData().eventStartTicks >= 1 && Now() <= GetEffectiveCycleEndTime();
}

bool EggCrazeController::IsHomeIconVisible() {
    // The last condition hides the icon for a record marked as joined but without a start time,
    // since the end time has already been checked. Clicks, the popup's joining step and ticket
    // gains all depend on this result.
    return IsRemoteEventAvailable() && IsFeatureUnlocked() &&
           !(eggCrazeSaveData().hasJoinedEvent && !IsInEventDuration());
}

bool EggCrazeController::IsCanShowTutInHome() {
    return IsHomeIconVisible() && !eggCrazeSaveData().hasJoinedEvent && eggCrazeSaveData().tutorialShownStep == 0;
}

bool EggCrazeController::HasNotification() {
    // Shows until the player first taps the icon or opens the popup, and afterwards whenever
    // tickets are left to spend.
    return IsHomeIconVisible() && (!eggCrazeSaveData().hasTappedHomeIcon || eggCrazeSaveData().ticketCount > 0);
}

// More than a query: it may ask for a save and switch the board's display. wasPastEnd and
// wasFinishedEarly hold the last call's results, so that only a change from false to true asks for
// a save.
bool EggCrazeController::IsFinishedEarly() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    // An event never started can't be finished. The remembered flags are left as they were.
    if (save.eventStartTicks == 0) return false;
    // Called in every frame by the popup's time and the home button's label. A save is asked for as the event's end
    // passes and as its last milestone is found done, not again in each frame after: that would write every record
    // anew in every frame, and the store once a second for the time played.
    const bool isPastEnd = Now() > GetEffectiveCycleEndTime();
    if (isPastEnd && !wasPastEnd) EventController::RaiseEvent(EventList::SAVE_DATA);
    wasPastEnd = isPastEnd;
    const bool isFinished = save.IsEventCompleted(&eggCrazeConfig());
    if (isFinished) {
        // Repeated at each call while finished, so a board that appears later is switched too.
        if (const Ref<EggCrazeGamePlayGroup> board = TheBoard()) board->HideUI(false);
        if (!wasFinishedEarly) EventController::RaiseEvent(EventList::SAVE_DATA);
    }
    wasFinishedEarly = isFinished;
    return isFinished;
}

std::string EggCrazeController::GetTimeRemainText() {
    if (IsFinishedEarly()) return "Finished";
    // An event that closed with milestones still undone reads "00m 00s" here, not "Finished".
    return EggCrazeRules::FormatRemaining(GetEventRemainingTime());
}

std::string EggCrazeController::GetTimeRemainTextWhenFinished() {
    // Goes straight to the end time, without the availability check, so a finished player can
    // still see when the event closes.
    return EggCrazeRules::FormatRemaining(GetEffectiveCycleEndTime() - Now());
}

const EggCrazeMilestoneData* EggCrazeController::GetCurrentMilestone() {
    const EggCrazeConfig& config = eggCrazeConfig();
    const int index = eggCrazeSaveData().currentMilestoneIndex;
    // Null means that no milestone is left. This check must come first, because
    // GetMilestoneByIndex answers with the last milestone for an index past the end, and play
    // would go on there forever. The pointer leads into the config's list, so don't keep it across
    // a change to that list.
    if (index < 0 || index >= config.MilestoneCount()) return nullptr;
    return config.GetMilestoneByIndex(index);
}

std::optional<Reward> EggCrazeController::GetNextRewardPreview() {
    const EggCrazeMilestoneData* milestone = GetCurrentMilestone();
    return milestone ? std::optional<Reward>(milestone->reward) : std::nullopt;
}

EggCrazeUiState EggCrazeController::GetUiState() {
    EggCrazeUiState state;
    state.isVisible = IsHomeIconVisible();
    state.isFinishedEarly = IsFinishedEarly();
    // At least 1, as it is the divisor of the progress below.
    const int total = std::max(1, eggCrazeConfig().MilestoneCount());
    // An index equal to the total is valid and means all done. With 10 milestones, index 4 gives a
    // progress of 0.4 and index 10 gives 1.
    const int index = std::clamp(eggCrazeSaveData().currentMilestoneIndex, 0, total);
    const EggCrazeMilestoneData* milestone = GetCurrentMilestone();
    // Once all milestones are done there is no current one, so the total is shown in place of an
    // id.
    state.currentMilestoneId = milestone ? milestone->milestoneId : total;
    state.totalMilestone = total;
    state.ticketCount = eggCrazeSaveData().ticketCount;
    state.progress = static_cast<float>(index) / static_cast<float>(total);
    state.statusText = state.isFinishedEarly ? "Finished" : GetTimeRemainText();
    state.previewReward = GetNextRewardPreview();
    return state;
}

// ---- Joining

void EggCrazeController::OnClickHomeEntryPoint() {
    if (!IsHomeIconVisible()) return;
    Push(TrackingEvent::ClickButton("zaruze_dizez"));
    eggCrazeSaveData().hasTappedHomeIcon = true;
    RaiseUpdateUi();
}

void EggCrazeController::OnPopupShown() {
    if (!IsHomeIconVisible()) return;
    eggCrazeSaveData().hasTappedHomeIcon = true;
    // Joining happens at the first showing of the popup. Level wins before that earn no tickets.
    if (!eggCrazeSaveData().hasJoinedEvent) JoinEvent();
    RaiseUpdateUi();
}

// Doesn't check the schedule itself; OnPopupShown does so before calling it.
void EggCrazeController::JoinEvent() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    save.hasJoinedEvent = true;
    // The ticket rules count wins from the moment of joining, so the count starts again at 0.
    save.winCountSinceJoin = 0;
    save.joinedTicks = Now().ticks;
    // A start time of at least 1 is what opens IsInEventDuration, and with it SubmitPlacement.
    save.eventStartTicks = Now().ticks;
    Push(TrackingEvent::JoinEggCraze());
    Observer::Notify(Events::JOIN_EVENT);
}

void EggCrazeController::HandleDeepLinkActivated(std::string_view url) {
    base::LogInfo("Deep link activated: {}", url);
    if (url.empty()) return;
    const std::string& host = Authored<EggCrazeConfig>(EggCrazeConfig::kFile).shortLinkHost;
    // With no host configured the short-link test is skipped, because the bare code or path would
    // otherwise match links on any host.
    const bool isShortLink = !host.empty() && (url.find(host + std::string(kShortLinkCode)) != std::string_view::npos ||
                                               url.find(host + std::string(kEventPath)) != std::string_view::npos);
    if (isShortLink || url.find(kAppLink) != std::string_view::npos) isActiveDeeplink = true;
}

void EggCrazeController::HandleDeeplinkActive() {
    // While the switch is off the mark is kept, so a later call can still act on the link. Players
    // who have already reached the event's level don't need early access.
    if (IsFeatureUnlocked() || !isActiveDeeplink || !IsRemoteEnabled()) return;
    // Spent before the popup is shown, so one link opens it at most once.
    isActiveDeeplink = false;
    const Ref<PopupEarlyAccess> popup = popupEarlyAccess();
    if (!popup) return;
    // Home is told before the popup opens, so that its own automatic popups already wait for this
    // one.
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->DelayHomeAutoPopupUntilEarlyAccessClosed(popup);
    popup->Show();
}

Ref<PopupDoubleTickets> EggCrazeController::popupDoubleTickets() const {
    return Screen<PopupDoubleTickets>();
}

Ref<PopupGetTickets> EggCrazeController::popupGetTickets() const {
    return Screen<PopupGetTickets>();
}

Ref<PopupEarlyAccess> EggCrazeController::popupEarlyAccess() const {
    return Screen<PopupEarlyAccess>();
}

// ---- Tickets

void EggCrazeController::OnLevelWin() {
    if (!IsHomeIconVisible()) return;
    EggCrazeSaveData& save = eggCrazeSaveData();
    if (save.hasJoinedEvent) {
        // Raised before the lookup, because the ticket rules number wins from 1 and pay nothing
        // for win 0.
        ++save.winCountSinceJoin;
        // A win worth 3 tickets pays 6 while doubling is active. Asking about doubling may also
        // end it, which raises its own update and save.
        const int tickets = eggCrazeConfig().GetTicketPerWin(save.winCountSinceJoin) * (IsDoubleTicketActive() ? 2 : 1);
        save.ticketCount += tickets;
        runtimeTicket += tickets;
        gainedTicketThisSession += tickets;
        isGainedTicketThisSession = true;
    }
    RaiseUpdateUi();
}

void EggCrazeController::ActivateDoubleTicket() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    save.canGainDoubleTicket = true;
    // Counted from now, so a second activation restarts the period and doesn't add to the time
    // left.
    save.doubleTicketEndTicks = Now().ticks + DoubleTicketDuration;
    RaiseUpdateUi();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Not a pure query: when the period is over, it clears the saved state and notifies the views.
bool EggCrazeController::IsDoubleTicketActive() {
    const EggCrazeSaveData& save = eggCrazeSaveData();
    if (save.canGainDoubleTicket && Now().ticks < save.doubleTicketEndTicks) return true;
    ClearDoubleTicket();
    return false;
}

void EggCrazeController::ClearDoubleTicket() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    // Returns quietly when there is nothing to clear. Without this, each check of an inactive
    // doubling would raise an update, and a view that checks again while updating would recurse
    // without end.
    if (!save.canGainDoubleTicket && save.doubleTicketEndTicks < 1) return;
    // Both fields are reset before the events go out, so listeners that ask again already see
    // doubling as off.
    save.canGainDoubleTicket = false;
    save.doubleTicketEndTicks = 0;
    RaiseUpdateUi();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

base::TimeSpan EggCrazeController::GetDoubleTicketRemainingTime() {
    if (!IsDoubleTicketActive()) return {};
    // The clock has moved on since the check above, so the difference is held at 0 or more.
    return base::TimeSpan{std::max<int64_t>(0, eggCrazeSaveData().doubleTicketEndTicks - Now().ticks)};
}

void EggCrazeController::ConvertRemainingTicketToCoin() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    if (save.ticketCount < 1) return;
    // Pays one Gold for each ticket. The grant must read the count before it is set to 0, and the
    // zero makes a repeated call pay nothing.
    EggCrazeRewardHelper::Grant(Reward{save.ticketCount, BonusDataReward::Gold});
    save.ticketCount = 0;
    runtimeTicket = 0;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// ---- The game

const std::vector<int>* EggCrazeController::GetAnswerForMilestone(const EggCrazeMilestoneData* milestone) {
    if (!milestone || milestone->eggCount <= 0) return nullptr;
    EggCrazeSaveData& save = eggCrazeSaveData();
    // An answer cached for another count of eggs (a changed table, or a debug claim during the tutorial) is rebuilt.
    if (save.cachedMilestoneAnswer && save.cachedAnswerMilestoneId == milestone->milestoneId &&
        static_cast<int>(save.cachedMilestoneAnswer->size()) == milestone->eggCount)
        return &*save.cachedMilestoneAnswer;
    // Kept in the saved record so that the answer stays the same from one attempt to the next. A
    // new shuffle between attempts would contradict the eggs already locked and the wrong slots
    // already recorded. The returned pointer leads into that record and ends with the cached
    // answer.
    save.cachedMilestoneAnswer = EggCrazeRules::BuildAnswer(milestone->eggCount, save.isInTutorial(),
                                                            [](size_t k) { return RandomHelper::Index(k); });
    save.cachedAnswerMilestoneId = milestone->milestoneId;
    return &*save.cachedMilestoneAnswer;
}

// Looks only at the first eggCount eggs, so locks beyond the current milestone's size don't count.
int EggCrazeController::CountLockedEgg(int eggCount) const {
    int locked = 0;
    for (int i = 0; i < eggCount; ++i) locked += eggCrazeSaveData().IsMilestoneEggLocked(i) ? 1 : 0;
    return locked;
}

EggCrazePlacementResult EggCrazeController::SubmitPlacement(const std::vector<int>* slotByEggIndex) {
    EggCrazeSaveData& save = eggCrazeSaveData();
    EggCrazePlacementResult result;
    // Filled in first, so that refusals also report the ticket balance. Each refusal below returns
    // before a ticket is spent or an attempt counted.
    result.remainingTicket = save.ticketCount;
    if (!save.hasJoinedEvent) {
        result.message = "Join event first.";
        return result;
    }
    if (!IsInEventDuration()) {
        result.message = "Event expired.";
        return result;
    }
    const EggCrazeMilestoneData* milestone = GetCurrentMilestone();
    if (!milestone) {
        // Counts as a success at no cost, as there is nothing left to guess.
        result.isSuccess = true;
        result.isEventCompleted = true;
        result.message = "All milestones completed.";
        return result;
    }
    const int eggCount = milestone->eggCount;
    // A longer list is accepted; only its first eggCount entries are read.
    if (!slotByEggIndex || static_cast<int>(slotByEggIndex->size()) < eggCount) {
        result.message = "Invalid placement data.";
        return result;
    }
    const std::vector<int> answer = *GetAnswerForMilestone(milestone);
    const int unlocked = eggCount - CountLockedEgg(eggCount);
    // One ticket for each egg still unlocked: with 5 eggs and 2 locked, an attempt costs 3. If all
    // are locked already, the full 5 are charged, so an attempt is not free.
    const int cost = unlocked == 0 ? eggCount : unlocked;
    if (save.ticketCount < cost) {
        result.message = "Not enough ticket.";
        return result;
    }
    save.ticketCount -= cost;
    save.ticketSpentInCurrentMilestone += cost;
    save.totalTicketSpent += cost;
    // Raised before the history is written and before the guarantee is tested, so the first
    // attempt is number 1 in both.
    ++save.attemptsInCurrentMilestone;
    // A negative wall id is stored as wall 0.
    const int wall = std::max(0, save.currentTableSpawnId);
    for (int i = 0; i < eggCount; ++i) {
        // Locked eggs are neither checked nor recorded again, so the slot given for them has no
        // effect.
        if (save.IsMilestoneEggLocked(i)) continue;
        const int slot = (*slotByEggIndex)[static_cast<size_t>(i)];
        save.SetPlacedSlot(wall, i, slot);
        if (slot == answer[static_cast<size_t>(i)]) {
            save.SetMilestoneEggLocked(i, true);
        } else {
            save.wrongPlacementHistory.push_back(
                EggCrazeHistory::Format(milestone->milestoneId, save.attemptsInCurrentMilestone, wall, i, slot));
        }
    }
    // Ends a run of bad luck: with a value of 6, the sixth attempt locks all the eggs, whatever
    // was placed. The wall's stored slots are overwritten with the answer, so the record shows a
    // solved wall. Wrong guesses of this attempt have already entered the history.
    if (save.attemptsInCurrentMilestone >= milestone->guaranteedAttempt) {
        for (int i = 0; i < eggCount; ++i) {
            save.SetMilestoneEggLocked(i, true);
            save.SetPlacedSlot(wall, i, answer[static_cast<size_t>(i)]);
        }
    }
    // Counted again, as the steps above may have locked more eggs. It must also happen before
    // CompleteMilestone, which clears the milestone's running state.
    const int locked = CountLockedEgg(eggCount);
    result.isSuccess = true;
    result.milestoneId = milestone->milestoneId;
    result.ticketSpent = cost;
    result.remainingTicket = save.ticketCount;
    result.lockedEggCount = locked;
    result.isMilestoneCompleted = locked >= eggCount;
    if (result.isMilestoneCompleted) {
        result.milestoneReward = milestone->reward;
        // The tickets spent are passed by value, since the record's running values are cleared
        // inside the call.
        result.isEventCompleted = CompleteMilestone(milestone, true, save.ticketSpentInCurrentMilestone);
    }
    // The record reaches the store with the next save.
    return result;
}

bool EggCrazeController::CompleteMilestone(const EggCrazeMilestoneData* milestone, bool shouldTrack, int ticketUsed) {
    EggCrazeSaveData& save = eggCrazeSaveData();
    // With no milestone nothing is granted or moved; the answer only says whether the event is
    // complete.
    if (!milestone) return save.IsEventCompleted(&eggCrazeConfig());
    GrantMilestoneReward(*milestone);
    if (shouldTrack) {
        // Gold is reported as income as well as in the milestone's own event; other rewards appear
        // only in the latter.
        if (milestone->reward.typeReward == BonusDataReward::Gold)
            Push(TrackingEvent::GoldIn("zaruze_dizez", milestone->reward.rewardAmount, "Free"));
        Push(TrackingEvent::ReceiveMileX(milestone->milestoneId, ticketUsed));
    }
    // The index moves on before the running state is cleared, so the next milestone starts with a
    // fresh one. With 10 milestones, completing index 9 makes it 10 and the result true.
    ++save.currentMilestoneIndex;
    save.ClearCurrentMilestoneRuntime();
    return save.currentMilestoneIndex >= eggCrazeConfig().MilestoneCount();
}

void EggCrazeController::GrantMilestoneReward(const EggCrazeMilestoneData& milestone) {
    EggCrazeRewardHelper::Grant(milestone.reward);
}

// ---- The testers' panel

void EggCrazeController::SetTicketsForCheat(int count) {
    // Shifts the second count by the same difference, which must be taken before the saved count
    // changes. With 4 saved, 6 at runtime and a new count of 10, the runtime count becomes 12.
    runtimeTicket += count - eggCrazeSaveData().ticketCount;
    eggCrazeSaveData().ticketCount = count;
    RaiseUpdateUi();
}

void EggCrazeController::ResetForCheat() {
    EggCrazeSaveData& save = eggCrazeSaveData();
    save.tutorialShownStep = 0;
    save.ticketCount = 5;
    save.ResetForCycle();
    // Reverses the HideUI(false) that IsFinishedEarly sends when the event is complete.
    if (const Ref<EggCrazeGamePlayGroup> board = TheBoard()) board->HideUI(true);
    runtimeTicket = 5;
    RaiseUpdateUi();
}

bool EggCrazeController::TryClaimCurrentMilestoneRewardForCheat(std::string& message) {
    // Joins without regard to the schedule, so testers can claim rewards outside the event's
    // dates.
    if (!eggCrazeSaveData().hasJoinedEvent) JoinEvent();
    const EggCrazeMilestoneData* milestone = GetCurrentMilestone();
    if (!milestone) {
        message = "All milestones completed.";
        RaiseUpdateUi();
        return false;
    }
    // Grants the reward without its tracking events and without spending tickets.
    CompleteMilestone(milestone, false, 0);
    runtimeTicket = eggCrazeSaveData().ticketCount;
    message = {};
    RaiseUpdateUi();
    return true;
}

// ---- Remote values

void EggCrazeController::ApplyRemoteConfig() {
    isRemoteEnabled = IsRemoteEnabled();
    remoteEndTime = GetEndTime();
    // Set after the end time is stored, because it makes GetEffectiveCycleEndTime use that value.
    // It is set even when no service answered; the stored end then comes from the authored
    // fallback.
    remoteConfigLoaded = true;
    ApplyRemoteRewards();
}

void EggCrazeController::ApplyRemoteRewards() {
    EggCrazeConfig& config = eggCrazeConfig();
    IDataService* remote = Remote();
    const std::string text = remote ? remote->GetString(config.remoteRewardsKey, "") : std::string();
    // Blank text means no override and leaves the rewards as they are, including any applied
    // earlier.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    base::LogWarning("Remote Config: {} - {}", config.remoteRewardsKey, text);
    try {
        std::vector<EggCrazeRemoteRewardData> list;
        // The whole list is read before the config is touched, so text that fails to parse changes
        // no milestone.
        base::ReadInto(base::Json::Parse(text), list);
        ChangeChecked(config, config.remoteRewardsKey,
                      [&](EggCrazeConfig& changed) { changed.ApplyRemoteRewards(list); });
    } catch (const std::exception& failure) {
        // The failure ends here in the log, so bad remote text doesn't stop the start of the event
        // or the handling of the loaded values.
        base::LogWarning("EggCrazeController: Could not parse remote config {}. {}", config.remoteRewardsKey,
                         failure.what());
    }
}

}  // namespace Kavri
