#pragma once

#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// Warns that giving up loses the wins in a row. Both of its answers only close it.
class PopupWarningWinStreak : public BasePopup {
public:
    Layout Build();

    void Show() override;

    Ref<Button> btnGiveUp;
    Ref<Button> btnContinue;
    Ref<Text> txtWinCount;

private:
    void OnCreate() override;

    /// The buttons that close the popup.
    std::vector<Ref<Button>> lstBtnClose;
};

}  // namespace Kavri
