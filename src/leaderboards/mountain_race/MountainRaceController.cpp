/*
 * Runs the mountain race: the player climbs a step for each level won while bots climb by elapsed
 * time. All progress lives in the saved MountainRaceRecord, and the stages and odds come from the
 * configuration. CheckEventStatus either rolls an expired window over and resets the race or lets
 * the bots catch up. BeginEvent enters the player, OnWinLevel and OnLoseLevel move or restart the
 * climb, and a finished stage stays pending until ClaimStageRewardAndAdvance pays it and opens the
 * next.
 */
#include "leaderboards/mountain_race/MountainRaceController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "base/Log.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/util/NotInsideItself.h"
#include "core/util/RandomPro.h"
#include "devtools/CheatCode.h"
#include "home/main/ScreenMain.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "leaderboards/mountain_race/MountainRaceTracking.h"
#include "services/hub/ServicesController.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

namespace {

// Used as a modulus to bring 64-bit ticks into the range of a 32-bit seed.
constexpr int kIntMax = std::numeric_limits<int32_t>::max();

void Save() {
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

MountainRaceRecord& MountainRaceController::Saved() {
    return PlayerPart<MountainRaceRecord>();
}

const MountainRaceConfig& MountainRaceController::config() {
    return Authored<MountainRaceConfig>();
}

void MountainRaceController::BehaviourAwake() {
    CheckEventStatus();
}

void MountainRaceController::BehaviourStart() {
    if (Game().isHaveMountainRace) CheckEventStatus();
}

// The stage is typed counting from 1 but saved from 0: "2,3" sets index 1 and three wins. The wins
// are capped at what that stage needs.
void MountainRaceController::AddCheatCode(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    const MountainRaceRecord& saved = Saved();
    CheatInput::AddField(
        panel, "Set Stage & Progress MountainRace",
        fmt::format("{},{}", saved.mountainRaceCurrentStageIndex + 1, saved.mountainRaceWinStreak), [](Entry& entry) {
            const auto numbers = CheatInput::Ints(entry, ',', 2, 2, INT_MIN, INT_MAX);
            if (!numbers) return;
            if ((*numbers)[1] < 0) return CheatInput::Refuse(entry, "the wins cannot be below 0");
            if (config().TotalStages() == 0) return CheatInput::Refuse(entry, "the race has no stages");
            MountainRaceRecord& race = Saved();
            // The clamp, after the check for an empty list, keeps the index inside the list, so
            // GetStage below cannot return null.
            race.mountainRaceCurrentStageIndex = std::clamp((*numbers)[0] - 1, 0, config().TotalStages() - 1);
            race.mountainRaceWinStreak =
                std::min((*numbers)[1], config().GetStage(race.mountainRaceCurrentStageIndex)->levelsToWin);
        });
    CheatInput::AddField(panel, "Set time left (s) MountainRace", 100, [](Entry& entry) {
        const auto seconds = CheatInput::Int(entry, 0);
        const Ref<MountainRaceController> race = Controllers::Get<MountainRaceController>();
        if (!seconds) return;
        if (!race) return CheatInput::Refuse(entry, "the race has no controller");
        race->SetTimeLeft(TimeSpan::FromSeconds(*seconds));
        RefreshHomeIcon();
    });
}

bool MountainRaceController::IsEventActive() const {
    const MountainRaceRecord& saved = Saved();
    return config().IsFeatureUnlocked() && saved.mountainRaceEventActive && !saved.mountainRaceAllStagesComplete;
}

// More than a query: when a window has run out, it moves the saved start forward, so a second call
// straight afterwards returns false. A start of zero or less counts as expired.
bool MountainRaceController::IsMountainRaceExpired() {
    MountainRaceRecord& saved = Saved();
    if (saved.tickMountainRaceStart <= 0) return true;
    const double hours = (Time::Now() - DateTime{saved.tickMountainRaceStart}).TotalHours();
    const int duration = config().eventDurationHours;
    if (hours < duration) return false;
    // The windows keep to the cycle of the very first start.
    const auto windows = static_cast<int64_t>(hours / duration);
    // With a 72-hour window and 150 hours gone, windows is 2 and the start moves by 144 hours,
    // leaving the new window 6 hours old with 66 to go.
    saved.tickMountainRaceStart += windows * duration * TimeSpan::kTicksPerHour;
    Save();
    return true;
}

void MountainRaceController::CheckEventStatus() {
    // ResetEvent refreshes the home icon, and asking for the remaining time can lead back here.
    // The guard makes such a nested call return at once.
    const NotInsideItself once(m_IsCheckingStatus);
    if (!once || !config().IsFeatureUnlocked()) return;
    // The start has already moved when ResetEvent refreshes the icon, so the icon reads the new
    // window.
    if (IsMountainRaceExpired()) {
        ResetEvent(true);
    } else {
        UpdateBotsOnResume();
    }
}

// Never negative: an unset start or a window already over gives zero.
TimeSpan MountainRaceController::GetRemainingTime() const {
    const MountainRaceRecord& saved = Saved();
    if (saved.tickMountainRaceStart <= 0) return {};
    const DateTime end = DateTime{saved.tickMountainRaceStart}.AddHours(config().eventDurationHours);
    const TimeSpan left = end - Time::Now();
    return left.ticks > 0 ? left : TimeSpan{};
}

// Gives "50h07m" from one hour up, without splitting off days, and "07m05s" below that. At zero it
// also triggers the rollover, so calling it can reset the race.
std::string MountainRaceController::GetRemainingTimeString() {
    const TimeSpan left = GetRemainingTime();
    if (left.ticks <= 0) {
        CheckEventStatus();
        return fmt::format("{}h", config().eventDurationHours);
    }
    const auto hours = static_cast<int>(left.TotalHours());
    if (hours != 0) return fmt::format("{}h{:02}m", hours, left.Minutes());
    return fmt::format("{:02}m{:02}s", left.Minutes(), left.Seconds());
}

// Null when the saved index lies outside the configured stages.
const MountainRaceStageConfig* MountainRaceController::GetCurrentStage() const {
    return config().GetStage(Saved().mountainRaceCurrentStageIndex);
}

int MountainRaceController::GetCurrentStageLevelsRequired() const {
    const MountainRaceStageConfig* stage = GetCurrentStage();
    return stage ? stage->levelsToWin : 0;
}

// Asks whether a bot has reached the summit, not whether it leads the player.
bool MountainRaceController::IsAnyBotTop1() const {
    const MountainRaceStageConfig* stage = GetCurrentStage();
    if (!stage) return false;
    return std::ranges::any_of(Saved().mountainRaceBotPositions,
                               [stage](int position) { return position >= stage->levelsToWin; });
}

// Needs a strict lead over every bot, so a tie is not enough; with no bots it is true.
bool MountainRaceController::IsPlayerTop1() const {
    const MountainRaceRecord& saved = Saved();
    return std::ranges::none_of(saved.mountainRaceBotPositions,
                                [&saved](int position) { return position >= saved.mountainRaceWinStreak; });
}

// With the player at 3 and bots at 5, 3 and 1, one bot is ahead and the rank is 2. A tie at the
// front gives rank 1 even though IsPlayerTop1 is false.
int MountainRaceController::GetPlayerRank() const {
    const MountainRaceRecord& saved = Saved();
    // A bot level with the player shares the player's place.
    return 1 + static_cast<int>(std::ranges::count_if(saved.mountainRaceBotPositions, [&saved](int position) {
               return position > saved.mountainRaceWinStreak;
           }));
}

// Bots stand still while a won stage awaits its claim, which keeps the lead that the claim checks.
void MountainRaceController::UpdateBotsOnResume() {
    MountainRaceRecord& saved = Saved();
    if (!IsEventActive() || saved.mountainRaceBotPositions.empty() || saved.mountainRaceHasPendingWinReward) return;
    const DateTime now = Time::Now();
    const double elapsed = (now - DateTime{saved.tickLastBotUpdate}).TotalSeconds();
    const MountainRaceStageConfig* stage = GetCurrentStage();
    // A device clock set back gives a negative time, and the bots then wait until it passes the
    // last update again.
    if (elapsed <= 0 || !stage) return;
    const MountainRaceConfig& settings = config();
    const double mean = (static_cast<double>(settings.botStepIntervalMin) + settings.botStepIntervalMax) * 0.5;
    // With intervals of 240 and 300 the mean is 270, so 1000 seconds give 3 steps. Each bot then
    // has three separate chances to climb.
    const int steps = static_cast<int>(std::floor(static_cast<float>(elapsed / mean)));
    // Short of a whole step, the time keeps adding up.
    if (steps < 1) return;
    // The sum is made in unsigned arithmetic because it may pass the 32-bit limit, and signed
    // overflow would be undefined. The same saved state yields the same draws.
    const auto seed = static_cast<int32_t>(static_cast<uint32_t>(saved.mountainRaceBotSeed) +
                                           static_cast<uint32_t>(saved.tickLastBotUpdate % kIntMax));
    RandomPro draws(seed);
    for (int& position : saved.mountainRaceBotPositions) {
        for (int step = 0; step < steps; ++step) {
            if (settings.botStepChance > draws.Range(0.0f, 1.0f)) ++position;
        }
        // No bot passes the summit, however long the player was away.
        position = std::min(position, stage->levelsToWin);
    }
    saved.tickLastBotUpdate = now.ticks;
    // Carries the random sequence on, so the next catch-up starts from a new seed.
    saved.mountainRaceBotSeed = draws.Next();
    Save();
}

// A win counts only in normal mode, and not once a bot has reached the summit or while a reward is
// pending.
void MountainRaceController::OnWinLevel() {
    MountainRaceRecord& saved = Saved();
    if (!IsEventActive() || Game().gameMode != GameMode::Normal || saved.mountainRaceHasPendingWinReward ||
        IsAnyBotTop1()) {
        return;
    }
    ++saved.mountainRaceWinStreak;
    const MountainRaceStageConfig* stage = GetCurrentStage();
    if (stage && saved.mountainRaceWinStreak >= stage->levelsToWin) OnStageComplete();
    Save();
}

// The stage index does not advance here. The finished stage is noted as pending and the player
// moves on only when the reward is claimed.
void MountainRaceController::OnStageComplete() {
    MountainRaceRecord& saved = Saved();
    saved.mountainRaceHasPendingWinReward = true;
    saved.mountainRacePendingWinStageIndex = saved.mountainRaceCurrentStageIndex;
    saved.mountainRaceNeedShowPopup = true;
    Save();
}

void MountainRaceController::OnLoseLevel() {
    // A stage won and not yet claimed is kept: the loss would void a reward that the popup is about to show.
    if (!IsEventActive() || Saved().mountainRaceHasPendingWinReward) return;
    ResetCurrentStage();
}

// Sends the player and the bots back to the foot of the same stage. The update time restarts too,
// or the bots would at once be credited with time from the lost attempt.
void MountainRaceController::ResetCurrentStage() {
    MountainRaceRecord& saved = Saved();
    saved.mountainRaceWinStreak = 0;
    std::ranges::fill(saved.mountainRaceBotPositions, 0);
    saved.tickLastBotUpdate = Time::Now().ticks;
    Save();
}

// Positions, names and avatar ids are parallel lists indexed by bot, so they are replaced
// together. A negative count gives no bots.
void MountainRaceController::NewBots(int numBots) {
    Saved().mountainRaceBotPositions.assign(static_cast<size_t>(std::max(numBots, 0)), 0);
    GenerateBotProfiles(numBots);
}

// Enters the player at the saved stage, which may be later than the first. The window's start is
// left alone, so entering late gives no extra time.
void MountainRaceController::BeginEvent() {
    MountainRaceRecord& saved = Saved();
    saved.mountainRaceWinStreak = 0;
    saved.mountainRaceEventActive = true;
    // ResetEvent leaves this at 0; without a fresh time the first catch-up would count steps from
    // tick zero and put the bots at the summit.
    saved.tickLastBotUpdate = Time::Now().ticks;
    saved.mountainRaceBotSeed = Random().Range(0, kIntMax);
    const MountainRaceStageConfig* stage = GetCurrentStage();
    NewBots(stage ? stage->numBots : 0);
    RefreshHomeIcon();
    Save();
}

// Draws from working copies and erases each pick, so the configuration stays whole and no entry
// comes up twice in a round.
void MountainRaceController::GenerateBotProfiles(int numBots) {
    MountainRaceRecord& saved = Saved();
    const MountainRaceConfig& settings = config();
    saved.mountainRaceBotNames.clear();
    saved.mountainRaceBotAvatarIds.clear();
    std::vector<std::string> names = settings.lstBotName;
    std::vector<int> avatars;
    const auto refillAvatars = [&] {
        for (int id = 0; id < static_cast<int>(settings.lstAvatarSprite.size()); ++id) avatars.push_back(id);
    };
    refillAvatars();
    for (int i = 1; i <= numBots; ++i) {
        // Names and pictures repeat only once every one has been used.
        if (names.empty()) names = settings.lstBotName;
        // This name stays only when the configuration lists none.
        std::string name = fmt::format("Bot {}", i);
        if (!names.empty()) {
            const auto pick = names.begin() + Random().Range(0, static_cast<int>(names.size()));
            name = std::move(*pick);
            names.erase(pick);
        }
        if (avatars.empty()) refillAvatars();
        // Id 0 stands in when no avatar sprites are configured.
        int avatar = 0;
        if (!avatars.empty()) {
            const auto pick = avatars.begin() + Random().Range(0, static_cast<int>(avatars.size()));
            avatar = *pick;
            avatars.erase(pick);
        }
        saved.mountainRaceBotNames.push_back(std::move(name));
        saved.mountainRaceBotAvatarIds.push_back(avatar);
    }
}

// Mends a record that has fewer names or avatars than bots. All profiles are drawn anew, not just
// the missing ones, while the positions are kept.
void MountainRaceController::EnsureBotProfiles() {
    const MountainRaceRecord& saved = Saved();
    const size_t count = saved.mountainRaceBotPositions.size();
    if (count == 0 || (saved.mountainRaceBotNames.size() >= count && saved.mountainRaceBotAvatarIds.size() >= count)) {
        return;
    }
    GenerateBotProfiles(static_cast<int>(count));
    Save();
}

void MountainRaceController::ClaimStageRewardAndAdvance(int stageIndex) {
    MountainRaceRecord& saved = Saved();
    // Paid once: a second tap on the victory button finds nothing pending.
    if (!saved.mountainRaceHasPendingWinReward) return;
    // OnWinLevel refuses wins once a bot is at the summit and bots freeze while a reward is
    // pending, so a stage finished that way still has the player strictly ahead. The check must
    // come before the streak and bots are reset below.
    if (IsPlayerTop1()) ClaimStageReward(stageIndex);
    saved.mountainRaceHasPendingWinReward = false;
    // With three stages, claiming index 0 or 1 opens the next one and claiming index 2 completes
    // the race.
    if (stageIndex < config().TotalStages() - 1) {
        ++saved.mountainRaceCurrentStageIndex;
        saved.mountainRaceWinStreak = 0;
        // The update time stood still while the reward was pending; left as it was, the new bots
        // would be credited with all that waiting.
        saved.tickLastBotUpdate = Time::Now().ticks;
        const MountainRaceStageConfig* stage = GetCurrentStage();
        NewBots(stage ? stage->numBots : 0);
        saved.mountainRaceNeedShowPopup = true;
    } else {
        // IsEventActive is false from here until ResetEvent clears the flag.
        saved.mountainRaceAllStagesComplete = true;
    }
    Save();
}

// Pays without looking at the pending flag, so it must be reached through
// ClaimStageRewardAndAdvance to pay only once.
void MountainRaceController::ClaimStageReward(int stageIndex) {
    const MountainRaceStageConfig* stage = config().GetStage(stageIndex);
    if (!stage) return;
    HybridData& wallet = PlayerData().hybridData;
    for (const Reward& reward : stage->rewards.listReward) {
        using enum BonusDataReward;
        switch (reward.typeReward) {
            case Gold:
                wallet.AddResource(ResourceType::Gold, reward.rewardAmount, true);
                Services()->PushEvent(TrackingEvent::GoldIn("boat_race", reward.rewardAmount, "Free"));
                break;
            case Undo: wallet.AddResource(ResourceType::Undo, reward.rewardAmount, true); break;
            case Shuffle: wallet.AddResource(ResourceType::Shuffle, reward.rewardAmount, true); break;
            case AddTube: wallet.AddResource(ResourceType::AddTube, reward.rewardAmount, true); break;
            default: break;
        }
        Services()->PushEvent(TrackingEvent::MountainRace(base::EnumName(reward.typeReward)));
    }
    Save();
}

// Keeps the stage index, so the next BeginEvent starts on the stage that the bot won.
void MountainRaceController::EndEventByBot() {
    ResetEvent(false);
    Saved().mountainRaceNeedShowPopup = true;
    Save();
}

// The player is out of the race until BeginEvent runs again. The window's start and the popup flag
// are not touched, and the bots keep their names and number but return to the foot.
void MountainRaceController::ResetEvent(bool haveResetStageIndex) {
    MountainRaceRecord& saved = Saved();
    if (haveResetStageIndex) saved.mountainRaceCurrentStageIndex = 0;
    saved.mountainRaceWinStreak = 0;
    saved.mountainRaceEventActive = false;
    saved.tickLastBotUpdate = 0;
    saved.mountainRaceHasPendingWinReward = false;
    saved.mountainRaceAllStagesComplete = false;
    std::ranges::fill(saved.mountainRaceBotPositions, 0);
    RefreshHomeIcon();
    Save();
}

void MountainRaceController::SetTimeLeft(TimeSpan timeLeft) {
    // Works back from the wanted end: for 100 seconds left of 72 hours, the start is set 71 hours,
    // 58 minutes and 20 seconds ago.
    Saved().tickMountainRaceStart = (Time::Now() + timeLeft - TimeSpan::FromHours(config().eventDurationHours)).ticks;
    Save();
}

void MountainRaceController::RefreshHomeIcon() {
    // Does nothing when there is no home screen, so the race can change state from elsewhere.
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateStateBtnMountainRace();
}

}  // namespace Kavri
