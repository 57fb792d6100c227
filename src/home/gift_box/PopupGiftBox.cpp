/*
 * Shows one reward with a plain claim and an ad claim, and leaves the paying to the two actions
 * given to ShowWithType. That call must come before each use, since it picks the picture, fills
 * the texts and restores the buttons. The popup doesn't close itself on a claim: whoever supplied
 * the actions calls Hide, which also puts away the gold counter.
 */
#include "home/gift_box/PopupGiftBox.h"

#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

Layout PopupGiftBox::Build() {
    // The four pictures share one spot and start hidden; ShowWithType turns on the one that
    // matches the reward.
    const auto picture = [](BonusDataReward type, Ref<Node>& field) {
        return kit::Icon(kit::IconOf(type), 230).Inactive().Bind(field);
    };
    return kit::Dialog(
        "Gift Box",
        Column({.spacing = 40},
               Group(kit::Rays(620), kit::Spotlight("icons/gift", 380),
                     Group(picture(BonusDataReward::Gold, imgCoin), picture(BonusDataReward::AddTube, imgAddTube),
                           picture(BonusDataReward::Undo, imgUndo), picture(BonusDataReward::Shuffle, imgShuffle))
                         .At(0, 10),
                     kit::Heading({}, 96).Anchor(anchor::kBottom).At(0, 40).Bind(txtAmountReward),
                     kit::Sparkles({520, 380}))
                   .Size(kit::kContentWidth, 440),
               kit::BodyText("Your gift box is full!", 1),
               Row({.spacing = 40}, kit::TextButton("Claim").Bind(btnClaim),
                   kit::AdButton("Get x3").Named("Ads").Bind(btnAds).Bind(txtRAMultiplier))));
}

void PopupGiftBox::OnCreate() {
    BasePopup::OnCreate();
    listButtonHideOnClick.push_back(btnClaim);
    listButtonHideOnClick.push_back(btnAds);
    SetEvent(btnClaim, [this] { OnClaim(); });
    SetEvent(btnAds, [this] { OnAds(); });
}

void PopupGiftBox::OnClaim() {
    // Takes the other choice away, so that the ad can't be pressed once the plain claim is made.
    SetActive(btnAds, false);
    RunOnce(onClickGold);
}

void PopupGiftBox::OnAds() {
    SetActive(btnClaim, false);
    // Called in place and kept, because the button returns and may be pressed again after a
    // cancelled ad.
    if (onClickAds) onClickAds();
    // The buttons return on a timer, whether or not the ad paid, so the payer must turn down a
    // repeated claim.
    After(GetNode(), kButtonsBackSeconds, [this] {
        SetActive(btnClaim, true);
        SetActive(btnAds, true);
    });
}

void PopupGiftBox::ShowWithType(BonusDataReward type, int amountReward, int raMultiplier, Action onClickGold,
                                Action onClickAds) {
    BasePopup::Show();
    // An earlier claim may have left either button hidden.
    SetActive(btnClaim, true);
    SetActive(btnAds, true);
    Screen<MoneyPanel>()->Show();
    resourceType = type;
    SetActive(imgCoin, type == BonusDataReward::Gold);
    SetActive(imgAddTube, type == BonusDataReward::AddTube);
    SetActive(imgUndo, type == BonusDataReward::Undo);
    SetActive(imgShuffle, type == BonusDataReward::Shuffle);
    // Gold shows as a bare number, such as 50, and helpers as a count, such as x1.
    txtAmountReward->SetText(type == BonusDataReward::Gold ? std::to_string(amountReward)
                                                           : fmt::format("x{}", amountReward));
    txtRAMultiplier->SetText(fmt::format("Get x{}", raMultiplier));
    // The parameters hide the fields of the same names, hence the explicit this.
    this->onClickGold = std::move(onClickGold);
    this->onClickAds = std::move(onClickAds);
}

Vec2 PopupGiftBox::PosImgReward(ResourceType type) const {
    // Any type other than Shuffle and Undo gets the extra tube's picture. Gold would too, so its
    // flight reads imgCoin directly.
    const Ref<Node> image = type == ResourceType::Shuffle ? imgShuffle
                            : type == ResourceType::Undo  ? imgUndo
                                                          : imgAddTube;
    return Vec2(image->Position());
}

void PopupGiftBox::Hide() {
    BasePopup::Hide();
    Screen<MoneyPanel>()->Hide();
}

}  // namespace Kavri
