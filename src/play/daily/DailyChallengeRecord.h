// The daily challenge's share of the player's record: the month's calendar, and which level each day was given.
// "The chosen day" is GamePlayGroup::currentLevelDailyChallenge. A day key reads "month3_day15".
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Record.h"

namespace Kavri {

struct DailyChallengeLevelConfigModel;

struct DailyChallengeRecord {
    static constexpr int DAILY_CHALLENGE_LOOP_LENGTH = 31;

    void InitStartGame() { CheckNewDayForDailyChallenge(); }
    /// Empties the calendar when the month has changed.
    void CheckNewDayForDailyChallenge();
    /// The days won, and the days in the calendar's month.
    std::pair<int, int> GetDailyChallengeProgress() const;
    /// The chosen day's place in the order in which days were opened, or -1.
    int GetIndexLevelChallenge() const;
    bool IsTutorialLevelChallenge() const;
    /// Hands the chosen day its level, and remembers the choice.
    const DailyChallengeLevelConfigModel& GetDailyChallengeLevelConfigModel();
    void AddDayPlayedInCurrentLoopDailyChallenge();
    void AddDayCompletedInCurrentLoopDailyChallenge();
    bool IsHaveUnclaimedReward() const;

    int dailyChallengeLastMonth = 0;
    int dailyChallengeLastYear = 0;
    std::vector<int> dailyChallengeCompletedDays;
    int milestoneClaimed = 0;
    bool completedDailyChallengeTutorial = false;
    /// Versions 1 and 3: when a level was last handed out, and which.
    int64_t lastTickPlayDailyChallenge = 0;
    int lastLevelPlayDailyChallenge = 0;
    int levelLastChallengeUsed = 0;
    bool isFinishTutorialChallenge = false;
    /// Version 2: the order in which the month's days were opened.
    std::map<int, int> dictLevelDailyChallenge;
    int64_t tickStartCurrentDailyChallengeLoop = 0;
    int previousLoop = 0;
    int currentLoop = 0;
    std::vector<std::string> daysPlayedCurrentDailyChallengeLoop;
    std::vector<std::string> daysCompletedCurrentDailyChallengeLoop;
    std::vector<int> levelsCurrentDailyChallengeLoop;
    bool finishedBlindTutorial = false;
    bool finishedTapTutorial = false;
    bool finishedMultiGiantTutorial = false;
    std::map<std::string, int> cachedLevelsCurrentDailyChallengeLoop;
    FIELDS(dailyChallengeLastMonth, dailyChallengeLastYear, dailyChallengeCompletedDays, milestoneClaimed,
           completedDailyChallengeTutorial, lastTickPlayDailyChallenge, lastLevelPlayDailyChallenge,
           levelLastChallengeUsed, isFinishTutorialChallenge, dictLevelDailyChallenge,
           tickStartCurrentDailyChallengeLoop, previousLoop, currentLoop, daysPlayedCurrentDailyChallengeLoop,
           daysCompletedCurrentDailyChallengeLoop, levelsCurrentDailyChallengeLoop, finishedBlindTutorial,
           finishedTapTutorial, finishedMultiGiantTutorial, cachedLevelsCurrentDailyChallengeLoop)
};

/// Stores the part in the player's record, after the gift box.
void RegisterDailyChallengeRecord();

}  // namespace Kavri
