// The streak at stake when a player would quit a level.
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "ui/gallery/Gallery.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

void AddStreakLadderSamples(Samples& samples) {
    samples.push_back({"PopupConfirmQuit.Streak", Stage::Level, [] {
                           // Without lives to lose, the question is about the streak.
                           IDataExt::Game().isHaveLive = false;
                           IDataExt::Game().isHaveWinstreak = true;
                           IDataExt::PlayerData().level = Authored<StreakLadderConfig>().levelUnlock;
                           PlayerPart<StreakLadderRecord>().countWinStreak = 3;
                           Screen<PopupConfirmQuit>()->Show([] {});
                       }});
}

}  // namespace Kavri
