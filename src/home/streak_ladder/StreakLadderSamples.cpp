// The ladder as it stands, with a chest due and as it falls; its icon; the streak at stake when a player would quit.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/PopupWarningWinStreak.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "play/screens/ScreenLevelWin.h"
#include "ui/gallery/Gallery.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

// Puts the player at the lowest level that the ladder's checks accept, inside a running cycle with
// the given streak. Milestones collected earlier stay collected unless the cycle had ended,
// because the reset is what clears them.
void Prepare(int streak) {
    IDataExt::Game().isHaveWinstreak = true;
    IDataExt::PlayerData().level = Authored<StreakLadderConfig>().levelUnlock;
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    // Must come before the count is written, since a reset sets the streak to 0: after an ended
    // cycle, Prepare(4) would otherwise leave 0.
    if (ladder.IsFinishBalloonStreak()) ladder.ResetStreakLadder();
    ladder.countWinStreak = streak;
}

}  // namespace

void AddStreakLadderSamples(Samples& samples) {
    samples.push_back({"PopupStreakLadder", Stage::Home, [] {
                           Prepare(4);
                           Screen<PopupStreakLadder>()->Show();
                       }});
    samples.push_back({.name = "PopupStreakLadder.Chest",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               // IsHaveRewardNotCollect holds here only while 6 is one of the
                               // configured milestones and has not been collected in the running
                               // cycle.
                               Prepare(6);
                               Screen<PopupStreakLadder>()->Show();
                           },
                       .seconds = 6});
    samples.push_back({.name = "PopupStreakLadder.Fall",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               Prepare(13);
                               // Prepare does not touch this flag, so it is raised separately,
                               // before the popup is shown.
                               PlayerPart<StreakLadderRecord>().isDownStreak = true;
                               Screen<PopupStreakLadder>()->Show();
                           },
                       .seconds = 0.8f});
    samples.push_back({.name = "ScreenLevelWin.Streak",
                       .stage = Stage::Level,
                       .show =
                           [] {
                               // The level that Prepare sets is enough for
                               // StreakLadderFeature::ShowWinStrips, which asks for the unlock
                               // level or above.
                               Prepare(7);
                               Screen<ScreenLevelWin>()->Show();
                               Screen<ScreenLevelWin>()->OnShowReward();
                           },
                       .seconds = 1.5f});
    samples.push_back({"PopupWarningWinStreak", Stage::Home, [] {
                           Prepare(5);
                           Screen<PopupWarningWinStreak>()->Show();
                       }});
    samples.push_back({"StreakHomeIcon", Stage::Home, [] {
                           Prepare(4);
                           Ref<StreakHomeIcon> icon;
                           // Bind fills the local reference, so CheckState has to come after this
                           // line. At home, StreakLadderFeature::CheckHomeIcons makes that call.
                           Gallery::Exhibit(Make<StreakHomeIcon>().Scale(2).Bind(icon));
                           icon->CheckState();
                       }});
    samples.push_back({"PopupConfirmQuit.Streak", Stage::Level, [] {
                           // Without lives to lose, the question is about the streak.
                           IDataExt::Game().isHaveLive = false;
                           IDataExt::Game().isHaveWinstreak = true;
                           IDataExt::PlayerData().level = Authored<StreakLadderConfig>().levelUnlock;
                           // A stake needs a streak above 0: with 3,
                           // StreakLadderFeature::StakeInLevel reports a count of 3. The cycle's
                           // end plays no part in it, so this sample does without Prepare.
                           PlayerPart<StreakLadderRecord>().countWinStreak = 3;
                           Screen<PopupConfirmQuit>()->Show([] {});
                       }});
}

}  // namespace Kavri
