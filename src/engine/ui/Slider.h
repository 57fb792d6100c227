#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A value between two ends, shown from left to right. With `interactable` off from the start it is a progress
/// bar, and leaves drags to the list that it is in.
class Slider : public PointerTarget {
public:
    /// Either may be empty. Each is anchored within its own parent.
    Slider(Ref<Node> fill, Ref<Node> handle);

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetRange(float min, float max);
    bool Answers() const override { return interactable; }

    Ref<Node> fill;
    Ref<Node> handle;
    bool interactable = true;
    bool wholeNumbers = false;
    Subject<float> onValueChanged;

private:
    void OnStart() override;
    void MoveToPointer(const PointerEvent& event);
    void ShowValue() const;

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
};

/// A slider as large as `track`, with the fill and the handle laid over it.
Layout Sliding(Layout track, Layout fill, Layout handle = Layout());

}  // namespace engine
