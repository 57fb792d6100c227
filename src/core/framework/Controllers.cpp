/*
 * Gives each world one controller registry, kept apart by its local type.
 */
#include "core/framework/Controllers.h"

#include "engine/scene/World.h"

namespace Kavri {

ObjectRegistry& Controllers::Registry() {
    struct ControllerRegistry : ObjectRegistry {};
    return PerWorld<ControllerRegistry>();
}

}  // namespace Kavri
