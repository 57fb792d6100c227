/*
 * Hands each controller or group to its registry when the dispatcher locates it; a controller's
 * activity is read afresh from its node.
 */
#include "core/framework/BaseController.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"

namespace Kavri {

void BaseController::LocateController() {
    Controllers::AddByOwnClass(*this);
}

bool BaseController::IsActive() const {
    return GetNode().IsActiveSelf();
}

void BaseGroup::LocateGroup() {
    Pool::SetByOwnClass(*this);
}

}  // namespace Kavri
