/*
 * Clamps the level fields of a record in place and logs each change; a stored level of 0 becomes
 * 1, and 2,000,000 becomes 1,000,000.
 */
#include "core/record/StoredBounds.h"

#include <algorithm>
#include <string_view>

#include "base/Log.h"
#include "core/record/PlayerSecret.h"

namespace Kavri {
namespace {

void Bound(int& value, int lowest, int highest, std::string_view field) {
    const int bounded = std::clamp(value, lowest, highest);
    // Both bounds are themselves allowed, so a value equal to one passes unlogged.
    if (bounded == value) return;
    base::LogWarning("The stored record's {} of {} is out of bounds, and is read as {}", field, value, bounded);
    value = bounded;
}

}  // namespace

void BoundStoredRecord(PlayerSecret& player) {
    Bound(player.level, 1, kHighestLevel, "level");
    Bound(player.levelTracking, 1, kHighestLevel, "levelTracking");
    // 0 until the first level is started.
    Bound(player.levelFirstTime, 0, kHighestLevel, "levelFirstTime");
}

}  // namespace Kavri
