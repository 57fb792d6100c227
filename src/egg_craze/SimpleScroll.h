#pragma once

#include "engine/motion/Routine.h"
#include "engine/ui/Pointer.h"
#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

/// Drags its first child up and down, and springs it back to where it rests once let go.
class SimpleScroll : public ScreenBehaviour {
public:
    float scrollSpeed = 1;
    float returnDelay = 0.5f;
    float returnDuration = 0.25f;

    void SetInputEnabled(bool enabled);
    void ResetToInitialImmediate();
    bool IsInputEnabled() const { return isInputEnabled; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Node* Content() const;
    Routine CoReturn();

    Vec2 lastDragPosition{0};
    Vec2 initialAnchoredPos{0};
    RoutineHandle returnRoutine;
    bool isInputEnabled = true;
    bool isDragging = false;
};

}  // namespace Kavri
