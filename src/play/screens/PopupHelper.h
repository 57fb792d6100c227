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

    // The pictures of the kinds.
    Sprite sprUndo = "icons/undo";
    Sprite sprShuffle = "icons/shuffle";
    Sprite sprAddTube = "icons/add_tube";
    Sprite sprAddOrder = "icons/add_order";
    Sprite sprRemoveFrozen = "intro/frozen";
    /// Of ice that cracks before it breaks.
    Sprite sprRemoveFrozenV2 = "intro/frozen_cracked";
    Sprite sprRemoveCover = "intro/cover";
    Sprite sprKey = "icons/wand";

private:
    struct HelperPage {
        const char* title;
        const char* content;
        Sprite picture;
        int price;
        /// Whether the animated page may show it.
        bool canAnimate;
    };

    void OnStart() override;
    void FillPage(TypeHelper type);
    HelperPage PageOf(TypeHelper type, bool isMiniTube) const;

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
