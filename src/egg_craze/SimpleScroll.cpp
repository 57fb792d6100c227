/*
 * Moves the node's first child up and down with the pointer and, when a drag ends, runs a routine
 * that waits and then eases the child back to its resting position. The drag handlers, the routine
 * and the reset share isDragging, returnRoutine and initialAnchoredPos. A new drag, a disable or a
 * reset stops the routine first, so that two of them do not move the content at once.
 */
#include "egg_craze/SimpleScroll.h"

#include <algorithm>

namespace Kavri {

Node* SimpleScroll::Content() const {
    return GetNode().ChildCount() > 0 ? &GetNode().Child(0) : nullptr;
}

void SimpleScroll::OnCreate() {
    DragTarget& drag = GetNode().GetOrAdd<DragTarget>();
    drag.onBeginDrag.Subscribe(this, [this](const PointerEvent& event) {
        if (!Content() || !isInputEnabled) return;
        returnRoutine.Stop();
        isDragging = true;
        // The pointer in world units; the content moves in its parent's.
        lastDragPosition = GetNode().WorldToLocal(event.position);
    });
    drag.onDrag.Subscribe(this, [this](const PointerEvent& event) {
        Node* content = Content();
        if (!content || !isInputEnabled || !isDragging) return;
        const Vec2 at = GetNode().WorldToLocal(event.position);
        // Moves by the change since the last event: 10 units of pointer travel at a scrollSpeed of
        // 2 shift the content by 20.
        content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, (at.y - lastDragPosition.y) * scrollSpeed));
        lastDragPosition = at;
    });
    drag.onEndDrag.Subscribe(this, [this](const PointerEvent&) {
        if (!isDragging) return;
        isDragging = false;
        returnRoutine.Stop();
        returnRoutine = StartRoutine(CoReturn());
    });
    if (Node* content = Content()) initialAnchoredPos = content->AnchoredPosition();
}

void SimpleScroll::OnEnable() {
    if (Node* content = Content()) initialAnchoredPos = content->AnchoredPosition();
}

void SimpleScroll::OnDisable() {
    returnRoutine.Stop();
    isDragging = false;
}

Routine SimpleScroll::CoReturn() {
    co_await RealSeconds(std::max(0.0f, returnDelay));
    Node* content = Content();
    if (!content) co_return;
    const Vec2 start = content->AnchoredPosition();
    // The floor keeps the division below from dividing by zero.
    const float duration = std::max(0.01f, returnDuration);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Eases in and out: a quarter of the way through the time, the content has covered about
        // 0.16 of the distance.
        content->SetAnchoredPosition(start + (initialAnchoredPos - start) * (t * t * (3 - 2 * t)));
    }
    content->SetAnchoredPosition(initialAnchoredPos);
    returnRoutine = {};
}

void SimpleScroll::SetInputEnabled(bool enabled) {
    isInputEnabled = enabled;
    // Also ends a drag in progress, whose later events are then ignored.
    if (!enabled) ResetToInitialImmediate();
}

void SimpleScroll::ResetToInitialImmediate() {
    returnRoutine.Stop();
    isDragging = false;
    if (Node* content = Content()) content->SetAnchoredPosition(initialAnchoredPos);
}

}  // namespace Kavri
