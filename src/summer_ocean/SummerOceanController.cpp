/*
 * Runs the dig event on the player's saved record: it decides from the remote values and the clock
 * whether the event is open, hands out shovels, resolves digs and leads from one stage to the
 * next. Finishing a stage pays it and advances the record at once, leaving a copy of the old stage
 * in pendingCompletionContext. From that copy the screens play the tick, the cards, the reward
 * popup and the transition, and EndCompletion then drops it. LoadRecord has to put the record in
 * the pool before Record asks for it.
 */
#include "summer_ocean/SummerOceanController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/feature/CardGrants.h"
#include "core/feature/Offered.h"
#include "core/framework/EventList.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Observer.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/RandomHelper.h"
#include "engine/scene/World.h"
#include "home/main/ScreenMain.h"
#include "platform/Device.h"
#include "services/hub/ServicesController.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanEvents.h"
#include "summer_ocean/SummerOceanGameManager.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "summer_ocean/SummerOceanTracking.h"

namespace Kavri {

namespace Events = EventList::SummerOcean;
namespace Dig = SummerOceanDig;

// Set when a link naming the event arrives and kept until HandleDeeplinkActive can act on it,
// which may have to wait for the remote values.
bool SummerOceanController::isActiveDeeplink = false;

namespace {

// Goes with the cards on both paths, the direct grant and the GET_CARD event, so both name the
// same source.
constexpr std::string_view kCardSource = "ocean_treasure";

base::DateTime Now() {
    return Time::Now();
}

ServicesController* TheServices() {
    return IDataExt::Services().Get();
}

// Drops the event when there are no services, so callers need no check of their own.
void Push(const TrackingEvent::AnalyticEvent& event) {
    if (ServicesController* services = TheServices()) services->PushEvent(event);
}

// Pads to at least two digits: 7 becomes "07" and 123 stays "123".
std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

}  // namespace

void SummerOceanController::LoadRecord(DataController& data) {
    const std::shared_ptr<SummerOceanSaveData> record =
        data.LoadData<SummerOceanSaveData>(SummerOceanSaveData::SaveDataKey);
    record->Init();
    // Only a player who has not joined is given the starting shovels here. One who has joined and
    // dug down to 0 still has 0 after a restart.
    if (record->shovelCount <= 0 && !record->hasJoinedEvent) {
        record->shovelCount = Authored<SummerOceanConfig>(SummerOceanConfig::kFile).initialShovel;
    }
    // The pool and the auto-save share this one object, so changes made through Record are the
    // ones that get saved.
    Pool::Set(record);
    data.SetAutoSaveObject(SummerOceanSaveData::SaveDataKey, record);
}

SummerOceanSaveData& SummerOceanController::Record() {
    return Pool::Get<SummerOceanSaveData>();
}

// Builds the copy on first use, so it does not matter which method asks first. Later calls return
// the same object with the remote changes in it.
SummerOceanConfig& SummerOceanController::OceanConfig() {
    if (!m_Config) {
        // The remote values change this copy only.
        m_Config = std::make_unique<SummerOceanConfig>(Authored<SummerOceanConfig>(SummerOceanConfig::kFile));
        // Has to come before any remote rewards, because ApplyRemoteRewards changes only stages
        // that already have an entry.
        m_Config->FillDefaults();
    }
    return *m_Config;
}

void SummerOceanController::BehaviourAwake() {
    const SummerOceanConfig& config = OceanConfig();
    const Vec2 screen = TheWorld().GetViewport().WindowPixels();
    // A window without a height would divide by zero, so the ratio falls back to 9 / 16 = 0.5625,
    // the same as 1080 by 1920.
    const float ratio = screen.y > 0 ? screen.x / screen.y : 9.0f / 16.0f;
    float nearest = 0;
    for (size_t i = 0; i < config.aspectConfigs.size(); ++i) {
        const float difference = std::abs(config.aspectConfigs[i].AspectRatio() - ratio);
        // A negative index means nothing is chosen yet, so the first layout is taken whatever its
        // distance. For a 1080 by 2400 window the ratio is 0.45: a 1080 by 1920 layout is 0.1125
        // away, a 1080 by 2160 one (0.5) only 0.05, so the second wins. On a tie the earlier one
        // stays.
        if (m_ChosenAspect < 0 || difference < nearest) {
            m_ChosenAspect = static_cast<int>(i);
            nearest = difference;
        }
    }
    const std::string& launchLink = platform::TheDevice().options.launchLink;
    // This only sets a flag, so no screen has to exist yet.
    if (!launchLink.empty()) HandleDeepLinkActivated(launchLink);
}

void SummerOceanController::BehaviourStart() {
    // Runs again from OnEventRaise on REMOTE_CONFIG_LOADED, so values that arrive after the start
    // still take effect.
    ApplyRemoteConfig();
    // Its entries on the testers' panel come through SummerOceanFeature::AddCheatCodes.
}

void SummerOceanController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        // Wins in the daily challenge earn no shovels.
        if (Game().gameMode != GameMode::DailyChallenge) OnLevelWin();
    } else if (gameEvent == EventList::Service::REMOTE_CONFIG_LOADED) {
        ApplyRemoteConfig();
        // New values can open or close the event or move its end, so whatever shows it has to be
        // refreshed.
        RaiseUpdateUi();
    } else if (gameEvent == Events::GET_DOUBLE_SHOVEL) {
        ActivateDoubleShovel();
    }
}

// Notifies the UI and then asks for a save. Change the record before calling this, so that
// listeners and the save both see the new state.
void SummerOceanController::RaiseUpdateUi() {
    Observer::Notify(Events::UPDATE_UI);
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void SummerOceanController::ApplyRemoteConfig() {
    SummerOceanConfig& config = OceanConfig();
    IDataService* remote = TheServices() ? TheServices()->DataRemote() : nullptr;
    // Without a remote service the event runs on the game's own switch and the configured fallback
    // date. Marking the values as loaded makes EndTime use the date set here.
    if (!remote) {
        base::LogWarning("Remote Config: Services.DataRemote() is null -> dung fallback end time.");
        isRemoteEnabled = Game().isHaveOceanTreasure;
        remoteEndTime = config.GetFallbackEndTime();
        remoteConfigLoaded = true;
        return;
    }
    const bool enabled = remote->GetBool(config.remoteEnableKey, true);
    base::LogWarning("Remote Config: {} - {}", config.remoteEnableKey, enabled);
    // Either switch alone can turn the event off; both must be on for it to run.
    isRemoteEnabled = enabled && Game().isHaveOceanTreasure;

    const std::string endText = remote->GetString(config.remoteEndDateKey, config.fallbackEndDate);
    base::LogWarning("Remote Config: {} - {}", config.remoteEndDateKey, endText);
    remoteEndTime = config.ParseRemoteEndTime(endText);

    config.unlockAtLevel = remote->GetInt(config.remoteStartLevelKey, config.unlockAtLevel);
    base::LogWarning("Remote Config: {} - {}", config.remoteStartLevelKey, config.unlockAtLevel);

    const std::string rewardsText = remote->GetString(config.remoteRewardsKey, "");
    base::LogWarning("Remote Config: {} - {}", config.remoteRewardsKey, rewardsText);
    // Text made only of blanks counts as no list and leaves the rewards as they are, without
    // reaching the parser.
    if (rewardsText.find_first_not_of(" \t\r\n") != std::string::npos) {
        // A list that cannot be read is logged and costs only the rewards: the switch, end date
        // and level set above stay in force.
        try {
            // Read into a list of its own first, so a failure halfway through the text has not
            // touched the configuration.
            std::vector<SummerOceanRemoteRewardData> rewards;
            base::ReadInto(base::Json::Parse(rewardsText), rewards);
            ChangeChecked(config, config.remoteRewardsKey,
                          [&](SummerOceanConfig& changed) { changed.ApplyRemoteRewards(rewards); });
        } catch (const std::exception& failure) {
            base::LogWarning("SummerOceanController: Could not parse reward_ocean. {}", failure.what());
        }
    }
    remoteConfigLoaded = true;
}

// ---- Schedule

bool SummerOceanController::IsJoinedEvent() const {
    return saveData().hasJoinedEvent;
}

// With 10 stages, indexes 0 to 9 are playable and 10 means all are done. A configuration without
// stages counts as completed too, which stops digging and joining prompts.
bool SummerOceanController::IsEventCompleted() {
    const SummerOceanConfig& config = OceanConfig();
    return config.StageCount() == 0 || saveData().currentStageIndex >= config.StageCount();
}

// The level must be above the limit: with 33 the event opens at level 34. A limit below 1 is
// raised to 1, so level 1 never qualifies.
bool SummerOceanController::IsFeatureUnlocked() {
    return PlayerData().level > std::max(1, OceanConfig().unlockAtLevel);
}

// OpenCell asks this at each dig, so the event can close while its popup is open.
bool SummerOceanController::IsRemoteEventAvailable() {
    return isRemoteEnabled && GetRemainingTime().ticks > 0;
}

// A completed event keeps its icon until the end date, because its time text is then "Finished"
// and not empty.
bool SummerOceanController::IsHomeIconVisible() {
    return IsRemoteEventAvailable() && IsFeatureUnlocked() && Game().isHaveOceanTreasure &&
           !GetEventRemainingTimeText().empty();
}

// While the icon shows and stages remain, a player who has not joined is notified regardless of
// shovels, and one who has joined only with a shovel to spend.
bool SummerOceanController::HasNotification() {
    return IsHomeIconVisible() && (!IsJoinedEvent() || saveData().shovelCount > 0) && !IsEventCompleted();
}

// MarkJoinPopupShown sets isShowPopupAutoJoin, and this answers false for as long as that flag
// stays set.
bool SummerOceanController::ShouldAutoShowJoinPopup() {
    return !IsJoinedEvent() && IsHomeIconVisible() && !IsEventCompleted() && !isShowPopupAutoJoin;
}

// remoteEndTime means nothing until ApplyRemoteConfig has run, so the shipped fallback date serves
// until then.
base::DateTime SummerOceanController::EndTime() const {
    return remoteConfigLoaded ? remoteEndTime : SummerOceanConfig::Shipped().GetFallbackEndTime();
}

// Never negative: an end in the past gives a zero span, so callers can simply test for ticks above
// 0.
base::TimeSpan SummerOceanController::GetRemainingTime() {
    OceanConfig();
    const base::TimeSpan left = EndTime() - Now();
    return left.ticks > 0 ? left : base::TimeSpan{};
}

// Shows two units by size: "2d 05h", "03h 07m" or "04m 09s". Completion is tested first, so
// "Finished" wins even after the end date, and an empty text means that time ran out.
std::string SummerOceanController::GetEventRemainingTimeText() {
    if (IsEventCompleted()) return "Finished";
    const base::TimeSpan left = GetRemainingTime();
    if (left.ticks <= 0) return {};
    if (left.Days() >= 1) return fmt::format("{}d {}h", left.Days(), TwoDigits(left.Hours()));
    if (left.TotalHours() >= 1)
        return fmt::format("{}h {}m", TwoDigits(static_cast<int>(left.TotalHours())), TwoDigits(left.Minutes()));
    return fmt::format("{}m {}s", TwoDigits(left.Minutes()), TwoDigits(left.Seconds()));
}

// Asking also ends an expired doubling: the first call after the end time clears it, refreshes the
// UI and requests a save.
bool SummerOceanController::IsDoubleShovelActive() {
    SummerOceanSaveData& save = saveData();
    if (!save.canGainDoubleShovel) return false;
    if (Now().ticks < save.doubleShovelEndTicks) return true;
    // Cleared before RaiseUpdateUi, so a listener that asks again from inside the update gets a
    // plain false and does not start another update.
    save.canGainDoubleShovel = false;
    save.doubleShovelEndTicks = 0;
    RaiseUpdateUi();
    return false;
}

std::string SummerOceanController::GetDoubleShovelRemainingTime() {
    if (!IsDoubleShovelActive()) return "Active";
    const base::TimeSpan left = base::DateTime{saveData().doubleShovelEndTicks} - Now();
    return fmt::format("{}:{}", TwoDigits(left.Minutes()), TwoDigits(left.Seconds()));
}

const SummerOceanStageDefinition* SummerOceanController::GetCurrentStage() {
    SummerOceanConfig& config = OceanConfig();
    return config.stageData ? config.stageData->GetStageByIndex(saveData().currentStageIndex) : nullptr;
}

// More than a plain read: it creates the stage's record on first use and makes sure that its board
// exists, so calling it can change the save.
SummerOceanStageSaveData* SummerOceanController::GetCurrentStageSave() {
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    if (!stage) return nullptr;
    SummerOceanStageSaveData& save = saveData().GetOrCreateStage(stage->stageId);
    Dig::EnsureBoard(*stage, save);
    return &save;
}

// Null until BehaviourAwake has chosen a layout. The pointer leads into the controller's own
// configuration.
const SummerOceanAspectConfig* SummerOceanController::chosenAspectConfig() const {
    if (!m_Config || m_ChosenAspect < 0) return nullptr;
    return &m_Config->aspectConfigs[static_cast<size_t>(m_ChosenAspect)];
}

// Looks only in the layout chosen for this screen, so a board size missing there gives null even
// if another screen shape lists it.
const AspectConfig* SummerOceanController::GetAspectConfigForSize(int size) const {
    const SummerOceanAspectConfig* chosen = chosenAspectConfig();
    if (!chosen) return nullptr;
    const auto found = std::ranges::find(chosen->configs, size, &AspectConfig::size);
    return found == chosen->configs.end() ? nullptr : &*found;
}

// ---- Joining

void SummerOceanController::OnClickHomeEntryPoint() {
    // Set before JoinEvent, which reads it to report whether the player came by the icon or by the
    // popup.
    lastOpenViaIcon = true;
    if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>()) popup->Show();
    Push(TrackingEvent::ClickButton("ocean"));
    RaiseUpdateUi();
    // Runs on every click; for a player who has already joined it returns at once.
    JoinEvent();
    PlayerData().Vibrate(HapticType::Selection);
}

void SummerOceanController::JoinEvent() {
    SummerOceanSaveData& save = saveData();
    if (save.hasJoinedEvent) return;
    save.tutorialShownStep = 2;
    save.hasJoinedEvent = true;
    save.joinedTicks = Now().ticks;
    // Tops up instead of adding: with initialShovel at 5, a balance of 3 becomes 5 and 8 stays 8.
    // Shovels already given by LoadRecord are therefore not given twice.
    save.shovelCount = std::max(save.shovelCount, OceanConfig().initialShovel);
    if (lastOpenViaIcon) {
        Push(TrackingEvent::JoinOcean("icon_home", 0));
    } else {
        Push(TrackingEvent::JoinOcean("popup_start", save.joinPopupShowTimes));
    }
    Observer::Notify(Events::JOIN_EVENT);
    RaiseUpdateUi();
}

// Clearing lastOpenViaIcon makes a join that follows count as coming from the popup, reported with
// the number of showings so far.
void SummerOceanController::MarkJoinPopupShown() {
    isShowPopupAutoJoin = true;
    lastOpenViaIcon = false;
    if (!IsJoinedEvent()) ++saveData().joinPopupShowTimes;
}

// Only notes that the link names the event. HandleDeeplinkActive decides later whether anything is
// shown.
void SummerOceanController::HandleDeepLinkActivated(std::string_view url) {
    base::LogInfo("Deep link activated: {}", url);
    if (url.empty()) return;
    const std::string& host = SummerOceanConfig::Shipped().shortLinkHost;
    // With an empty host the search would come down to the code alone and match a link of any
    // host, so short links are then not recognised.
    const bool isShortLink = !host.empty() && url.find(host + std::string(kShortLinkCode)) != std::string_view::npos;
    if (isShortLink || url.find(kLinkCode) != std::string_view::npos) isActiveDeeplink = true;
}

void SummerOceanController::HandleDeeplinkActive() {
    // This return leaves the flag set, so a link that came before the event was available gets
    // another chance at the next call. A player past the unlock level has no use for early access.
    if (IsFeatureUnlocked() || !isActiveDeeplink || !IsRemoteEventAvailable() || !Game().isHaveOceanTreasure) return;
    isActiveDeeplink = false;
    const Ref<PopupSummerOceanEarlyAccess> popup = Screen<PopupSummerOceanEarlyAccess>();
    if (!popup) return;
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->DelayHomeAutoPopupUntilEarlyAccessClosed(popup);
    popup->Show();
}

// ---- Shovels

void SummerOceanController::OnLevelWin() {
    if (IsEventCompleted()) return;
    // Comes before the joined check below, because it concerns only players who have not joined.
    TryMarkPendingJoinPopupOnUnlockLevel();
    if (!IsHomeIconVisible() || !IsJoinedEvent()) return;
    // With shovelPerWin at 1 a win gives 1 shovel, or 2 while the doubling runs.
    const int gain = OceanConfig().shovelPerWin * (IsDoubleShovelActive() ? 2 : 1);
    saveData().shovelCount += gain;
    isGainedShovelThisSession = true;
    gainedShovelThisSession += gain;
    RaiseUpdateUi();
}

// Stores no mark of its own: it refreshes the UI for a player who has not joined and stands at the
// unlock level or one below it, so at 32 or 33 when the limit is 33.
void SummerOceanController::TryMarkPendingJoinPopupOnUnlockLevel() {
    if (IsJoinedEvent()) return;
    const int unlock = std::max(1, OceanConfig().unlockAtLevel);
    const int level = PlayerData().level;
    if ((level == unlock || level == unlock - 1) && IsRemoteEventAvailable() && Game().isHaveOceanTreasure)
        RaiseUpdateUi();
}

// Starts the period afresh from now and does not extend it: with a duration of 60, activating
// again with 20 minutes left gives 60 minutes, not 80.
void SummerOceanController::ActivateDoubleShovel() {
    SummerOceanSaveData& save = saveData();
    save.canGainDoubleShovel = true;
    save.doubleShovelEndTicks = Now().AddMinutes(OceanConfig().doubleShovelDurationMinutes).ticks;
    Push(TrackingEvent::SRApostition("x2_shovel_ocean"));
    RaiseUpdateUi();
}

// ---- The board

int SummerOceanController::DrawLayout(int count) {
    return RandomHelper::Range(0, count);
}

// Takes the layouts by currentStageIndex, not by the stage passed in, so the index must already
// point at that stage. CompleteCurrentStageData advances it first for this reason.
void SummerOceanController::PrepareStageData(const SummerOceanStageDefinition& stage) {
    SummerOceanStageSaveData& save = saveData().GetOrCreateStage(stage.stageId);
    Dig::EnsureBoard(stage, save);
    Dig::EnsureStagePlacementFromLevelData(stage, save,
                                           OceanConfig().GetLevelDataForStageIndex(saveData().currentStageIndex),
                                           [this](int count) { return DrawLayout(count); });
}

bool SummerOceanController::OpenCell(int cellIndex) {
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    if (!stage) return false;
    const int columns = stage->columns;
    // With 5 columns, cell 13 is x 3, y 2. A column count of zero would break the division, so
    // such a board is treated as a single row.
    const int x = columns <= 0 ? cellIndex : cellIndex % columns;
    const int y = columns <= 0 ? 0 : cellIndex / columns;
    return OpenCell(cellIndex, x, y);
}

// Spends one shovel on one cell. False means that no shovel was spent, although the board may have
// been created or laid on the way. After a successful dig the order is payment, tracking, drawing,
// and last the check for the stage's end.
bool SummerOceanController::OpenCell(int cellIndex, int x, int y) {
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    SummerOceanStageSaveData* stageSave = GetCurrentStageSave();
    SummerOceanSaveData& save = saveData();
    if (!stage || !stageSave || cellIndex < 0 || cellIndex >= stage->CellCount() || save.shovelCount <= 0 ||
        !IsRemoteEventAvailable() || IsEventCompleted())
        return false;

    const SummerOceanLevelData* levelData = OceanConfig().GetLevelDataForStageIndex(save.currentStageIndex);
    Dig::EnsureBoard(*stage, *stageSave);
    Dig::EnsureStagePlacementFromLevelData(*stage, *stageSave, levelData,
                                           [this](int count) { return DrawLayout(count); });
    Dig::TrimWrongCellsToStageChance(*stage, *stageSave);
    Dig::CountCompletedShapes(*stage, *stageSave);

    // Taken before the payment, because tracking reports the balance that the player had when
    // digging.
    const int shovelsBefore = save.shovelCount;
    const bool isAuthored = Dig::HasConfiguredShapePlacements(levelData, *stageSave);
    const SummerOceanDigResult result = Dig::TryResolveCurrentSeashellClick(*stage, *stageSave, cellIndex, isAuthored);
    // Has to leave before the count goes down, so a refused dig costs nothing.
    if (result == SummerOceanDigResult::Refused) return false;
    if (result == SummerOceanDigResult::ShapeCell) Observer::Notify(Events::CELL_OPENED, {cellIndex, x, y, true});

    --save.shovelCount;
    ++save.shovelUsedInCurrentStage;

    const int hidden = stageSave->GetHiddenShapeId(cellIndex);
    // Hidden ids count from 1 and shapes from 0, so id 3 is the shape at position 2. Zero or less
    // means that no shape lies here.
    const SummerOceanShapeDefinition* shape = hidden > 0 ? stage->GetShape(hidden - 1) : nullptr;
    const int claimed = shape && Dig::IsShapeFullyClaimed(*stageSave, shape->shapeInstanceId) ? 1 : 0;
    // Cells are reported from 1, so x 0, y 0 is sent as "(1,1)". A dig that hits no shape sends -1
    // as the shape.
    Push(TrackingEvent::DigOcean(fmt::format("({},{})", x + 1, y + 1), shovelsBefore, shape ? shape->shapeId : -1,
                                 claimed));

    Observer::Notify(Events::UPDATE_SHOVEL);
    // The dig counts even with no popup on screen; only the drawing is skipped.
    if (const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>()) {
        if (popup->GameManager) popup->GameManager->CreateOceanItems(*stage, *stageSave);
    }
    const int completed = Dig::CountCompletedShapes(*stage, *stageSave);
    SummerOceanAudioPlayer::PlayShovel();

    // A stage also ends when every cell is open, so the player is never left on a board with
    // nothing to dig.
    const bool isStageDone =
        completed == static_cast<int>(stage->shapes.size()) || Dig::AreAllCellsOpened(*stage, *stageSave);
    if (isStageDone) {
        // An existing context means that a completion is still pending, so nothing is paid again.
        // CompleteCurrentStageData refreshes the UI and saves by itself, which is why only the
        // other branch does so here.
        if (!pendingCompletionContext) pendingCompletionContext = CompleteCurrentStageData(*stage, *stageSave);
    } else {
        RaiseUpdateUi();
    }
    return true;
}

bool SummerOceanController::CanInteractWithCell(int cellIndex) {
    // While a finished stage is still on screen the record already stands at the next one, so a
    // tap on the old board would dig in the new.
    if (pendingCompletionContext || isCompletingCurrentStage) return false;
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    if (!stage || cellIndex < 0 || cellIndex >= stage->CellCount()) return false;
    const SummerOceanStageSaveData* save = GetCurrentStageSave();
    return save && saveData().shovelCount > 0 && IsRemoteEventAvailable() && !IsEventCompleted() &&
           !save->IsCellOpened(cellIndex);
}

// Like the other cell queries below, this reads the stage on screen, which during a completion is
// the finished one and not the record's current stage.
bool SummerOceanController::IsCellOpened(int cellIndex) {
    const SummerOceanStageSaveData* save = GetRuntimeStageSave();
    return save && save->IsCellOpened(cellIndex);
}

bool SummerOceanController::IsCellOccupiedByShape(int cellIndex) {
    const SummerOceanStageSaveData* save = GetRuntimeStageSave();
    return save && save->IsCellInShapePlacement(cellIndex);
}

bool SummerOceanController::IsCellMarkedWrong(int cellIndex) {
    const SummerOceanStageSaveData* save = GetRuntimeStageSave();
    return save && save->IsCellWrong(cellIndex);
}

int SummerOceanController::GetBoardCell(int x, int y) {
    const SummerOceanStageSaveData* save = GetRuntimeStageSave();
    return save ? save->GetBoardCell(x, y) : 0;
}

void SummerOceanController::CompleteCurrentStageForCheat() {
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    SummerOceanStageSaveData* save = GetCurrentStageSave();
    if (!stage || !save) return;
    // Uncovered before completing, so that the copy kept for the screens shows the shapes as
    // found.
    Dig::UncoverAllShapes(*stage, *save);
    CompleteCurrentStage();
}

void SummerOceanController::ResetForCheat() {
    // Dropped before the record is reset, so tick and reward callbacks still to come find no
    // context and stop.
    pendingCompletionContext.reset();
    isCompletingCurrentStage = false;
    isPlayingPendingCompletionTick = false;
    saveData().ResetAllData(OceanConfig().initialShovel);
    RaiseUpdateUi();
}

// ---- A stage's end

const SummerOceanStageDefinition* SummerOceanController::GetRuntimeStage() {
    // While a completion is pending the copy is returned, so the board does not jump to the next
    // stage before its transition has played.
    return pendingCompletionContext ? &pendingCompletionContext->completedStage : GetCurrentStage();
}

SummerOceanStageSaveData* SummerOceanController::GetRuntimeStageSave() {
    return pendingCompletionContext ? &pendingCompletionContext->completedStageSave : GetCurrentStageSave();
}

// The index is a position in stageRewards, not a stage id, and only the first shovel entry counts.
int SummerOceanController::GetShovelCountInStage(int index) {
    const std::vector<SummerOceanStageReward>& rewards = OceanConfig().stageRewards;
    if (index < 0 || index >= static_cast<int>(rewards.size())) return 0;
    const auto& entries = rewards[static_cast<size_t>(index)].rewards;
    const auto found = std::ranges::find(entries, BonusDataReward::Shovel, &SummerOceanRewardEntry::rewardType);
    return found == entries.end() ? 0 : found->amount;
}

// Adds up every entry of the type: Gold 60 and Gold 40 give 100. Without a reward the answer is 0.
int SummerOceanController::GetRewardAmount(const SummerOceanStageReward* reward, BonusDataReward rewardType) {
    if (!reward) return 0;
    int amount = 0;
    for (const SummerOceanRewardEntry& entry : reward->rewards) {
        if (entry.rewardType == rewardType) amount += entry.amount;
    }
    return amount;
}

void SummerOceanController::GrantReward(const SummerOceanStageReward* reward) {
    if (!reward) return;
    for (const SummerOceanRewardEntry& entry : reward->rewards) {
        if (entry.amount <= 0) continue;
        const std::optional<ResourceType> type = ToResourceType(entry.rewardType);
        // A type that maps to no resource is passed over here.
        if (!type) continue;
        // Unlimited lives are multiplied by 60, so an amount of 2 is added as 120.
        const int amount = entry.rewardType == BonusDataReward::UnlimitedLive ? entry.amount * 60 : entry.amount;
        PlayerData().hybridData.AddResource(*type, amount, true);
    }
}

// Pays the stage, moves the record on and returns what the screens need to show it. It does not
// check whether the stage is done or already paid, so each caller first makes sure that no context
// is pending.
std::shared_ptr<SummerOceanStageCompletionContext> SummerOceanController::CompleteCurrentStageData(
    const SummerOceanStageDefinition& stage, SummerOceanStageSaveData& stageSave) {
    SummerOceanConfig& config = OceanConfig();
    SummerOceanSaveData& save = saveData();
    // Paid, its cards drawn and the stage passed in one save: drawing cards saves, and a kill after that save would
    // find the stage still to complete and pay it again.
    const OneSave once;
    // May be null for a stage without an entry: nothing is paid then, but the stage is still
    // passed.
    const SummerOceanStageReward* reward = config.GetRewardForStage(stage.stageId);
    GrantReward(reward);
    const int gold = GetRewardAmount(reward, BonusDataReward::Gold);
    if (gold > 0) Push(TrackingEvent::GoldIn("ocean", gold, "Free"));
    const int shovels = GetRewardAmount(reward, BonusDataReward::Shovel);
    if (shovels > 0) save.shovelCount += shovels;
    const int cards = GetRewardAmount(reward, BonusDataReward::Card);
    std::optional<std::function<void(Action)>> showCards;
    // If no card feature is on offer, showCards stays empty and ContinueCompletion asks for the
    // cards by event.
    if (CardGrants* const grants = cards > 0 ? Offered<CardGrants>() : nullptr) {
        showCards = grants->GrantCards(cards, kCardSource);
    }
    if (reward) {
        for (const SummerOceanRewardEntry& entry : reward->rewards) {
            if (entry.amount <= 0) continue;
            // Sent before the record advances, while shovelUsedInCurrentStage still counts the
            // digs of this stage.
            Push(TrackingEvent::ReceiveOcean(stage.stageId, save.shovelUsedInCurrentStage,
                                             std::string(base::EnumName(entry.rewardType)), entry.amount));
        }
    }

    auto context = std::make_shared<SummerOceanStageCompletionContext>();
    // Copies, not pointers: the record moves on below, and the screens still need the finished
    // stage and its board.
    context->completedStage = stage;
    context->completedStageSave = stageSave;
    if (reward) context->reward = *reward;
    context->completedStageId = stage.stageId;
    context->cardAmount = cards;
    context->showCards = std::move(showCards);

    // Asked before the index moves. With 10 stages, index 8 is not the last, but after the
    // increment it would be 9 and look like it.
    const bool isLast = config.IsLastStageIndex(save.currentStageIndex);
    ++save.currentStageIndex;
    if (!isLast) {
        // The index has moved, so this is now the following stage. Its board is laid here, ready
        // for the transition to show.
        if (const SummerOceanStageDefinition* next = GetCurrentStage()) {
            save.ClearStageRuntime(next->stageId);
            PrepareStageData(*next);
            context->nextStage = *next;
        }
    }
    // Read after the increment, so it is true when the stage just paid was the last.
    context->isEventCompleted = IsEventCompleted();
    RaiseUpdateUi();
    return context;
}

// Picks up a stage that the record shows as complete but that has no context yet, then plays
// whatever is pending. With a context already set it pays nothing and goes straight to playing.
void SummerOceanController::CheckCompleteStage() {
    if (!pendingCompletionContext) {
        if (isCompletingCurrentStage) return;
        const SummerOceanStageDefinition* stage = GetCurrentStage();
        SummerOceanStageSaveData* save = GetCurrentStageSave();
        if (stage && save && !IsEventCompleted() && Dig::IsStageCompleted(*stage, *save))
            pendingCompletionContext = CompleteCurrentStageData(*stage, *save);
    }
    PlayPendingStageCompletionAfterTick();
}

// Does not ask whether the stage is really complete; CheckCompleteStage is the one that does.
void SummerOceanController::CompleteCurrentStage() {
    if (isCompletingCurrentStage || pendingCompletionContext) return;
    const SummerOceanStageDefinition* stage = GetCurrentStage();
    SummerOceanStageSaveData* save = GetCurrentStageSave();
    if (!stage || !save || IsEventCompleted()) return;
    pendingCompletionContext = CompleteCurrentStageData(*stage, *save);
    PlayPendingStageCompletionAfterTick();
}

void SummerOceanController::PlayPendingStageCompletionAfterTick() {
    // One flag covers the tick animation and the other everything after it, so overlapping calls
    // cannot start the sequence twice.
    if (isCompletingCurrentStage || !pendingCompletionContext || isPlayingPendingCompletionTick) return;
    isPlayingPendingCompletionTick = true;
    const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>();
    const Ref<SummerOceanGameManager> board = popup ? popup->GameManager : Ref<SummerOceanGameManager>();
    // With no board to play on, the context stays pending and a later CheckCompleteStage can play
    // it. The tick flag has to be lowered again, or that later call would be turned away.
    if (!board) {
        isPlayingPendingCompletionTick = false;
        return;
    }
    board->PlayCurrentStageCompletionTickAnimation([this] {
        isPlayingPendingCompletionTick = false;
        // The context may have been dropped while the tick was playing, by a reset or by
        // FinalizePendingStageCompletion.
        if (isCompletingCurrentStage || !pendingCompletionContext) return;
        isCompletingCurrentStage = true;
        ContinueCompletion();
    });
}

void SummerOceanController::ContinueCompletion() {
    // Holds a share of its own, because pendingCompletionContext can be reset while the cards are
    // still on screen.
    const std::shared_ptr<SummerOceanStageCompletionContext> context = pendingCompletionContext;
    // Every branch below has to lead to this step, directly or when the cards close, or the
    // completion would stay pending and the cells would refuse input.
    const auto next = [this, context] { ShowRewardThenTransition(context); };
    if (context->showCards) {
        (*context->showCards)(next);
    } else if (context->cardAmount > 0) {
        // No feature drew them with the dig: the collection draws and shows them now, and goes on when they close.
        EventController::RaiseEvent(EventList::Collection::GET_CARD,
                                    {.p0 = context->cardAmount, .p1 = std::string(kCardSource), .p2 = Action(next)});
    } else {
        next();
    }
}

void SummerOceanController::ShowRewardThenTransition(std::shared_ptr<SummerOceanStageCompletionContext> context) {
    const auto transition = [this, context] {
        // Compares with the context it began with, so a late callback does nothing once that
        // completion has ended or another has taken its place.
        if (pendingCompletionContext != context) return;
        const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>();
        const Ref<SummerOceanGameManager> board = popup ? popup->GameManager : Ref<SummerOceanGameManager>();
        const int stageId = context->completedStageId;
        if (!board) {
            // There is nothing to animate, but the completion still has to end, or
            // CanInteractWithCell would go on refusing every cell.
            EndCompletion(stageId);
            return;
        }
        board->PlayCompleteStageTransition(context, [this, stageId] { EndCompletion(stageId); });
    };
    const Ref<PopupSummerOceanGetReward> rewardPopup = Screen<PopupSummerOceanGetReward>();
    // The popup receives the transition to carry on with. With no entries to show, or no popup,
    // the transition runs at once.
    if (context->reward && !context->reward->rewards.empty() && rewardPopup) {
        rewardPopup->Init(context->reward->rewards, transition);
        rewardPopup->Show();
    } else {
        transition();
    }
}

// Clears the state before notifying, so listeners to STAGE_COMPLETED already see the next stage as
// the current one.
void SummerOceanController::EndCompletion(int stageId) {
    pendingCompletionContext.reset();
    isCompletingCurrentStage = false;
    Observer::Notify(Events::STAGE_COMPLETED, {stageId});
}

// Ends a pending completion without waiting for its animations. The record advanced when the stage
// was paid, so only the state for the screens goes. A tick or reward callback that arrives later
// finds its context gone and returns.
void SummerOceanController::FinalizePendingStageCompletion() {
    if (!pendingCompletionContext) return;
    const int stageId = pendingCompletionContext->completedStageId;
    isPlayingPendingCompletionTick = false;
    EndCompletion(stageId);
}

}  // namespace Kavri
