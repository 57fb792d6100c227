// What nearly every file of the game includes: the engine, the registries, the event bus and the component bases.
#pragma once

#include "core/framework/BaseController.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/EventRx.h"
#include "core/framework/Pool.h"
#include "core/framework/Screen.h"
#include "engine/Engine.h"

namespace Kavri {
using namespace engine;
}
