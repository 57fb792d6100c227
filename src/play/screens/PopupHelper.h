#pragma once

#include "play/screens/TypeHelper.h"
#include "ui/screen/BasePopup.h"

namespace Kavri {

/// Offers one helper whose stock has run out: for gold, for a rewarded ad, or free while its tutorial lasts. It only
/// presents; the level screen's callbacks make the purchase.
class PopupHelper : public BasePopup {
public:
    Layout Build();

    /// `onClickFree` may be empty.
    void ShowWithType(TypeHelper type, Action onClickGold, Action onClickAds, Action onClickFree = {});
    void Hide() override;
    void OnUseHelper();

    TypeHelper typeHelper = TypeHelper::Undo;

private:
    void OnStart() override;
    void FillPage(TypeHelper type);

    Ref<Text> txtTitle;
    Ref<Image> imgHelper;
    Ref<Text> txtContent;
    Ref<Text> txtPrice;
    Ref<Image> animHelper;
    Ref<Text> txtContentV1;
    Ref<Node> objImageV0;
    Ref<Node> objImageV1;
    Ref<Button> btnGold;
    Ref<Button> btnAds;
    Ref<Button> btnFree;

    Action onClickGold;
    Action onClickAds;
    Action onClickFree;
};

}  // namespace Kavri
