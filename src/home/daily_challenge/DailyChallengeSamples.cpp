// The calendar in each of its states.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/daily_challenge/DailyChallengeIconHome.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {
namespace {

// Has to reach the configured `levelUnlock`, or `PopupDailyChallenge::Show` takes its locked
// branch and the samples lose their calendar.
constexpr int kUnlockedLevel = 40;

/// A month in which every other day up to yesterday was won, and today too when `isTodayWon`.
void PrepareMonth(int version, bool isTodayWon) {
    IDataExt::Game().isHaveDailyChallenge = true;
    IDataExt::Game().verDailyChallenge = version;
    PlayerSecret& player = IDataExt::PlayerData();
    player.level = kUnlockedLevel;
    player.Part<DailyChallengeRecord>().completedDailyChallengeTutorial = true;
    // Runs before the won days are written, so that the record already stands in the current month
    // when `Refresh` makes the same check. A month change found only then would come after the
    // sample's days were in place.
    player.Part<DailyChallengeRecord>().CheckNewDayForDailyChallenge();
    const int today = Time::Now().Day();
    player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.clear();
    // Stops short of today, so the push below cannot enter today twice. On the 6th this gives 1, 3
    // and 5, and 6 joins them when `isTodayWon`; on the 1st the loop adds nothing.
    for (int day = 1; day < today; day += 2)
        player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.push_back(day);
    if (isTodayWon) player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays.push_back(today);
    // Paid up, so that the calendar shows without a reveal over it.
    player.Part<DailyChallengeRecord>().milestoneClaimed = 0;
    // `milestoneClaimed` is a count that the bar reads as "the first n are paid", which matches
    // this loop while the requirements ascend. With requirements 3 and 7, five won days give 1.
    for (const DailyChallengeMilestone& milestone : DailyChallengeConfig::Current().milestones) {
        if (milestone.requirement <= std::ssize(player.Part<DailyChallengeRecord>().dailyChallengeCompletedDays))
            ++player.Part<DailyChallengeRecord>().milestoneClaimed;
    }
}

void Show(int version, bool isTodayWon) {
    PrepareMonth(version, isTodayWon);
    Screen<PopupDailyChallenge>()->Show();
}

}  // namespace

void AddDailyChallengeSamples(Samples& samples) {
    samples.push_back({"PopupDailyChallenge", Stage::Home, [] { Show(2, false); }});
    samples.push_back({"PopupDailyChallenge.TodayWon", Stage::Home, [] { Show(4, true); }});
    samples.push_back({"PopupDailyChallenge.SecondLook", Stage::Home, [] { Show(5, false); }});
    // Setting the count back to 0 after the preparation leaves each reached milestone due, so
    // opening the calendar grants them and brings up the reveal.
    samples.push_back({.name = "PopupDailyChallenge.MilestonesPaid",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               PrepareMonth(5, false);
                               PlayerPart<DailyChallengeRecord>().milestoneClaimed = 0;
                               Screen<PopupDailyChallenge>()->Show();
                           },
                       .seconds = 2});
    samples.push_back({"PopupDailyChallenge.FirstVersion", Stage::Home, [] { Show(1, false); }});
    // The first `Show` marks the tutorial as done, so the flag is cleared after it and the
    // calendar opened again, now with the overlay and the hand.
    samples.push_back({"PopupDailyChallenge.FirstVisit", Stage::Home, [] {
                           Show(2, false);
                           PlayerPart<DailyChallengeRecord>().completedDailyChallengeTutorial = false;
                           Screen<PopupDailyChallenge>()->Show();
                       }});
    // `Refresh` takes the just-won day and resets it to 0, so it is set after the first `Show` and
    // used up by the second, which plays the flight.
    samples.push_back({.name = "PopupDailyChallenge.JustWon",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               Show(3, true);
                               IDataExt::GamePlay()->levelDailyChallengeJustCompleted = Time::Now().Day();
                               Screen<PopupDailyChallenge>()->Show();
                           },
                       .seconds = 1.4f});
    samples.push_back({"DailyChallengeIconHome", Stage::Home, [] {
                           PrepareMonth(1, false);
                           PlayerPart<DailyChallengeRecord>().completedDailyChallengeTutorial = false;
                           Ref<DailyChallengeIconHome> icon;
                           Gallery::Exhibit(Make<DailyChallengeIconHome>().Scale(2).Bind(icon));
                           icon->CheckState();
                           icon->CheckShowTutorial();
                       }});
    // The level is lowered after `PrepareMonth`, which would overwrite it. The challenge itself
    // stays switched on, so the lock names the level to reach instead of "Coming soon!".
    samples.push_back({"PopupDailyChallenge.Locked", Stage::Home, [] {
                           PrepareMonth(2, false);
                           IDataExt::PlayerData().level = 5;
                           Screen<PopupDailyChallenge>()->Show();
                       }});
}

}  // namespace Kavri
