#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

class ItemSelectableUI;
namespace kit {
class Breathe;
}

/// An extra order bag of a colour that the player picks among those still to come: from stock, for gold, or for a
/// rewarded ad.
class PopupExtraBag : public BasePopup {
public:
    /// The cells of the layout; more colours than these are not offered.
    static constexpr int kCellCount = 8;

    Layout Build();

    void Show() override;
    void Hide() override;

    int goldNeeded = 500;

private:
    void OnStart() override;
    void InitUI();
    void UpdateUI();
    void Choose(ItemSelectableUI& item);
    void OnGold();
    void OnAds();
    void OnFree();
    void OnAddOrder(const std::string& usageType);
    Ref<ItemSelectableUI> Chosen() const;

    Ref<Button> btnGold;
    Ref<Button> btnAds;
    Ref<Button> btnFree;
    Ref<Text> txtPrice;
    std::vector<Ref<ItemSelectableUI>> lstItems;
    /// Draws the eye to the colours until one is chosen.
    Ref<kit::Breathe> wellPulse;
};

}  // namespace Kavri
