/*
 * Fills the helper offer with the page of one kind and passes the player's choice on to callbacks.
 * ShowWithType picks the texts, picture and price, decides between the free button and the paid
 * pair, then stores the callbacks that the buttons wired in OnStart read when tapped. The money
 * panel is shown and hidden along with the popup.
 */
#include "play/screens/PopupHelper.h"

#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/ScreenInGame.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

// The add-tube page depends on isMiniTube in its texts, its price and whether it may animate; the
// other kinds ignore the flag.
PopupHelper::HelperPage PopupHelper::PageOf(TypeHelper type, bool isMiniTube) const {
    const GameConfig& config = Config();
    switch (type) {
        case TypeHelper::Undo: return {"UNDO", "Undo 1 move", sprUndo, config.priceGoldHelper, true};
        case TypeHelper::Shuffle:
            return {"SHUFFLE", "Shuffle the colors in the selected bottle", sprShuffle, config.priceGoldHelper, true};
        case TypeHelper::AddTube:
            if (isMiniTube)
                return {"ADD MINI TUBE", "Add 1 mini Tube", sprAddTube, config.priceGoldHelperAddTube(isMiniTube),
                        false};
            return {"ADD TUBE", "Add one empty Bottle", sprAddTube, config.priceGoldHelperAddTube(isMiniTube), true};
        case TypeHelper::AddOrder:
            return {"EXTRA BAG", "Add a Bag", sprAddOrder, config.priceGoldHelperAddOrder, false};
        case TypeHelper::RemoveFrozen:
            return {"BREAK ICE", "Break Ice Tube", Game().isHaveAnimBreakIce ? sprRemoveFrozenV2 : sprRemoveFrozen,
                    config.priceGoldRemoveElement, false};
        case TypeHelper::RemoveCover:
            return {"REVEAL COVER", "Reveal covered tube", sprRemoveCover, config.priceGoldRemoveElement, false};
        case TypeHelper::Key: return {"MAGIC WAND", "Remove obstacles", sprKey, config.priceGoldHelperKey, false};
    }
    return {};
}

namespace {

// The kinds that the free tutorial removal covers.
bool IsRemoval(TypeHelper type) {
    return type == TypeHelper::RemoveFrozen || type == TypeHelper::RemoveCover;
}

}  // namespace

void PopupHelper::OnStart() {
    BasePopup::OnStart();
    SetEvent(btnGold, [this] {
        // The callback hides the popup once the purchase has gone through.
        if (onClickGold) onClickGold();
    });
    SetEvent(btnAds, [this] {
        // Copied before anything runs: the action may open this popup again, and ShowWithType
        // would then replace onClickAds while it is still executing.
        const Action action = onClickAds;
        Hide();
        if (action) action();
    });
    SetEvent(btnFree, [this] {
        const Action action = onClickFree;
        Hide();
        if (action) action();
    });
}

void PopupHelper::ShowWithType(TypeHelper type, Action gold, Action ads, Action free) {
    BasePopup::Show();
    Screen<MoneyPanel>()->Show();
    typeHelper = type;
    FillPage(type);

    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    // Free needs all three: a level on the board, its free-removal flag, and a removal kind. An
    // undo offered during that lesson still shows the gold and ad buttons.
    const bool isFree = level && level->isFreeRemoveElement && IsRemoval(type);
    SetActive(btnFree, isFree);
    SetActive(btnGold, !isFree);
    SetActive(btnAds, !isFree);
    if (level && IsRemoval(type)) level->HideTutRemoveElementHand();

    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>()) screen->OnEndTutRemoveElement(type);
    onClickGold = std::move(gold);
    onClickAds = std::move(ads);
    onClickFree = std::move(free);
}

void PopupHelper::FillPage(TypeHelper type) {
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    const bool isMiniTube = level && level->isUnlockMiniBottle();
    const HelperPage page = PageOf(type, isMiniTube);
    // Both conditions must hold. With verPopupHelper at 1, Undo gets the animated page, while the
    // extra bag or a mini tube keeps the still one.
    const bool isAnimated = page.canAnimate && Game().verPopupHelper == 1;

    if (txtTitle) txtTitle->SetText(page.title);
    // Exactly one body is active, and only its picture and text are written; the hidden one keeps
    // stale content until its next turn.
    SetActive(objImageV0, !isAnimated);
    SetActive(objImageV1, isAnimated);
    if (isAnimated) {
        if (animHelper) animHelper->sprite = page.picture;
        if (txtContentV1) txtContentV1->SetText(page.content);
    } else {
        if (imgHelper) imgHelper->sprite = page.picture;
        if (txtContent) txtContent->SetText(page.content);
    }
    if (txtPrice) txtPrice->SetNumber(page.price);
}

void PopupHelper::Hide() {
    BasePopup::Hide();
    Screen<MoneyPanel>()->Hide();
}

void PopupHelper::OnUseHelper() {
    LevelAnalytics::UseProp();
}

}  // namespace Kavri
