#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// The page of a failed level, with the gold that it would have paid. Its buttons lead home.
class PopupQuit : public BasePopup {
public:
    Layout Build();

    void Show() override;
    void OnCloseLosePopup();

private:
    void OnStart() override;

    Ref<Node> objFailedHaveLife;
    Ref<Node> objHardHaveLife;
    Ref<Node> objSupperHardHaveLife;
    Ref<Text> txtLevel;
    Ref<Text> txtRewardGold;
    Ref<Node> rewardGift;
    std::vector<Ref<Button>> lstBtnClose;
};

}  // namespace Kavri
