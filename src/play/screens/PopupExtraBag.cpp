/*
 * Adds one extra order bag of a colour that the player picks. Show refills the cells from the
 * colours the level can still unlock; a tap goes through Choose, which keeps a single cell marked,
 * and UpdateUI then enables the buttons. Each way of getting the bag ends in OnAddOrder, which
 * reads the choice back from the cells, as no other field holds it.
 */
#include "play/screens/PopupExtraBag.h"

#include "core/feature/Features.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "play/board/InGameGroup.h"
#include "play/flow/LevelAnalytics.h"
#include "play/screens/ItemSelectableUI.h"
#include "play/screens/ScreenInGame.h"
#include "services/hub/ServicesController.h"
#include "ui/kit/Kit.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

void PopupExtraBag::OnStart() {
    BasePopup::OnStart();
    SetEvent(btnGold, [this] { OnGold(); });
    SetEvent(btnAds, [this] { OnAds(); });
    SetEvent(btnFree, [this] { OnFree(); });
}

void PopupExtraBag::Show() {
    BasePopup::Show();
    Screen<MoneyPanel>()->Show();
    // Fixed once per opening: the label, the check and the charge in OnGold all use this value, so
    // the player pays the price on display.
    goldNeeded = Config().priceGoldHelperAddOrder;
    if (txtPrice) txtPrice->SetNumber(goldNeeded);
    InitUI();
}

void PopupExtraBag::Hide() {
    BasePopup::Hide();
    Screen<MoneyPanel>()->Hide();
}

void PopupExtraBag::InitUI() {
    // Every cell is reset first, so that no mark or colour from the last opening remains when
    // fewer colours are left.
    for (const Ref<ItemSelectableUI>& item : lstItems) {
        item->SetChosen(false);
        item->SetActive(false);
    }
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    const std::vector<int> colours = level ? level->GetColorsIdCanUnlock() : std::vector<int>();
    // Only as many as there are cells.
    const size_t shown = std::min(colours.size(), lstItems.size());
    // With 10 colours and 8 cells the loop stops after index 7; with no level or no colours every
    // cell stays hidden.
    for (size_t i = 0; i < shown; ++i) {
        const int colour = colours[i];
        ItemSelectableUI& item = *lstItems[i];
        item.SetActive(true);
        // No picture is passed, so the cell keeps its bag icon and the tint below tells the
        // colours apart.
        item.Init(colour, {}, [this](ItemSelectableUI& chosen) { Choose(chosen); });
        const auto tint = Game().dictColor.find(colour);
        if (item.icon && tint != Game().dictColor.end()) item.icon->color = tint->second;
    }
    // Stock goes before payment: with a bag in stock, the free button replaces both paid ones.
    const bool hasStock = PlayerData().hybridData.GetResourceCount(ResourceType::AddOrder) > 0;
    SetActive(btnGold, !hasStock);
    SetActive(btnAds, !hasStock);
    SetActive(btnFree, hasStock);
    UpdateUI();
}

void PopupExtraBag::Choose(ItemSelectableUI& item) {
    for (const Ref<ItemSelectableUI>& cell : lstItems) cell->SetChosen(false);
    item.SetChosen(true);
    UpdateUI();
}

// Greyed, the buttons would read as out of reach before a colour is chosen: they keep their colours, and the
// colours breathe until one is chosen, so that the first tap goes there.
void PopupExtraBag::UpdateUI() {
    const bool hasChoice = Chosen() != nullptr;
    for (const Ref<Button>& button : {btnGold, btnAds, btnFree}) {
        if (button) button->SetInteractable(hasChoice);
    }
    if (!wellPulse) return;
    wellPulse->SetEnabled(!hasChoice);
    // The pulse may stop mid-swell, so the scale is put back by hand.
    if (hasChoice) wellPulse->GetNode().SetScale(1);
}

Ref<ItemSelectableUI> PopupExtraBag::Chosen() const {
    for (const Ref<ItemSelectableUI>& cell : lstItems) {
        if (cell->isChosen && cell->GetNode().IsActiveSelf()) return cell;
    }
    return {};
}

void PopupExtraBag::OnGold() {
    HybridData& wallet = PlayerData().hybridData;
    if (wallet.GetResourceCount(ResourceType::Gold) < goldNeeded) {
        OpenGoldShop(true);
    } else {
        LevelAnalytics::GoldOut("extra_order", goldNeeded);
        wallet.AddResource(ResourceType::Gold, -goldNeeded, true);
        OnAddOrder("gold");
    }
    Hide();
}

void PopupExtraBag::OnAds() {
    const Ref<PopupExtraBag> self = this;
    Services()->ShowRewardAds(Bound(self, [self] {
        ++PlayerData().countRAinLevel;
        self->OnAddOrder("sra");
        LevelAnalytics::SRApostition("extra_order");
    }));
    // Hide does not clear the choice: the marks stay in the cells until the next Show, so a reward
    // that arrives later still finds the colour.
    Hide();
}

void PopupExtraBag::OnFree() {
    // Runs before the stock is lowered, so the analytics get the count with this bag still in it:
    // with 3 in stock, 3 is reported and 2 remain. The helper buttons are refreshed after that, to
    // show the new count.
    OnAddOrder("in_pool");
    PlayerData().hybridData.AddResource(ResourceType::AddOrder, -1, true);
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>()) screen->UpdateHelperButtons();
    Hide();
}

void PopupExtraBag::OnAddOrder(const std::string& usageType) {
    const Ref<ItemSelectableUI> chosen = Chosen();
    const Ref<InGameGroup> level = Pool::Find<InGameGroup>();
    if (!chosen || !level) return;
    level->AddOrder(chosen->id, true);
    LevelAnalytics::UsedItem("add_order", PlayerData().hybridData.GetResourceCount(ResourceType::AddOrder), usageType);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_HELP);
    LevelAnalytics::UseProp();
}

}  // namespace Kavri
