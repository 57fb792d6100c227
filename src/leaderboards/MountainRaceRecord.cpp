/*
 * Registers the mountain race's record and settings, and decides from the game's switch and the
 * player's level whether the race is open.
 */
#include "leaderboards/MountainRaceRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "leaderboards/MountainRaceConfig.h"

namespace Kavri {

void RegisterMountainRaceRecord() {
    RecordParts::Register<MountainRaceRecord>("chestIndex");
}

bool MountainRaceRecord::IsMountainRaceUnlocked() const {
    // The unlock level itself counts: with the default of 15, level 15 opens the race and 14 does
    // not.
    return Pool::Get<Game>().isHaveMountainRace &&
           Pool::Get<PlayerSecret>().level >= Authored<MountainRaceConfig>().levelUnlock;
}

void RegisterMountainRaceConfig() {
    FeatureConfigs::Register<MountainRaceConfig>(MountainRaceConfig::kFile);
}

}  // namespace Kavri
