/*
 * Places a small gold counter, fills it from the wallet and sends coin flights to it. Two flags
 * set ahead of Show choose the place: isShop is used up by that Show, while isBelowTopButtons
 * holds until Hide.
 */
#include "ui/resources/MoneyPanel.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/SceneController.h"
#include "core/util/CurrencyFormat.h"
#include "ui/effects/FlightTargets.h"
#include "ui/effects/GroupFx.h"
#include "ui/kit/Kit.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

// Anchored positions of the panel from the screen's top left corner, in canvas units.
constexpr Vec2 kDefaultPlace{219.3f, -153.2f};
constexpr Vec2 kShopPlace{208, -157};
/// Level with the level's title, above the shelf of bags.
constexpr Vec2 kLevelPlace{24, 4};
// Of the two slide constants just the x is used; the y comes from the place the panel is heading
// for.
constexpr Vec2 kSlideFrom{-300, -153.2f};
constexpr Vec2 kSlidePast{240, -153.2f};
constexpr float kPillWidth = 330;

}  // namespace

Layout MoneyPanel::Build() {
    Layout pill = kit::ResourcePill("icons/coin", false, kPillWidth);
    pill.Bind(m_TxtMoney);
    m_TransCoinIcon = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    return kit::Overlay(
               Group(std::move(pill)).Size(kPillWidth, 120).Dock(anchor::kTopLeft).With<kit::PopupPanel>(false))
        .With<FlightLanding>(std::vector{ResourceType::Gold}, m_TransCoinIcon, m_TxtMoney);
}

MoneyPanel& MoneyPanel::isInShop() {
    isShop = true;
    return *this;
}

MoneyPanel& MoneyPanel::BelowTopButtons() {
    isBelowTopButtons = true;
    return *this;
}

// FindKitParts has to run before mainPanel is used; the other branch leaves that to
// SetPositionDefault.
void MoneyPanel::Show() {
    if (isShop) {
        isShop = false;
        FindKitParts();
        mainPanel->SetAnchoredPosition(kShopPlace);
    } else {
        SetPositionDefault(false);
    }
    UpdateGold();
    BasePopup::Show();
}

// Cleared here and not in Show, so a SetPositionDefault while the panel is up still keeps it below
// the buttons.
void MoneyPanel::Hide() {
    isBelowTopButtons = false;
    BasePopup::Hide();
}

// Running tweens are stopped first, or an earlier slide would go on moving the panel. The slide
// overshoots by 240 - 219.3 = 20.7 units and then settles: for the level place it runs from x -300
// to 44.7 and back to 24. The final call sets the exact place.
void MoneyPanel::SetPositionDefault(bool haveAnim) {
    FindKitParts();
    Node& panel = *mainPanel;
    KillTweens(panel);
    const bool isBesideTitle = !isBelowTopButtons && Scene()->CurrentScene == SceneController::kLevelScene;
    const Vec2 place = isBesideTitle ? kLevelPlace : kDefaultPlace;
    if (!haveAnim) return panel.SetAnchoredPosition(place);
    panel.SetAnchoredPosition({kSlideFrom.x, place.y});
    Sequence(panel)
        .Append(
            Tween(panel).MoveAnchoredTo({place.x + kSlidePast.x - kDefaultPlace.x, place.y}, 0.3f).Ease(Ease::Linear))
        .Append(Tween(panel).MoveAnchoredTo(place, 0.05f).Ease(Ease::Linear))
        .Call([panel = Ref<Node>(panel), place] { panel->SetAnchoredPosition(place); });
}

void MoneyPanel::UpdateGold() {
    m_TxtMoney->SetText(CurrencyFormat::FormatMoney(PlayerData().hybridData.GetResourceCount(ResourceType::Gold)));
}

// endMoney is not read; the parameters match those of GroupGold::EffectCoinClaim.
void MoneyPanel::EffectCoinClaim(Vec2 spawn, int moneyAdd, int /*endMoney*/, Action callback) {
    Screen<GroupFxCoin>()->RunFXAddCoin(moneyAdd, spawn, std::move(callback), m_TxtMoney, m_TransCoinIcon);
}

}  // namespace Kavri
