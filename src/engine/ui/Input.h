#pragma once

#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace engine {

/// The pointer and the keyboard. What the application feeds in is dispatched at the start of the next frame.
class Input : public Object {
public:
    Input();
    ~Input() override;

    // From the application, in pixels from the window's top left. Keys go by their SDL names: "Escape", "A".
    void FeedPress(Vec2 pixel);
    void FeedMove(Vec2 pixel);
    void FeedRelease();
    void FeedWheel(float notches);
    void FeedKey(std::string name, bool isDown);
    void FeedText(std::string text);

    // These answer even while input is switched off.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool IsPressed() const;
    /// In world units.
    Vec2 PointerPosition() const;
    bool WasKeyPressedThisFrame(std::string_view name) const;
    bool IsKeyHeld(std::string_view name) const;

    /// The graphic that the pointer would land on at a point of the world.
    Ref<Graphic> HitTest(Vec2 world);
    /// The button that a tap there would press now.
    Ref<Button> ButtonAt(Vec2 world);

    /// The switch for all input to the tree.
    bool enabled = true;

    /// Before a press is hit-tested, so that what is still moving into place can settle there and take the press
    /// where the player aimed it.
    Subject<> beforePress;
    /// While input is switched on. A held key repeats.
    Subject<const std::string&> onKey;
    Subject<const std::string&> onText;

private:
    class Dispatcher;
    std::unique_ptr<Dispatcher> m_Dispatcher;
};

inline Input& TheInput() {
    return PerWorld<Input>();
}

}  // namespace engine
