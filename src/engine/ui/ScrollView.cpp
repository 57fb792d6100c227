/*
 * Scrolls by shifting the content's anchored position, and reads the offset back from where the
 * content really is, so moves made elsewhere count too. A drag sets the position directly while
 * OnUpdate tracks its speed; after release, Glide spends that speed and pulls an overstretched end
 * back. A wheel turn or SetOffset ends both glide and tween. OnLateUpdate closes the frame:
 * OnSettled first, then onScrolled if the offset differs from the last one reported.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kWheelStep = 160;
// Rates of exponential decay, to the second.
constexpr float kGlideDecay = 2.4f;
constexpr float kOverrunDecay = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedTrackingRate = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
/// How much of the pointer's movement an end follows at first. It never gives more than one view's length.
constexpr float kGive = 0.5f;

// The further the pull, the less it gives, nearing `limit` but not reaching it: a pull of 300 in a
// view of 600 shows 300 * 0.5 * 600 / (150 + 600) = 120.
float Stretched(float pull, float limit) {
    return limit > 0 ? pull * kGive * limit / (std::abs(pull) * kGive + limit) : 0;
}

float PullFor(float stretch, float limit) {
    // Undoes Stretched: 120 in a view of 600 gives 300 again. The floor of 1 keeps the divisor
    // positive when the stretch reaches the limit.
    return stretch * limit / (kGive * std::max(limit - std::abs(stretch), 1.0f));
}

}  // namespace

ScrollView::ScrollView(Axis axis, Node& content) : m_Axis(axis), m_Content(content) {
    onPress.Subscribe(this, [this](const PointerEvent&) { StopMovement(); });
    onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { BeginDrag(event); });
    onDrag.Subscribe(this, [this](const PointerEvent& event) { Drag(event); });
    onEndDrag.Subscribe(this, [this](const PointerEvent&) { m_IsDragging = false; });
    onWheel.Subscribe(this, [this](float notches) { SetOffset(Clamped(Offset() - notches * kWheelStep)); });
}

float ScrollView::Offset() const {
    const Vec2 corner = Vec2(m_Content->LocalPosition()) + m_Content->LocalRect().At(anchor::kTopLeft);
    const Vec2 shift = corner - m_Content->Parent()->LocalRect().At(anchor::kTopLeft);
    return m_Axis == Axis::Vertical ? shift.y : -shift.x;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, m_Content->Size()[static_cast<int>(m_Axis)] - ViewLength());
}

float ScrollView::ViewLength() const {
    return GetNode().Size()[static_cast<int>(m_Axis)];
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    // Lets a running drag carry on from the new place. It has to come before MoveTo, which changes
    // what Offset() returns.
    m_DragBase += offset - Offset();
    MoveTo(offset);
    // Otherwise OnUpdate would take the jump for speed during a drag.
    m_LastOffset = offset;
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() +
                                   (m_Axis == Axis::Vertical ? Vec2(0, step) : Vec2(-step, 0)));
}

float ScrollView::NormalizedPosition() const {
    const float fraction = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
    return m_Axis == Axis::Vertical ? 1 - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetOffset((m_Axis == Axis::Vertical ? 1 - position : position) * MaxOffset());
}

Motion ScrollView::ScrollTo(float offset, float seconds) {
    StopMovement();
    // The tween steps with MoveTo because SetOffset would kill it at its first step.
    return m_Jump =
               Tween(this).Value(Offset(), Clamped(offset), seconds, Bound(this, [this](float now) { MoveTo(now); }));
}

void ScrollView::StopMovement() {
    m_Jump.Kill();
    m_Velocity = 0;
}

void ScrollView::OnDisable() {
    m_IsDragging = false;
    m_Velocity = 0;
}

float ScrollView::Along(Vec2 world) const {
    const Vec2 local = GetNode().WorldToLocal(world);
    return m_Axis == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    m_IsDragging = true;
    const float inRange = Clamped(Offset());
    // Starts from where the pointer was before this event's movement, so that movement is not
    // lost. The visible stretch is turned back into pull, or a list caught while overstretched
    // would jump.
    m_DragBase = inRange + PullFor(Offset() - inRange, ViewLength()) - Along(event.position - event.delta);
}

void ScrollView::Drag(const PointerEvent& event) {
    const float wanted = m_DragBase + Along(event.position);
    const float inRange = Clamped(wanted);
    MoveTo(elastic ? inRange + Stretched(wanted - inRange, ViewLength()) : inRange);
}

void ScrollView::OnUpdate(float /*delta*/) {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (m_IsDragging) {
        // Blends towards the latest speed, by a third in a frame of 1/60 s, so holding still
        // before release lets the speed fade.
        m_Velocity = Lerp(m_Velocity, (Offset() - m_LastOffset) / seconds, Clamp01(seconds * kSpeedTrackingRate));
    } else if (!m_Jump.IsActive()) {
        Glide(seconds);
    }
    m_LastOffset = Offset();
}

void ScrollView::Glide(float seconds) {
    if (m_Velocity == 0 && Offset() == Clamped(Offset())) return;
    const float offset = Offset() + m_Velocity * seconds;
    const float inRange = Clamped(offset);
    const bool isOverrun = offset != inRange;
    m_Velocity *= std::exp(-(isOverrun ? kOverrunDecay : kGlideDecay) * seconds);
    if (std::abs(m_Velocity) < kRestingSpeed || (isOverrun && !elastic)) m_Velocity = 0;

    // What is left of the stretch depends on time, not on the number of frames: 100 becomes about
    // 82 after 1/60 s.
    const float stretch = elastic ? (offset - inRange) * std::exp(-kSpringRate * seconds) : 0;
    MoveTo(std::abs(stretch) < kRestingDistance ? inRange : inRange + stretch);
}

void ScrollView::OnLateUpdate(float /*delta*/) {
    OnSettled();
    // OnSettled may have moved the content or destroyed this view, hence the order and the IsAlive
    // test.
    if (IsAlive() && std::exchange(m_ReportedOffset, Offset()) != Offset()) onScrolled.Emit();
}

Layout ScrollWindow(Axis axis, Layout content) {
    // The content must stay child 0, where Scrolling and Recycling look for it.
    return Group(content.Dock(axis == Axis::Vertical ? anchor::kTop : anchor::kLeft)).BlocksPointer().Clip();
}

Layout Scrolling(Axis axis, Layout content) {
    Layout window = ScrollWindow(axis, std::move(content));
    return window.With<ScrollView>(axis, window.Top().Child(0));
}

}  // namespace engine
