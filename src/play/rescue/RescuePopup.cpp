/*
 * Wires a rescue popup so that every close, by the button or the cross, ends in the stored
 * callback, and shows the one animal asked for.
 */
#include "play/rescue/RescuePopup.h"

namespace Kavri {

void RescuePopup::OnCreate() {
    BasePopup::OnCreate();
    onHideDone.Subscribe(this, [this] {
        if (callback) callback();
    });
}

void RescuePopup::OnStart() {
    BasePopup::OnStart();
    SetEvent(btnContinue, [this] { OnHideClick(); });
}

void RescuePopup::ShowAnimal(int propIndex, Action action) {
    for (size_t i = 0; i < props.size(); ++i) SetActive(props[i], static_cast<int>(i) == propIndex);
    callback = std::move(action);
    BasePopup::Show();
}

}  // namespace Kavri
