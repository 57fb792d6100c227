/*
 * Queues what the application feeds in and turns it, once a frame, into pointer and key state and
 * into notices to the scene. The Feed methods only queue; RunFrame, called in the world's input
 * phase, works through the queue in order. A press picks the targets to press and those to drag,
 * and the moves after it decide between them: past a threshold the pressed ones are let go and a
 * drag begins, otherwise a release over a pressed target taps it.
 */
#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/scene/Graphic.h"
#include "engine/scene/VisibleList.h"

namespace engine {
namespace {

// How far the pointer must get from where it was pressed before the press becomes a drag, in world
// units.
constexpr float kDragThreshold = 24 * kWorldPerCanvas;

struct Fed {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };

    Kind kind;
    Vec2 pixel{0};
    float notches = 0;
    std::string text;
};

template <class T>
using Targets = std::vector<Ref<T>>;

/// Fills `found` with the running Ts of the nearest node, at or above the graphic's, that has any.
template <class T>
void FindNearest(const Graphic* graphic, Targets<T>& found) {
    // Without a graphic the list stays empty. The climb stops only between nodes, so several
    // targets on the nearest node are all found.
    found.clear();
    Ref<Node> node = graphic ? &graphic->GetNode() : nullptr;
    for (; node && found.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            T* target = dynamic_cast<T*>(component.get());
            if (target && target->IsRunning()) found.push_back(target);
        }
    }
}

// The type_identity keeps the arguments out of template deduction: the subject alone fixes their
// types, and what is passed converts to them.
template <class T, class... Args>
void Tell(const Targets<T>& targets, Subject<Args...> T::*notice, std::type_identity_t<Args>... args) {
    // A listener may do away with a later target in the list, so each is checked just before it is
    // told.
    for (const Ref<T>& target : targets) {
        if (target) ((*target).*notice).Emit(args...);
    }
}

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

/// Turns what was fed since the last frame into this frame's state, and into notices to the targets.
class Input::Dispatcher {
public:
    explicit Dispatcher(Input& input) : m_Input(input) {}

    void Feed(Fed fed) {
        const bool continuesMove = fed.kind == Fed::Kind::Move && !m_Fed.empty() && m_Fed.back().kind == fed.kind;
        // Moves are merged only while hovering: a drag that goes out and back within one frame is still a drag.
        if (continuesMove && !isPressed && m_Fed.size() == 1) m_Fed.pop_back();
        m_Fed.push_back(std::move(fed));
    }

    void RunFrame() {
        wasPressed = wasReleased = false;
        pressedKeys.clear();
        // Switching input off ends a running press with onUp or onEndDrag and without a tap,
        // though isPressed stays true until the release arrives.
        if (!m_Input.enabled) LetGo();
        // The queue is swapped out before it is worked through, so whatever a listener feeds in
        // meanwhile waits for the next frame and cannot upset this loop.
        m_Due.swap(m_Fed);
        for (const Fed& fed : m_Due) Dispatch(fed);
        m_Due.clear();
    }

    const VisibleList::Item* ItemAt(Vec2 world) {
        // Collected anew for each test, so that a hit test sees what listeners have changed
        // earlier in the same frame.
        m_Visible.Collect(TheWorld().Root());
        return m_Visible.HitTest(world);
    }

    /// The graphic there, if it may be answered for.
    const Graphic* LiveGraphicAt(Vec2 world) {
        const VisibleList::Item* item = m_Input.enabled ? ItemAt(world) : nullptr;
        // A graphic that is hit but not interactable yields nothing; what lies beneath it is not
        // tried, so it still covers that.
        return item && item->interactable ? item->graphic : nullptr;
    }

    PointerEvent pointer;
    bool isPressed = false;
    bool wasPressed = false;
    bool wasReleased = false;
    std::vector<std::string> heldKeys;
    std::vector<std::string> pressedKeys;

private:
    void Dispatch(const Fed& fed) {
        switch (fed.kind) {
            case Fed::Kind::Press: return Press(fed.pixel);
            case Fed::Kind::Move: return Move(fed.pixel);
            case Fed::Kind::Release: return Release();
            case Fed::Kind::Wheel: return Wheel(fed.notches);
            case Fed::Kind::KeyDown: return KeyDown(fed.text);
            // A key that goes down and up within one frame is no longer held after it, but remains
            // in pressedKeys until the next.
            case Fed::Kind::KeyUp: std::erase(heldKeys, fed.text); return;
            case Fed::Kind::Text:
                if (m_Input.enabled) m_Input.onText.Emit(fed.text);
                return;
        }
    }

    void Press(Vec2 pixel) {
        // A second press without a release between them first ends the one before.
        LetGo();
        isPressed = wasPressed = true;
        const Vec2 world = TheWorld().GetViewport().PixelToWorld(pixel);
        pointer = {.position = world, .pressPosition = world};
        if (m_Input.enabled) m_Input.beforePress.Emit();

        // The two searches climb separately, so a button and a draggable node above it can both
        // hear of the same press.
        FindNearest(LiveGraphicAt(world), m_Draggable);
        Hover();
        m_Pressed = m_Hovered;
        std::erase_if(m_Pressed, [](const Ref<PointerTarget>& target) { return !target || !target->Answers(); });
        Tell(m_Draggable, &DragTarget::onPress, pointer);
        Tell(m_Pressed, &PointerTarget::onDown, pointer);
    }

    void Move(Vec2 pixel) {
        const Vec2 world = TheWorld().GetViewport().PixelToWorld(pixel);
        // Counted from the last move dispatched, so merged moves lose no distance: from 0 by way
        // of 10 to 30, the one move left has a delta of 30.
        pointer.delta = world - pointer.position;
        pointer.position = world;
        Hover();

        std::erase_if(m_Draggable, [](const Ref<DragTarget>& target) { return !target || !target->IsRunning(); });
        // With nothing to drag, the press stays with its targets however far the pointer strays,
        // and a release back over them is still a tap.
        if (m_Draggable.empty()) return;
        // Measured from the place of the press and not from the last move, so that a slow drag
        // gets there too.
        if (!m_IsDragging && glm::distance(world, pointer.pressPosition) >= kDragThreshold) {
            m_IsDragging = true;
            Tell(m_Pressed, &PointerTarget::onUp, pointer);
            // Emptied so that the coming release finds nothing to tap and sends no second onUp.
            m_Pressed.clear();
            Tell(m_Draggable, &DragTarget::onBeginDrag, pointer);
        }
        if (m_IsDragging) Tell(m_Draggable, &DragTarget::onDrag, pointer);
    }

    void Release() {
        if (!isPressed) return;
        isPressed = false;
        wasReleased = true;
        pointer.delta = Vec2(0);

        // A release carries no position. Hovering is worked out again where the pointer last was,
        // since the scene may have changed since; with input off nothing is hovered and so nothing
        // is tapped.
        Hover();
        m_Tapped = m_Pressed;
        std::erase_if(m_Tapped, [this](const Ref<PointerTarget>& target) { return !Holds(m_Hovered, target); });
        // The press is over before the tap is told: targets hear onUp before onTap, and m_Tapped
        // keeps the list that LetGo clears.
        LetGo();
        Tell(m_Tapped, &PointerTarget::onTap, pointer);
    }

    /// Ends the press for everything that heard of it.
    void LetGo() {
        Tell(m_Pressed, &PointerTarget::onUp, pointer);
        if (m_IsDragging) Tell(m_Draggable, &DragTarget::onEndDrag, pointer);
        m_Pressed.clear();
        m_Draggable.clear();
        m_IsDragging = false;
    }

    void Hover() {
        // The old list is kept for comparison, so a target that stays under the pointer hears
        // nothing. Leaving is told before entering.
        m_WasHovered.swap(m_Hovered);
        FindNearest(LiveGraphicAt(pointer.position), m_Hovered);
        for (const Ref<PointerTarget>& target : m_WasHovered) {
            if (target && !Holds(m_Hovered, target)) target->onLeave.Emit(pointer);
        }
        for (const Ref<PointerTarget>& target : m_Hovered) {
            if (target && !Holds(m_WasHovered, target)) target->onEnter.Emit(pointer);
        }
    }

    void Wheel(float notches) {
        Targets<DragTarget> targets;
        FindNearest(LiveGraphicAt(pointer.position), targets);
        Tell(targets, &DragTarget::onWheel, notches);
    }

    void KeyDown(const std::string& key) {
        // A repeat of a held key still reaches onKey, but does not count as pressed in this frame.
        if (!Holds(heldKeys, key)) {
            heldKeys.push_back(key);
            pressedKeys.push_back(key);
        }
        if (m_Input.enabled) m_Input.onKey.Emit(key);
    }

    Input& m_Input;
    std::vector<Fed> m_Fed;
    std::vector<Fed> m_Due;
    VisibleList m_Visible;

    Targets<PointerTarget> m_Hovered;
    Targets<PointerTarget> m_WasHovered;
    Targets<PointerTarget> m_Pressed;
    Targets<PointerTarget> m_Tapped;
    Targets<DragTarget> m_Draggable;
    bool m_IsDragging = false;
};

Input::Input() : m_Dispatcher(std::make_unique<Dispatcher>(*this)) {
    TheWorld().inputPhase.Subscribe(this, [this] { m_Dispatcher->RunFrame(); });
}

// Defined here because the unique_ptr needs the complete Dispatcher to delete it, and the header
// only declares it.
Input::~Input() = default;

void Input::FeedPress(Vec2 pixel) {
    m_Dispatcher->Feed({.kind = Fed::Kind::Press, .pixel = pixel});
}

void Input::FeedMove(Vec2 pixel) {
    m_Dispatcher->Feed({.kind = Fed::Kind::Move, .pixel = pixel});
}

void Input::FeedRelease() {
    m_Dispatcher->Feed({.kind = Fed::Kind::Release});
}

void Input::FeedWheel(float notches) {
    m_Dispatcher->Feed({.kind = Fed::Kind::Wheel, .notches = notches});
}

void Input::FeedKey(std::string name, bool isDown) {
    m_Dispatcher->Feed({.kind = isDown ? Fed::Kind::KeyDown : Fed::Kind::KeyUp, .text = std::move(name)});
}

void Input::FeedText(std::string text) {
    m_Dispatcher->Feed({.kind = Fed::Kind::Text, .text = std::move(text)});
}

bool Input::WasPressedThisFrame() const {
    return m_Dispatcher->wasPressed;
}

bool Input::WasReleasedThisFrame() const {
    return m_Dispatcher->wasReleased;
}

bool Input::IsPressed() const {
    return m_Dispatcher->isPressed;
}

Vec2 Input::PointerPosition() const {
    return m_Dispatcher->pointer.position;
}

bool Input::WasKeyPressedThisFrame(std::string_view name) const {
    return Holds(m_Dispatcher->pressedKeys, name);
}

bool Input::IsKeyHeld(std::string_view name) const {
    return Holds(m_Dispatcher->heldKeys, name);
}

Ref<Graphic> Input::HitTest(Vec2 world) {
    const VisibleList::Item* item = m_Dispatcher->ItemAt(world);
    return item ? item->graphic : nullptr;
}

Ref<Button> Input::ButtonAt(Vec2 world) {
    Targets<PointerTarget> targets;
    FindNearest(m_Dispatcher->LiveGraphicAt(world), targets);
    // Looks only at the nearest node with running pointer targets, as a press does. If no button
    // there answers, those further up are not asked.
    for (const Ref<PointerTarget>& target : targets) {
        const Ref<Button> button = target.As<Button>();
        if (button && button->Answers()) return button;
    }
    return nullptr;
}

}  // namespace engine
