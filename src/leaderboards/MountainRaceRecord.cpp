#include "leaderboards/MountainRaceRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "leaderboards/MountainRaceConfig.h"

namespace Kavri {

void RegisterMountainRaceRecord() {
    RecordParts::Register<MountainRaceRecord>("chestIndex");
}

bool MountainRaceRecord::IsMountainRaceUnlocked() const {
    return Pool::Get<Game>().isHaveMountainRace &&
           Pool::Get<PlayerSecret>().level >= Pool::Get<GameConfig>().MountainRaceConfig->levelUnlock;
}

}  // namespace Kavri
