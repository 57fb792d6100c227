#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// Introduces a level in which an animal waits in a giant tube, and calls back each time it closes.
class PopupAnimalRescue : public BasePopup {
public:
    Layout Build();

    /// With the animal of that index; none if no picture has it. The callback stays, and runs again at later closes
    /// until it is replaced.
    void ShowWithCallBack(Action callback, int propIndex = 0);

    Action callback;
    std::vector<Ref<Node>> props;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Closes as the cross does.
    Ref<Button> btnContinue;
};
}  // namespace Kavri
