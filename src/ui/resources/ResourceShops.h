#pragma once

#include <functional>

#include "core/record/ResourceType.h"

namespace Kavri {

/// What a resource bar's plus button opens. The screens that sell a resource set its opener when they are made, so
/// that the bars, which every screen shows, name none of them. Kept per world.
class ResourceShops {
public:
    /// The opener finds its screen in the scene when it runs, and does nothing when the scene has none.
    static void Set(ResourceType type, std::function<void()> open);
    /// Does nothing when no screen sells the resource.
    static void Open(ResourceType type);
};

}  // namespace Kavri
