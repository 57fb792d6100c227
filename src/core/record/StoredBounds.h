// Keeps a stored record within what the game can play, whatever the file held.
#pragma once

namespace Kavri {

struct PlayerSecret;

/// The highest level that a record may hold: far beyond any player, and far below where the loop's sums overflow.
inline constexpr int kHighestLevel = 1'000'000;

/// Brings the core fields of a record just read within their bounds, and logs each one that was out.
void BoundStoredRecord(PlayerSecret& player);

}  // namespace Kavri
