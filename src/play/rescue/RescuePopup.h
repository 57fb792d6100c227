#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// The two rescue popups: one of the rescue animals, a button that closes as the cross does, and a callback that runs
/// at every close until it is replaced.
class RescuePopup : public BasePopup {
public:
    Action callback;
    std::vector<Ref<Node>> props;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Shows only the animal of that index; none if no picture has it.
    void ShowAnimal(int propIndex, Action action);

    Ref<Button> btnContinue;
};

}  // namespace Kavri
