#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// After a rescue level: the animal, saved. It calls back when it has closed, and keeps the callback.
class PopupWinAnimalRescue : public BasePopup {
public:
    Layout Build();

    /// Shows only the animal of that index; none if no picture has it.
    void ShowWithCallBack(int propIndex, Action callback);

    Action callback;
    std::vector<Ref<Node>> props;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Closes as the cross does.
    Ref<Button> btnContinue;
};

}  // namespace Kavri
