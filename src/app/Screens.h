// Which screens each scene has.
#pragma once

#include "engine/ui/Layout.h"

namespace Kavri {

engine::Layout PersistentScreens();
engine::Layout HomeScreens();
engine::Layout LevelScreens();

}  // namespace Kavri
