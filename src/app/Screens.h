// Which screens each scene has.
#pragma once

#include "engine/ui/Layout.h"

namespace Kavri {

engine::Layout PersistentScreens();
/// The same in parts: the group alone, then its screens from `from` on, `count` of them, in their order.
engine::Layout PersistentScreenGroup();
size_t CountPersistentScreens();
void AddPersistentScreens(engine::Layout& group, size_t from, size_t count);
engine::Layout HomeScreens();
engine::Layout LevelScreens();

}  // namespace Kavri
