// The daily challenge's calendar, and which level each day is given.
#include "home/daily_challenge/DailyChallengeRecord.h"

#include "base/Log.h"
#include "core/framework/Pool.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "engine/scene/World.h"
#include "home/daily_challenge/DailyChallengeConfig.h"
#include "home/daily_challenge/DailyChallengeLevelConfig.h"

namespace Kavri {
namespace {

using base::DateTime;
using Levels = DailyChallengeLevelConfigV4;

// In this version each chosen day owns a level, kept in dictLevelDailyChallenge.
constexpr int kPerDayVersion = 2;
// From this version on, a chosen day takes its level from the loops, provided the config has loop
// ranges.
constexpr int kFirstLoopVersion = 4;

// The day of the month being played; ChoosePosition treats zero or less as no day chosen.
int ChosenDay() {
    return Pool::Get<GamePlayGroup>()->currentLevelDailyChallenge;
}

// On any day in March, choosing the 7th gives "month3_day7". The record stores these keys, so
// another format would make days already played look new.
std::string ChosenDayKey() {
    return fmt::format("month{0}_day{1}", Time::Now().Month(), ChosenDay());
}

DateTime ChosenDate() {
    const DateTime today = Time::Now().Date();
    // On the 20th with day 7 chosen this adds -13 days, which lands on the 7th of the same month.
    return today.AddDays(ChosenDay() - today.Day());
}

/// Positions come from the saved record, which may have been made with longer lists.
template <class T>
const T& Wrapped(const std::vector<T>& list, int position) {
    // Position 12 in a list of 10 gives entry 2, and a negative position gives entry 0. The inner
    // max avoids a division by zero, so an empty list ends in the exception of at().
    return list.at(static_cast<size_t>(std::max(position, 0)) % std::max<size_t>(list.size(), 1));
}

float CompletionRate(const DailyChallengeRecord& player) {
    const auto played = static_cast<float>(player.daysPlayedCurrentDailyChallengeLoop.size());
    // A share from 0 to 1; with nothing played it is 0 instead of a division by zero.
    return played == 0 ? 0 : static_cast<float>(player.daysCompletedCurrentDailyChallengeLoop.size()) / played;
}

/// Days get their levels in the order in which they are first opened.
int PositionPerDay(DailyChallengeRecord& player) {
    // emplace leaves an existing entry alone, so reopening a day returns its old position. Opening
    // the 9th and then the 3rd, with the counter at 0, gives them positions 0 and 1.
    const auto [entry, isNew] = player.dictLevelDailyChallenge.emplace(ChosenDay(), player.levelLastChallengeUsed);
    // The counter outlives the monthly clearing of the dictionary, so a new month goes on with
    // further levels.
    if (isNew) ++player.levelLastChallengeUsed;
    return entry->second;
}

/// The next level on each new day of play, whichever day is chosen.
int PositionInRotation(DailyChallengeRecord& player, const Levels& levels) {
    const DateTime last{player.lastTickPlayDailyChallenge};
    // Zero ticks mean that nothing was played yet, so the first play keeps the starting position.
    if (last.ticks > 0 && last.Date() != Time::Now().Date()) {
        player.lastLevelPlayDailyChallenge =
            (player.lastLevelPlayDailyChallenge + 1) % static_cast<int>(levels.models.size());
    }
    // Stamped on each call, so a second call on the same day finds today's date and does not move
    // on.
    player.lastTickPlayDailyChallenge = Time::Now().ticks;
    return player.lastLevelPlayDailyChallenge;
}

void FillLoopLevels(DailyChallengeRecord& player, const Levels& levels) {
    const Levels::Range range = Wrapped(levels.loopValues, player.currentLoop);
    // Both ends of the range belong to it, hence the + 1: a range of 5 to 8 gives the positions 5,
    // 6, 7 and 8.
    player.levelsCurrentDailyChallengeLoop.resize(range.y - range.x + 1);
    std::iota(player.levelsCurrentDailyChallengeLoop.begin(), player.levelsCurrentDailyChallengeLoop.end(), range.x);
}

void StartLoop(DailyChallengeRecord& player, const Levels& levels, int loop) {
    // The outgoing loop is kept because days before the new start still take their levels from it.
    // FillLoopLevels reads currentLoop, so it has to come after this exchange.
    player.previousLoop = std::exchange(player.currentLoop, loop);
    player.tickStartCurrentDailyChallengeLoop = Time::Now().ticks;
    FillLoopLevels(player, levels);
}

/// The highest loop whose requirement the rate exceeds, or else the first.
int LoopEarned(const Levels& levels, float rate) {
    // Requirements are percentages. With 0, 50 and 80, a rate of 0.6 fails 80 and passes 50,
    // giving loop 1; a rate of exactly 0.5 does not exceed 50 and gives loop 0.
    int loop = static_cast<int>(levels.loopRequirements.size()) - 1;
    while (loop > 0 && rate <= static_cast<float>(levels.loopRequirements[loop]) / 100) --loop;
    return loop;
}

void AdvanceLoop(DailyChallengeRecord& player, const Levels& levels) {
    const DateTime start{player.tickStartCurrentDailyChallengeLoop};
    if (start.ticks <= 0) {
        // Zeroed before StartLoop copies it into previousLoop, so days before the very first loop
        // also use loop 0.
        player.currentLoop = 0;
        StartLoop(player, levels, 0);
        return base::LogInfo("First daily challenge loop: 0");
    }
    // Counts calendar days, not hours, and runs only when a level is asked for. However long the
    // player was away, one call starts just one new loop.
    if ((Time::Now().Date() - start.Date()).Days() < DailyChallengeRecord::DAILY_CHALLENGE_LOOP_LENGTH) return;

    // Taken before the lists below are cleared, since it is computed from their sizes.
    const float rate = CompletionRate(player);
    base::LogInfo("Previous daily challenge loop ends: time start {0}, played {1}, completed {2}, rate {3}%",
                  start.ToString(), player.daysPlayedCurrentDailyChallengeLoop.size(),
                  player.daysCompletedCurrentDailyChallengeLoop.size(), rate * 100);
    player.daysPlayedCurrentDailyChallengeLoop.clear();
    player.daysCompletedCurrentDailyChallengeLoop.clear();
    // The number of entries here is the next index into the loop's levels, so emptying it makes
    // the new loop start from its first level.
    player.cachedLevelsCurrentDailyChallengeLoop.clear();
    StartLoop(player, levels, LoopEarned(levels, rate));
    base::LogInfo("New daily challenge loop: {0}", player.currentLoop);
}

/// A day keeps the level that it was first given.
int PositionInCurrentLoop(DailyChallengeRecord& player, const Levels& levels) {
    if (player.levelsCurrentDailyChallengeLoop.empty()) FillLoopLevels(player, levels);
    auto& handedOut = player.cachedLevelsCurrentDailyChallengeLoop;
    // With three days already given a level, the next is at index 3. When more days are opened
    // than the loop has levels, it starts over from the first.
    const int next = Wrapped(player.levelsCurrentDailyChallengeLoop, static_cast<int>(handedOut.size()));
    // For a day already in the map, next is ignored and the stored level is returned.
    const auto [entry, isNew] = handedOut.emplace(ChosenDayKey(), next);
    if (isNew) player.AddDayPlayedInCurrentLoopDailyChallenge();
    base::LogInfo("Level daily challenge index: {0} (current loop {1})", entry->second, player.currentLoop);
    return entry->second;
}

int PositionInLoops(DailyChallengeRecord& player, const Levels& levels) {
    AdvanceLoop(player, levels);
    // Must follow AdvanceLoop, which may have just moved the start. OnGameDailyChallengeOver later
    // reads the flag to decide whether a win counts toward the loop.
    const bool isCurrent = ChosenDate() >= DateTime{player.tickStartCurrentDailyChallengeLoop}.Date();
    Pool::Get<GamePlayGroup>()->isInCurrentDailyChallengeLoop = isCurrent;
    if (isCurrent) return PositionInCurrentLoop(player, levels);

    // Worked out from the day alone and not stored: with a previous range starting at 30, day 5
    // gets position 34.
    const int position = Wrapped(levels.loopValues, player.previousLoop).x + ChosenDay() - 1;
    base::LogInfo("Level daily challenge index: {0} (previous loop {1})", position, player.previousLoop);
    return position;
}

int ChoosePosition(DailyChallengeRecord& player, const Levels& levels, int version) {
    // The forced level counts from 1 while positions count from 0, so 3 gives position 2. It
    // returns before any record is touched.
    if (const int forced = Pool::Get<GamePlayGroup>()->levelCheatDailyChallenge; forced > 0) return forced - 1;
    if (ChosenDay() > 0 && version == kPerDayVersion) return PositionPerDay(player);
    if (ChosenDay() > 0 && version >= kFirstLoopVersion && !levels.loopValues.empty())
        return PositionInLoops(player, levels);
    // Reached by the remaining versions, when no day is chosen, or when the config has no loop
    // ranges.
    return PositionInRotation(player, levels);
}

}  // namespace

void RegisterDailyChallengeRecord() {
    RecordParts::Register<DailyChallengeRecord>("isAddTubeBlocked");
}

void DailyChallengeRecord::CheckNewDayForDailyChallenge() {
    const DateTime now = Time::Now();
    // The year counts too, so coming back in the same month a year later still starts a new
    // calendar.
    if (now.Month() == dailyChallengeLastMonth && now.Year() == dailyChallengeLastYear) return;
    dailyChallengeCompletedDays.clear();
    dictLevelDailyChallenge.clear();
    // Claimed milestones are measured against the days won, so both are reset together. The loop's
    // own lists stay, because a loop runs across the end of a month.
    milestoneClaimed = 0;
    dailyChallengeLastMonth = now.Month();
    dailyChallengeLastYear = now.Year();
}

std::pair<int, int> DailyChallengeRecord::GetDailyChallengeProgress() const {
    return {static_cast<int>(dailyChallengeCompletedDays.size()),
            DateTime::DaysInMonth(dailyChallengeLastYear, dailyChallengeLastMonth)};
}

int DailyChallengeRecord::GetIndexLevelChallenge() const {
    // Only looks the day up; -1 means it has no level yet, and none is assigned here.
    const auto found = dictLevelDailyChallenge.find(ChosenDay());
    return found == dictLevelDailyChallenge.end() ? -1 : found->second;
}

bool DailyChallengeRecord::IsTutorialLevelChallenge() const {
    // True for the very first level handed out, as long as no second day has been opened.
    return levelLastChallengeUsed <= 1 && GetIndexLevelChallenge() == 0;
}

// Not a plain getter: depending on the version it may assign a level to the day, move the rotation
// on or start a new loop.
const DailyChallengeLevelConfigModel& DailyChallengeRecord::GetDailyChallengeLevelConfigModel() {
    const int version = Pool::Get<Game>().verDailyChallenge;
    const Levels& levels = GetDailyChallengeLevelConfig(version);
    return Wrapped(levels.models, ChoosePosition(*this, levels, version));
}

void DailyChallengeRecord::AddDayPlayedInCurrentLoopDailyChallenge() {
    const std::string key = ChosenDayKey();
    if (!SequenceHelper::AddOnce(daysPlayedCurrentDailyChallengeLoop, key)) return;
    base::LogInfo("New day played in current daily challenge loop: {0}. Total {1}", key,
                  daysPlayedCurrentDailyChallengeLoop.size());
}

void DailyChallengeRecord::AddDayCompletedInCurrentLoopDailyChallenge() {
    const std::string key = ChosenDayKey();
    if (!SequenceHelper::AddOnce(daysCompletedCurrentDailyChallengeLoop, key)) return;
    base::LogInfo("New day completed in current daily challenge loop: {0}. Total {1}. Rate {2}", key,
                  daysCompletedCurrentDailyChallengeLoop.size(), CompletionRate(*this));
}

bool DailyChallengeRecord::IsHaveUnclaimedReward() const {
    const auto isReached = [this](const DailyChallengeMilestone& milestone) {
        return milestone.requirement <= std::ssize(dailyChallengeCompletedDays);
    };
    // Compares counts, which works because milestones are claimed in order. With requirements 3, 7
    // and 15 and eight days won, two are reached, so one claimed leaves a reward waiting.
    return std::ranges::count_if(DailyChallengeConfig::Current().milestones, isReached) > milestoneClaimed;
}

}  // namespace Kavri
