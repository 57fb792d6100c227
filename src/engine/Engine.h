// What nearly every piece of game code uses. The rarer parts (skeletons, particles, scrolling, audio) are included
// where they are needed.
#pragma once

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
