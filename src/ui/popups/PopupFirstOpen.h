#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A greeting for the first launch. It does not hide itself: that is up to the callback.
class PopupFirstOpen : public BasePopup {
public:
    Layout Build();

    void ShowWithCallBack(Action onContinue);

private:
    void OnCreate() override;

    Ref<Button> btnContinue;
    Action callback;
};

}  // namespace Kavri
