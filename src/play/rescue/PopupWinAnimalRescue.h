#pragma once

#include "play/rescue/RescuePopup.h"

namespace Kavri {

/// After a rescue level: the animal, saved. It calls back when it has closed, and keeps the callback.
class PopupWinAnimalRescue : public RescuePopup {
public:
    Layout Build();

    /// Shows only the animal of that index; none if no picture has it.
    void ShowWithCallBack(int propIndex, Action callback);
};

}  // namespace Kavri
