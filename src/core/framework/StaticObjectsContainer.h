#pragma once

#include "engine/scene/Node.h"

namespace Kavri {

/// Marks the part of the start-up scene that lasts for the whole run.
class StaticObjectsContainer : public engine::Component {
public:
    /// Its children and grandchildren are the controllers. Left empty, it is the container's own node.
    engine::Ref<engine::Node> staticControllersParent;
};

}  // namespace Kavri
