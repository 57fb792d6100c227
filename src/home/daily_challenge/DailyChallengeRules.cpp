/*
 * Holds the rules of the daily challenge calendar and the steps that start, book and reward its
 * days. The functions for a day's state, the progress bar and the texts work from their arguments
 * alone. GrantDueMilestones and OnGameDailyChallengeOver change the player's record and then raise
 * SAVE_DATA. The days that the second one books are what the first one counts toward milestones.
 */
#include "home/daily_challenge/DailyChallengeRules.h"

#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"

namespace Kavri::DailyChallenge {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMonths = 12;
/// From this version on, the days won count toward the 31-day loops.
constexpr int kFirstLoopVersion = 4;
constexpr float kCoverSeconds = 0.5f;

// Keeps one entry per type, in order of first appearance: gold of 100 and then 50 becomes a single
// 150.
void Add(Totals& totals, ResourceType type, int amount) {
    const auto same = std::ranges::find(totals, type, &Totals::value_type::first);
    if (same == totals.end()) {
        totals.emplace_back(type, amount);
    } else {
        same->second += amount;
    }
}

}  // namespace

DayState StateOf(int day, int today, const std::vector<int>& wonDays, int version) {
    // Tested first, so a day that was won stays completed whether it is today or past.
    if (std::ranges::find(wonDays, day) != wonDays.end()) return DayState::Completed;
    if (day == today) return DayState::TodayNotCompleted;
    // Earlier versions fall through, and there a past day without a win has the same state as a
    // day to come.
    if (day < today && version >= kFirstVersionWithMissedDays) return DayState::Missed;
    return DayState::NotCompleted;
}

bool IsPlayable(DayState state, int version) {
    return version >= kFirstVersionWithMissedDays &&
           (state == DayState::TodayNotCompleted || state == DayState::Missed);
}

// Each milestone sits at its checkpoint, and the days between two milestones share the space
// evenly. With requirements 5 and 10 at 0.3 and 0.6, seven wins give 0.3 + 0.3 * 2/5 = 0.42.
float ProgressOf(int won, int daysInMonth, const std::vector<int>& requirements,
                 const std::vector<float>& checkpoints) {
    int lastRequirement = 0;
    float lastCheckpoint = 0;
    // Milestones without a checkpoint, or the reverse, are left out.
    const size_t count = std::min(requirements.size(), checkpoints.size());
    for (size_t i = 0; i < count; ++i) {
        if (won < requirements[i]) {
            const auto along =
                static_cast<float>(won - lastRequirement) / static_cast<float>(requirements[i] - lastRequirement);
            return lastCheckpoint + (checkpoints[i] - lastCheckpoint) * along;
        }
        lastRequirement = requirements[i];
        lastCheckpoint = checkpoints[i];
    }
    // A last milestone on the month's last day leaves nothing to share out: the bar is full.
    if (daysInMonth <= lastRequirement) return 1;
    // Past the last milestone the rest of the month fills the bar: with 20 at 0.8 in a 30-day
    // month, 25 wins give 0.9.
    const auto along = static_cast<float>(won - lastRequirement) / static_cast<float>(daysInMonth - lastRequirement);
    return std::min(lastCheckpoint + (1 - lastCheckpoint) * along, 1.0f);
}

std::string MonthName(int month) {
    static constexpr std::array<const char*, kMonths> kNames{"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};
    // Out-of-range months are pulled to the nearest end, so 0 reads January and 13 reads December.
    return kNames.at(static_cast<size_t>(std::clamp(month, 1, kMonths) - 1));
}

std::string NextDayText(int month, int today, int daysInMonth) {
    if (today < daysInMonth) return fmt::format("{0} {1}", MonthName(month), today + 1);
    // December wraps round: 12 % 12 + 1 is 1, while April gives 5.
    return fmt::format("{0} {1}", MonthName(month % kMonths + 1), 1);
}

std::string CountdownText(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    // 3725 seconds read "01h 02m", and 125 seconds read "02m 05s".
    if (hours > 0) return fmt::format("{:02}h {:02}m", hours, minutes);
    return fmt::format("{:02}m {:02}s", minutes, seconds % kSecondsPerMinute);
}

std::string QuantityText(ResourceType type, int quantity) {
    if (type != ResourceType::UnlimitedLive) return std::to_string(quantity);
    constexpr int kMinutesPerHour = 60;
    const int hours = quantity / kMinutesPerHour;
    const int rest = quantity % kMinutesPerHour;
    std::string text = hours > 0 ? fmt::format("{}h", hours) : "";
    // Minutes are padded only after hours: 45 gives "45m", 65 gives "1h05m" and 120 gives "2h".
    if (rest > 0) text += quantity < kMinutesPerHour ? fmt::format("{}m", rest) : fmt::format("{:02}m", rest);
    return text;
}

Grant GrantDueMilestones(PlayerSecret& player, const std::vector<DailyChallengeMilestone>& milestones) {
    Grant grant;
    const auto won = static_cast<int>(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.size());
    // Stops at the first milestone not reached, which relies on requirements in ascending order.
    for (int i = 0; i < std::ssize(milestones) && won >= milestones[i].requirement; ++i) {
        if (player.Part<DailyChallengeRecord>().milestoneClaimed >= i + 1) continue;
        for (const DailyChallengeMilestoneReward& reward : milestones[i].rewards) {
            Add(grant.totals, reward.type, ToWalletAmount(reward.type, reward.quantity));
        }
        // Marks the milestone as claimed, so calling again with no new wins grants nothing.
        player.Part<DailyChallengeRecord>().milestoneClaimed = i + 1;
        grant.milestones.push_back(i);
    }
    // Paid out after the loop, so a type found in several milestones is added once with its sum.
    for (const auto& [type, amount] : grant.totals) player.hybridData.AddResource(type, amount);
    if (!grant.milestones.empty()) EventController::RaiseEvent(EventList::SAVE_DATA);
    return grant;
}

bool OnGameDailyChallengeOver(bool isVictory) {
    PlayerSecret& player = IDataExt::PlayerData();
    GamePlayGroup& play = *IDataExt::GamePlay();
    // Read before CheckNewDayForDailyChallenge, which overwrites both with the current month.
    const std::pair chosenIn{player.Part<DailyChallengeRecord>().dailyChallengeLastMonth,
                             player.Part<DailyChallengeRecord>().dailyChallengeLastYear};
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    const bool isMonthOver =
        chosenIn.first != 0 && chosenIn != std::pair{player.Part<DailyChallengeRecord>().dailyChallengeLastMonth,
                                                     player.Part<DailyChallengeRecord>().dailyChallengeLastYear};
    const int day = play.currentLevelDailyChallenge;
    std::vector<int>& won = player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays;
    // Without the month check, day 31 finished just after midnight would be booked into the new
    // month's emptied list.
    const bool isBooked = isVictory && !isMonthOver && day > 0 && std::ranges::find(won, day) == won.end();
    if (isBooked) {
        won.push_back(day);
        // A day from before the loop's start still counts for the calendar, but not for the rate
        // that picks the next loop.
        if (IDataExt::Game().verDailyChallenge >= kFirstLoopVersion && play.isInCurrentDailyChallengeLoop) {
            player.Part<DailyChallengeRecord>().AddDayCompletedInCurrentLoopDailyChallenge();
        }
        // Set only for a booked day; the home screen reads it to decide whether to return to the
        // calendar.
        play.levelDailyChallengeJustCompleted = day;
    }
    // Raised for every win, even when the day was already booked or its month is over.
    if (isVictory) EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_COMPLETE_DAILY_CHALLENGE);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return isBooked;
}

void PlayChosenDay() {
    // A forced level left over here would override the chosen day in ChoosePosition.
    IDataExt::GamePlay()->levelCheatDailyChallenge = 0;
    Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, true);
    // Set before NEW_GAME is raised, so its listeners already find the daily challenge mode.
    IDataExt::Game().SetGameMode(GameMode::DailyChallenge);
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

}  // namespace Kavri::DailyChallenge
