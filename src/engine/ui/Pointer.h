#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Subject.h"

namespace engine {

/// In world units.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Hears the pointer when it lands on a graphic at or below its node. Every target on the nearest such node hears it.
class PointerTarget : public Component {
public:
    /// One that does not answer hears no press, and still keeps it from the targets above it.
    virtual bool Answers() const { return true; }

    Subject<const PointerEvent&> onDown;
    /// Also when the pointer has left, or a drag has taken it over.
    Subject<const PointerEvent&> onUp;
    Subject<const PointerEvent&> onEnter;
    Subject<const PointerEvent&> onLeave;
    /// Pressed and released on it, with no drag between.
    Subject<const PointerEvent&> onTap;
};

/// Takes over a press that began at or below its node, even on a button, once the pointer has moved far enough.
class DragTarget : public Component {
public:
    /// A press that may yet become a drag.
    Subject<const PointerEvent&> onPress;
    Subject<const PointerEvent&> onBeginDrag;
    Subject<const PointerEvent&> onDrag;
    Subject<const PointerEvent&> onEndDrag;
    /// In notches; away from the player is positive.
    Subject<float> onWheel;
};

}  // namespace engine
