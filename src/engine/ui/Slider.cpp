/*
 * Presses, drags, SetValue and SetRange all end in one clamped value, which ShowValue turns into
 * anchors for the fill and the handle.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider::Slider(Ref<Node> fill, Ref<Node> handle) : fill(fill), handle(handle) {
    onDown.Subscribe(this, [this](const PointerEvent& event) { MoveToPointer(event); });
    ShowValue();
}

void Slider::OnStart() {
    if (!interactable) return;
    // Decided once: switching `interactable` off later stops the value from moving, but the
    // DragTarget stays and still takes over drags.
    GetNode().Add<DragTarget>().onDrag.Subscribe(this, [this](const PointerEvent& event) { MoveToPointer(event); });
}

void Slider::SetValue(float value) {
    value = std::clamp(wholeNumbers ? std::round(value) : value, m_Min, m_Max);
    const bool hasChanged = std::exchange(m_Value, value) != value;
    // Drawn even when the value is unchanged, since SetRange may have moved the ends around it.
    ShowValue();
    if (hasChanged) onValueChanged.Emit(value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    // std::clamp needs its upper bound to be no less than the lower.
    m_Max = std::max(min, max);
    SetValue(m_Value);
}

void Slider::MoveToPointer(const PointerEvent& event) {
    if (!IsRunning() || !interactable) return;
    const Rect track = GetNode().LocalRect();
    // On a track from x 0 to 200 with a range of 0 to 10, a pointer at 50 gives 2.5, or 3 with
    // wholeNumbers.
    SetValue(Lerp(m_Min, m_Max, InverseLerp(track.min.x, track.max.x, GetNode().WorldToLocal(event.position).x)));
}

void Slider::ShowValue() const {
    const float fraction = InverseLerp(m_Min, m_Max, m_Value);
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

Layout Sliding(Layout track, Layout fill, Layout handle) {
    Node& fillNode = fill.Stretch().Top();
    Node& handleNode = handle.Top();
    return track.BlocksPointer().Children(fill, handle).With<Slider>(fillNode, handleNode);
}

}  // namespace engine
