#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// A switch. It only shows a state: its owner wires `btn`, and tells it the state.
class ToggleSetting : public _BaseBehaviour {
public:
    Layout Build();

    void SetStateUI(bool state, bool hasAnimation);

    Ref<Button> btn;

private:
    Ref<Node> m_ToggleOn;
    Ref<Node> m_ToggleOff;
    Ref<Node> m_Knob;
    Motion m_Slide;
};

}  // namespace Kavri
