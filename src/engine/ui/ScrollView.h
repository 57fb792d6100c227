#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Moves its content within its node's rectangle, by drag and wheel. The content may also be moved directly. Disabled,
/// it takes no input and stands still.
class ScrollView : public DragTarget {
public:
    ScrollView(Axis axis, Node& content);

    Node& Content() const { return *m_Content; }

    /// How far it is scrolled from the top, or from the left. It lies outside its range while an end is overstretched.
    float Offset() const;
    float MaxOffset() const;
    /// Not clamped. Ends any gliding.
    void SetOffset(float offset);
    /// 0 at the bottom, or at the left, and 1 at the other end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Clamped. A press interrupts it.
    Motion ScrollTo(float offset, float seconds);
    void StopMovement();
    bool IsDragging() const { return m_IsDragging; }

    /// Whether the ends give and spring back, or are hard.
    bool elastic = true;
    /// In each frame in which the offset has changed, however that came about.
    Subject<> onScrolled;

protected:
    Axis GetAxis() const { return m_Axis; }
    float ViewLength() const;
    /// Moves the content, leaving its speed alone.
    void MoveTo(float offset);
    void OnDisable() override;
    /// Late in every frame, when the content has moved for the last time.
    virtual void OnSettled() {}

private:
    void OnUpdate(float delta) override;
    void OnLateUpdate(float delta) override;

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Glide(float seconds);
    float Along(Vec2 world) const;
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

    Axis m_Axis;
    Ref<Node> m_Content;
    Motion m_Jump;
    bool m_IsDragging = false;
    float m_DragBase = 0;
    float m_Velocity = 0;
    float m_LastOffset = 0;
    float m_ReportedOffset = 0;
};

/// A clipped window onto `content`, which starts at its top or left. Give the window a size.
Layout Scrolling(Axis axis, Layout content);
/// The same nodes without the ScrollView, for a class that derives from it. The content is the only child.
Layout ScrollWindow(Axis axis, Layout content);

}  // namespace engine
