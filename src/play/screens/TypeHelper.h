#pragma once

namespace Kavri {

/// The helpers that the helper popup can offer. Key is the magic wand.
enum class TypeHelper { Undo, Shuffle, AddTube, AddOrder, RemoveFrozen, RemoveCover, Key };

}  // namespace Kavri
