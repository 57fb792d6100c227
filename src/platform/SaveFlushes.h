// Lets a tool hear each save of the store as it starts to write and once it is written, so as to check what a kill
// at any moment leaves behind.
#pragma once

#include <functional>

namespace platform {

class KeyValueStore;

/// From now on `listener` hears every flush that writes: with `written` false before it writes, and true once it has.
/// None at first; an empty function stops it.
void ListenToFlushes(std::function<void(const KeyValueStore& store, bool written)> listener);

}  // namespace platform
