#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// Answers a tap while it is enabled and interactable. How it looks when pressed is up to its listeners.
class Button : public PointerTarget {
public:
    Button();

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable);
    /// As a tap would: nothing happens unless it is running and interactable.
    void Click();
    bool Answers() const override;

    Subject<> onClick;
    /// Heard just before onClick, by waits that must outlast whatever replaces onClick's listeners.
    Subject<> beforeClick;
    Subject<bool> onInteractableChanged;

private:
    bool m_IsInteractable = true;
};

}  // namespace engine
