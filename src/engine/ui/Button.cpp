/*
 * Passes a tap, or a direct call of Click, on to beforeClick and then onClick, unless something
 * between the button and its topmost ancestor refuses.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"

namespace engine {

Button::Button() {
    onTap.Subscribe(this, [this](const PointerEvent&) { Click(); });
}

void Button::SetInteractable(bool interactable) {
    if (m_IsInteractable == interactable) return;
    m_IsInteractable = interactable;
    onInteractableChanged.Emit(interactable);
}

void Button::Click() {
    if (!IsRunning() || !Answers()) return;
    beforeClick.Emit();
    onClick.Emit();
}

// One ancestor that is not interactable silences the buttons beneath it, whatever their own flag
// says.
bool Button::Answers() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        if (!node->interactable) return false;
    }
    return m_IsInteractable;
}

}  // namespace engine
