// The daily challenge's rules that need no screen: what each calendar cell shows, where the bar stands, the texts of
// the calendar, the milestones' grant and the booking of a finished challenge.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri {

struct DailyChallengeMilestone;
struct PlayerSecret;

namespace DailyChallenge {

/// The stored values of a calendar cell.
enum class DayState { NotCompleted, Completed, TodayNotCompleted, Missed };

/// From this version on, missed days can be played after an ad.
inline constexpr int kFirstVersionWithMissedDays = 2;

DayState StateOf(int day, int today, const std::vector<int>& wonDays, int version);
/// Whether a cell in that state can be chosen.
bool IsPlayable(DayState state, int version);

/// Where `won` days put the bar's marker, from 0 to 1, with each milestone at its checkpoint and the month's end at 1.
float ProgressOf(int won, int daysInMonth, const std::vector<int>& requirements, const std::vector<float>& checkpoints);

/// "March", whatever the device's language.
std::string MonthName(int month);
/// The day that the wait button names: tomorrow, or the 1st of the next month. "April 1".
std::string NextDayText(int month, int today, int daysInMonth);
/// "05h 07m" with hours left, else "07m 09s".
std::string CountdownText(int seconds);
/// The first reward of a milestone, as its first display writes it: "1h30m" for 90 minutes of lives, "250" for gold.
std::string QuantityText(ResourceType type, int quantity);

/// Amounts by resource, in the order in which each first came up; lives in seconds.
using Totals = std::vector<std::pair<ResourceType, int>>;

struct Grant {
    Totals totals;
    /// The milestones granted now, by index.
    std::vector<int> milestones;
};

/// Grants every milestone that the days won have reached and that has not been granted this month, and credits the
/// wallet. Nothing is granted twice.
Grant GrantDueMilestones(PlayerSecret& player, const std::vector<DailyChallengeMilestone>& milestones);

/// Books the end of a challenge level for the chosen day. A win is booked once, and only in the month in which the
/// day was chosen: a level won after midnight at the month's end books nothing. Returns whether a day was booked.
bool OnGameDailyChallengeOver(bool isVictory);

/// Plays the chosen day: the cover, the mode, and the level.
void PlayChosenDay();

}  // namespace DailyChallenge
}  // namespace Kavri
