#include "core/record/PlayerInfo.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"

namespace Kavri {

void PlayerInfo::Rename(std::string newName) {
    name = std::move(newName);
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    player.hasSetProfileName = true;
    for (const auto& row : {player.userDataMagicStreak, player.userDataLeaderboard}) {
        if (row) row->name = name;
    }
}

}  // namespace Kavri
