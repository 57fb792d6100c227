#pragma once

#include "play/rescue/RescuePopup.h"

namespace Kavri {

/// Introduces a level in which an animal waits in a giant tube, and calls back each time it closes.
class PopupAnimalRescue : public RescuePopup {
public:
    Layout Build();

    /// With the animal of that index; none if no picture has it. The callback stays, and runs again at later closes
    /// until it is replaced.
    void ShowWithCallBack(Action callback, int propIndex = 0);
};
}  // namespace Kavri
