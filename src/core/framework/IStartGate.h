#pragma once

#include "engine/scene/Ref.h"

namespace Kavri {

/// What must be settled before any controller wakes, such as the player's consent. The dispatcher holds the start at
/// the first one in the scene, and wakes the controllers once it opens.
class IStartGate {
public:
    virtual ~IStartGate() = default;
    /// Calls `onOpen` once, when the start may go on.
    virtual void HoldStart(engine::Action onOpen) = 0;
};

}  // namespace Kavri
