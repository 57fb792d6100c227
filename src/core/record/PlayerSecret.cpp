/*
 * Takes the player's record through a launch: it dates the start, runs the hooks of the features'
 * parts, settles once which level designs the player may have, and measures play time. Chosen
 * designs and cached remote switches are written to the pooled Game, which is why the methods that
 * apply them can be const. SavePlayTimePerSession does nothing until InitStartGame has set
 * timeStartGame. Questions about lives go through Peek, so asking leaves the wallet as it was.
 */
#include "core/record/PlayerSecret.h"

#include "base/Log.h"
#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri {
namespace {

constexpr int kLevelsBetweenRatingPrompts = 15;

// A player who has come this far before a design is first offered keeps the old one.
constexpr int kTooLateForV17 = 200;
constexpr int kTooLateForV14 = 230;
constexpr int kTooLateForLoopV8 = 333;

/// A level design version, and how its levels loop.
struct DesignPreset {
    int version;
    int levelStartLoop;
    int maxLevel;
    int cyclesWithFrozen;
    int maxFrozenPerBottle;
};

// Filled by position, so a field added to DesignPreset anywhere but at the end shifts the values
// in each of these rows.
constexpr DesignPreset kDesignV14{14, 120, 333, 4, 4};
constexpr DesignPreset kDesignV16{16, 153, 264, 4, 4};
constexpr DesignPreset kDesignV17{17, 118, 230, 6, 3};
constexpr DesignPreset kDesignV18{18, 146, 400, 4, 4};
constexpr int kBaseDesign = 11;

// Overwrites the whole design in Game, so when several presets are applied the last one stands.
void Apply(const DesignPreset& preset, std::vector<int> usableDesigns) {
    Game& game = Pool::Get<Game>();
    game.levelDesignVer = preset.version;
    game.levelStartLoop = preset.levelStartLoop;
    game.maxLevel = preset.maxLevel;
    game.numCycleCanAddFrozen = game.weightFrozenLoop = preset.cyclesWithFrozen;
    game.maxFrozenPerBottle = preset.maxFrozenPerBottle;
    game.lstLevelDesignApply = std::move(usableDesigns);
}

// The base design stays usable beside the new one: V17 leaves the list {11, 17}.
void ApplyRemoteDesign(const DesignPreset& preset) {
    Apply(preset, {kBaseDesign, preset.version});
    base::LogInfo("Level Design V{} applied", preset.version);
}

// The exchange marks the question as decided and returns the old mark, so only the first call
// stores an answer. A player first asked at level 150 stays eligible for V17 after passing level
// 200.
void DecideOnce(bool& isDecided, bool& isEligible, bool answer) {
    if (!std::exchange(isDecided, true)) isEligible = answer;
}

/// Nothing before the interval has been started, and nothing if the clock has been put back.
double SecondsSince(base::DateTime start) {
    return start == base::DateTime() ? 0 : std::max((Time::Now() - start).TotalSeconds(), 0.0);
}

}  // namespace

// The name is made here so that a new record has one before the player chooses or a stored one is
// read.
PlayerSecret::PlayerSecret() : playerInfo{.name = GenerateDefaultPlayerName()} {}
PlayerSecret::PlayerSecret(const PlayerSecret&) = default;
PlayerSecret& PlayerSecret::operator=(const PlayerSecret&) = default;
PlayerSecret::~PlayerSecret() = default;

std::string PlayerSecret::GenerateDefaultPlayerName() {
    // Six digits of the clock's seconds, so that the name fits the twelve characters that the profile lets it have.
    constexpr int64_t kDigits = 1'000'000;
    // The division comes first, dropping fractions of a second; the remainder then repeats after a
    // million seconds, about eleven and a half days, so names are not unique.
    return fmt::format("Player{0:06}", Time::Now().ticks / base::TimeSpan::kTicksPerSecond % kDigits);
}

// Lives are written straight into the map, so filling them raises no resource event and meets no
// limit.
void PlayerSecret::InitFirstTime() {
    hybridData.DictResource[ResourceType::Live] = Pool::Get<GameConfig>().hybridConfig.lifeConfig.maxLife;
    parts.ForEach([](const RecordPartKind& kind, void* part) {
        if (kind.initFirstTime) kind.initFirstTime(part);
    });
    dateFirstTime = Time::Now();
}

// The interval restarts without being added to playTime, so time not yet banked by
// SavePlayTimePerSession is dropped. The loss for an abandoned level is counted once, because the
// exchange clears the flag; with verDynamicLevel at 0 the exchange is not reached and the flag
// stays set.
void PlayerSecret::InitStartGame() {
    if (dateFirstTime == base::DateTime()) dateFirstTime = Time::Now();
    timeStartGame = Time::Now();
    parts.ForEach([](const RecordPartKind& kind, void* part) {
        if (kind.initStartGame) kind.initStartGame(part);
    });

    // Closing the app in the middle of a level counts as losing it.
    if (Pool::Get<Game>().verDynamicLevel > 0 && std::exchange(isPlayingNormalMode, false)) AddContinuousLoses();

    DecideOnce(checkedLevelV17ApplyCondition, canApplyLevelV17, level < kTooLateForV17);
    DecideOnce(canApplyLevelV14, checkedLevelV14ApplyCondition, level < kTooLateForV14);
    DecideOnce(checkedLoopV8ApplyCondition, canApplyLoopV8, level < kTooLateForLoopV8);
    if (autoApplyLevelV18) Apply(kDesignV18, {kBaseDesign, kDesignV14.version, kDesignV18.version});
}

void PlayerSecret::SavePlayTimePerSession() {
    if (timeStartGame == base::DateTime()) return;
    playTime += SecondsSince(timeStartGame);
    timeStartGame = Time::Now();
}

// The order matters: the previous save moves to lastTickPlayTime before the new one replaces it.
// With saves at 50 and 100 and the clock at 130, they become 100 and 130; with the clock put back
// to 90, both become 100.
void PlayerSecret::SaveLastPlayTime() {
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, Time::Now().ticks);
}

// Adds the running interval without closing it, so it can be asked at any time and the next save
// still counts that interval once.
double PlayerSecret::GetTotalPlayTime() const {
    return timeStartGame == base::DateTime() ? 0 : playTime + SecondsSince(timeStartGame);
}

base::DateTime PlayerSecret::GetLastPlayDateTime() const {
    return lastTickPlayTime == 0 ? Time::Now() : base::DateTime{lastTickPlayTime};
}

bool PlayerSecret::IsNotFullLives() const {
    return hybridData.Peek(ResourceType::Live) < Pool::Get<GameConfig>().hybridConfig.lifeConfig.maxLife;
}

bool PlayerSecret::IsOutOfLives() const {
    return hybridData.Peek(ResourceType::Live) <= 0;
}

bool PlayerSecret::IsUnlitmitedLives() const {
    return hybridData.Peek(ResourceType::UnlimitedLive) > 0;
}

// With 15 levels between prompts, this holds at levels 15, 30, 45 and so on, until the player has
// rated or the prompt is marked as shown.
bool PlayerSecret::IsShowPopupRating() const {
    return !isClickedRate && !wasShownRate && level > 0 && level % kLevelsBetweenRatingPrompts == 0;
}

void PlayerSecret::SetShownRate(bool shown) {
    wasShownRate = shown;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void PlayerSecret::Vibrate(HapticType hapticType) const {
    if (!isVibrate) return;
    const Game& game = Pool::Get<Game>();
    // The test value replaces the request before the type is examined, so a test of CustomImpact
    // also gets its duration and amplitude.
    if (game.isTestVibration) hapticType = game.valueTestVibration;
    platform::Haptics& haptics = platform::TheDevice().haptics;
    if (hapticType == HapticType::CustomImpact)
        return haptics.Play(hapticType, game.customImpactDuration, game.customImpactAmplitude);
    haptics.Play(hapticType);
}

// The first experiment recorded for a version stands, and later calls change it only when forced.
void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet) {
    if (isForceSet || !dictUserVersion.contains(version)) dictUserVersion[version] = abVersion;
}

// The switches are combined with |=, so a cached value can turn a feature on but never turn off
// one that Game already has.
void PlayerSecret::ApplyCachedRemoteConfigs() const {
    Game& game = Pool::Get<Game>();
    game.isOverrideHardLevelV8 |= IsApplied(rcOverrideHardLevelv8);
    game.isHaveGiftBox |= IsApplied(rcOverrideGiftBox);
    game.isHaveUnlockElementByRA |= IsApplied(rcUnlockElementByRA);
    game.isHaveAddTubeSuggestion |= IsApplied(rcSuggestion);
    game.isHaveHelperKey |= IsApplied(rcOverrideHelperKey);
    ApplyLevelDesignVerByPriority();
}

// The newest design wins: the first applied switch returns, and if none is applied Game keeps the
// design it had.
void PlayerSecret::ApplyLevelDesignVerByPriority() const {
    if (IsApplied(activeLevelV17)) return ApplyRemoteDesign(kDesignV17);
    if (IsApplied(activeLevelV16)) return ApplyRemoteDesign(kDesignV16);
    if (IsApplied(activeLevelV14)) return ApplyRemoteDesign(kDesignV14);
}

}  // namespace Kavri
