// The magic streak's popup while it runs and once it is over, and its home icon.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/magic_streak/PopupMagicStreak.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// Puts the player's record into a streak begun `hoursAgo` hours ago. BeginMagicStreak comes first,
// because the lines after it replace the values of a fresh streak with the sample's own.
void Streaking(int trophies, int step, double hoursAgo) {
    SimulatedBoardRecord& streak = PlayerPart<SimulatedBoardRecord>();
    streak.BeginMagicStreak();
    streak.tickBeginMagicStick = Time::Now().AddHours(-hoursAgo).ticks;
    // A streak lasts 24 hours: 3 hours ago leaves 21 to run, while 30 hours ago puts the end 6
    // hours in the past.
    streak.tickTimeEndMagicStreak = Time::Now().AddHours(24 - hoursAgo).ticks;
    streak.userDataMagicStreak->trophy = trophies;
    streak.coefficientsMagicStreak = step;
}

}  // namespace

void AddMagicStreakSamples(std::vector<Sample>& samples) {
    samples.push_back({"PopupMagicStreak", Stage::Home, [] {
                           // Step 5 is the top one, so the bar is full and reads x100.
                           Streaking(141, 5, 3);
                           Screen<PopupMagicStreak>()->Show();
                       }});
    samples.push_back({"PopupMagicStreak.Finished", Stage::Home, [] {
                           Streaking(416, 3, 30);
                           Screen<PopupMagicStreak>()->Show();
                       }});
    samples.push_back({"MagicStreakHomeIcon", Stage::Home, [] {
                           // From 1000 trophies on the icon counts in thousands, so 1250 reads
                           // "1k".
                           Streaking(1250, 4, 2);
                           Ref<MagicStreakHomeIcon> icon;
                           Gallery::Exhibit(Make<MagicStreakHomeIcon>().Scale(2).Bind(icon));
                           icon->CheckState();
                       }});
}

}  // namespace Kavri
