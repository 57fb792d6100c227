// The daily challenge's calendar, and which level each day is given.
#include "play/daily/DailyChallengeRecord.h"

#include "base/Log.h"
#include "core/framework/Pool.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "engine/scene/World.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"

namespace Kavri {
namespace {

using base::DateTime;
using Levels = DailyChallengeLevelConfigV4;

constexpr int kPerDayVersion = 2;
constexpr int kFirstLoopVersion = 4;

int ChosenDay() {
    return Pool::Get<GamePlayGroup>()->currentLevelDailyChallenge;
}

// The month is today's, so the chosen day is taken to lie in the current month. A loop can run
// across two months, and the month in the key keeps 3 March apart from 3 April.
std::string ChosenDayKey() {
    return fmt::format("month{0}_day{1}", Time::Now().Month(), ChosenDay());
}

// On 20 March with day 5 chosen, this adds -15 days and gives 5 March.
DateTime ChosenDate() {
    const DateTime today = Time::Now().Date();
    return today.AddDays(ChosenDay() - today.Day());
}

/// Positions come from the saved record, which may have been made with longer lists.
template <class T>
const T& Wrapped(const std::vector<T>& list, int position) {
    // In a list of 40, position 43 gives element 3, and a negative position gives the first. For
    // an empty list the divisor becomes 1 instead of 0, and at() then throws.
    return list.at(static_cast<size_t>(std::max(position, 0)) % std::max<size_t>(list.size(), 1));
}

float CompletionRate(const DailyChallengeRecord& record) {
    const auto played = static_cast<float>(record.daysPlayedCurrentDailyChallengeLoop.size());
    return played == 0 ? 0 : static_cast<float>(record.daysCompletedCurrentDailyChallengeLoop.size()) / played;
}

/// Days get their levels in the order in which they are first opened.
int PositionPerDay(DailyChallengeRecord& record) {
    // emplace leaves an existing entry alone, so a reopened day keeps its number. If day 9 is
    // opened first and day 3 second, they get 0 and 1, and day 9 still has 0 later. The counter is
    // not reset with the month, so a new month goes on from where the last one stopped.
    const auto [entry, isNew] = record.dictLevelDailyChallenge.emplace(ChosenDay(), record.levelLastChallengeUsed);
    if (isNew) ++record.levelLastChallengeUsed;
    return entry->second;
}

/// The next level on each new day of play, whichever day is chosen.
int PositionInRotation(DailyChallengeRecord& record, const Levels& levels) {
    // Zero ticks mean that no level was handed out yet, so the first day of play stays on the
    // stored position. After that the position moves one step per date played, however many days
    // were skipped.
    const DateTime last{record.lastTickPlayDailyChallenge};
    if (last.ticks > 0 && last.Date() != Time::Now().Date()) {
        record.lastLevelPlayDailyChallenge =
            (record.lastLevelPlayDailyChallenge + 1) % static_cast<int>(levels.models.size());
    }
    // The stamp is renewed only after the comparison above, which needs the previous one.
    record.lastTickPlayDailyChallenge = Time::Now().ticks;
    return record.lastLevelPlayDailyChallenge;
}

// Lists the positions of the current loop's models: a range from 10 to 45 gives the 36 numbers 10,
// 11 and so on up to 45.
void FillLoopLevels(DailyChallengeRecord& record, const Levels& levels) {
    const Levels::Range range = Wrapped(levels.loopValues, record.currentLoop);
    record.levelsCurrentDailyChallengeLoop.resize(range.y - range.x + 1);
    std::iota(record.levelsCurrentDailyChallengeLoop.begin(), record.levelsCurrentDailyChallengeLoop.end(), range.x);
}

void StartLoop(DailyChallengeRecord& record, const Levels& levels, int loop) {
    // The loop being left is kept, because days before the new start still take their levels from
    // it.
    record.previousLoop = std::exchange(record.currentLoop, loop);
    record.tickStartCurrentDailyChallengeLoop = Time::Now().ticks;
    FillLoopLevels(record, levels);
}

/// The highest loop whose requirement the rate exceeds, or else the first.
int LoopEarned(const Levels& levels, float rate) {
    // With requirements 0, 50 and 80, a rate of 0.7 fails the 80 and passes the 50, so it earns
    // loop 1. A rate equal to the requirement does not pass, and the first loop's own requirement
    // is never read.
    int loop = static_cast<int>(levels.loopRequirements.size()) - 1;
    while (loop > 0 && rate <= static_cast<float>(levels.loopRequirements[loop]) / 100) --loop;
    return loop;
}

void AdvanceLoop(DailyChallengeRecord& record, const Levels& levels) {
    const DateTime start{record.tickStartCurrentDailyChallengeLoop};
    if (start.ticks <= 0) {
        // Set before StartLoop, so that previousLoop also becomes 0 and not a leftover value.
        record.currentLoop = 0;
        StartLoop(record, levels, 0);
        return base::LogInfo("First daily challenge loop: 0");
    }
    // Whole dates are compared: a loop started at any hour on 1 March still runs on 31 March and
    // ends on 1 April. The end is noticed only when a level is asked for, so a loop can last
    // longer than its length.
    if ((Time::Now().Date() - start.Date()).Days() < DailyChallengeRecord::DAILY_CHALLENGE_LOOP_LENGTH) return;

    // The rate has to be taken before the lists it is computed from are cleared.
    const float rate = CompletionRate(record);
    base::LogInfo("Previous daily challenge loop ends: time start {0}, played {1}, completed {2}, rate {3}%",
                  start.ToString(), record.daysPlayedCurrentDailyChallengeLoop.size(),
                  record.daysCompletedCurrentDailyChallengeLoop.size(), rate * 100);
    record.daysPlayedCurrentDailyChallengeLoop.clear();
    record.daysCompletedCurrentDailyChallengeLoop.clear();
    record.cachedLevelsCurrentDailyChallengeLoop.clear();
    StartLoop(record, levels, LoopEarned(levels, rate));
    base::LogInfo("New daily challenge loop: {0}", record.currentLoop);
}

/// A day keeps the level that it was first given.
int PositionInCurrentLoop(DailyChallengeRecord& record, const Levels& levels) {
    if (record.levelsCurrentDailyChallengeLoop.empty()) FillLoopLevels(record, levels);
    auto& handedOut = record.cachedLevelsCurrentDailyChallengeLoop;
    // The number of days already served is the index of the next level, so the third new day takes
    // element 2. Past the end of the list the levels start over.
    const int next = Wrapped(record.levelsCurrentDailyChallengeLoop, static_cast<int>(handedOut.size()));
    const auto [entry, isNew] = handedOut.emplace(ChosenDayKey(), next);
    if (isNew) record.AddDayPlayedInCurrentLoopDailyChallenge();
    base::LogInfo("Level daily challenge index: {0} (current loop {1})", entry->second, record.currentLoop);
    return entry->second;
}

int PositionInLoops(DailyChallengeRecord& record, const Levels& levels) {
    // This must come first, since it can move the loop's start, which decides the next line.
    AdvanceLoop(record, levels);
    const bool isCurrent = ChosenDate() >= DateTime{record.tickStartCurrentDailyChallengeLoop}.Date();
    Pool::Get<GamePlayGroup>()->isInCurrentDailyChallengeLoop = isCurrent;
    if (isCurrent) return PositionInCurrentLoop(record, levels);

    // A day before the loop's start is placed by its number in the month and is not recorded: with
    // a range that begins at 40, day 5 gets position 44.
    const int position = Wrapped(levels.loopValues, record.previousLoop).x + ChosenDay() - 1;
    base::LogInfo("Level daily challenge index: {0} (previous loop {1})", position, record.previousLoop);
    return position;
}

int ChoosePosition(DailyChallengeRecord& record, const Levels& levels, int version) {
    // A forced level counts from 1 and leaves the record untouched. Otherwise version 2 goes by
    // day and version 4 or later by loop. With no chosen day, no loops or another version, the
    // rotation decides.
    if (const int forced = Pool::Get<GamePlayGroup>()->levelCheatDailyChallenge; forced > 0) return forced - 1;
    if (ChosenDay() > 0 && version == kPerDayVersion) return PositionPerDay(record);
    if (ChosenDay() > 0 && version >= kFirstLoopVersion && !levels.loopValues.empty())
        return PositionInLoops(record, levels);
    return PositionInRotation(record, levels);
}

}  // namespace

void RegisterDailyChallengeRecord() {
    RecordParts::Register<DailyChallengeRecord>("isAddTubeBlocked");
}

void DailyChallengeRecord::CheckNewDayForDailyChallenge() {
    const DateTime now = Time::Now();
    // The year is compared too, so the same month a year later also empties the calendar. The
    // loop's fields are left alone, because a loop does not end with the month.
    if (now.Month() == dailyChallengeLastMonth && now.Year() == dailyChallengeLastYear) return;
    dailyChallengeCompletedDays.clear();
    dictLevelDailyChallenge.clear();
    milestoneClaimed = 0;
    dailyChallengeLastMonth = now.Month();
    dailyChallengeLastYear = now.Year();
}

std::pair<int, int> DailyChallengeRecord::GetDailyChallengeProgress() const {
    // Uses the stored month and year, which start at 0, so CheckNewDayForDailyChallenge must have
    // run before.
    return {static_cast<int>(dailyChallengeCompletedDays.size()),
            DateTime::DaysInMonth(dailyChallengeLastYear, dailyChallengeLastMonth)};
}

int DailyChallengeRecord::GetIndexLevelChallenge() const {
    const auto found = dictLevelDailyChallenge.find(ChosenDay());
    return found == dictLevelDailyChallenge.end() ? -1 : found->second;
}

bool DailyChallengeRecord::IsTutorialLevelChallenge() const {
    // True while no more than one level has been handed out by day and the chosen day is the one
    // that got it.
    return levelLastChallengeUsed <= 1 && GetIndexLevelChallenge() == 0;
}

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
    // Milestones count as claimed in order, so comparing two counts is enough. With requirements
    // 3, 7 and 14, 8 days won and 1 claimed, 2 are reached and one is still waiting.
    return std::ranges::count_if(DailyChallengeConfig::Current().milestones, isReached) > milestoneClaimed;
}

}  // namespace Kavri
