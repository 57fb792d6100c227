#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

class TabShop;

/// The shop over whatever screen lacks gold.
class PopupQuickShop : public BasePopup {
public:
    Layout Build();
    void Show() override;
    void Hide() override;
    /// Keeps the gold counter up when this closes: the caller still needs it.
    PopupQuickShop& SkipHidenGold();

    Ref<TabShop> tabShop;
    bool isSkipHidenGold = false;
};

}  // namespace Kavri
