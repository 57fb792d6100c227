#include "core/record/PlayerInfo.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "leaderboards/SimulatedBoardRecord.h"

namespace Kavri {

void PlayerInfo::Rename(std::string newName) {
    name = std::move(newName);
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    player.hasSetProfileName = true;
    for (const auto& row : {player.Part<SimulatedBoardRecord>().userDataMagicStreak,
                            player.Part<SimulatedBoardRecord>().userDataLeaderboard}) {
        if (row) row->name = name;
    }
}

}  // namespace Kavri
