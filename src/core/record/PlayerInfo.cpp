/*
 * Renames the player, storing the new name first because each part's hook on the pooled
 * PlayerSecret is handed that stored value.
 */
#include "core/record/PlayerInfo.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"

namespace Kavri {

void PlayerInfo::Rename(std::string newName) {
    name = std::move(newName);
    PlayerSecret& player = Pool::Get<PlayerSecret>();
    player.hasSetProfileName = true;
    player.parts.ForEach([this](const RecordPartKind& kind, void* part) {
        if (kind.onRename) kind.onRename(part, name);
    });
}

}  // namespace Kavri
