/*
 * Turns a press on a pack's button into a purchase: it sets the pack's marks, refreshes the shops,
 * adds the resources, runs the buyer's callback, raises the task events, saves and then shows the
 * reward. The rows fill in their labels when they start, and the no-ads row also follows the
 * player's mark. A piggy bank's row takes its gold from the bank, both for the label and for the
 * grant, and tells the bank after each grant.
 */
#include "home/shop/PackUI.h"

#include "core/Kavri.h"
#include "core/feature/Offered.h"
#include "core/feature/SavedGoldBank.h"
#include "core/framework/FeatureEvents.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Reward.h"
#include "home/main/ScreenMain.h"
#include "home/shop/OfferHomeIcons.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/PopupQuickShop.h"
#include "home/shop/TabShop.h"
#include "play/screens/ScreenInGame.h"
#include "services/ads/AdsController.h"
#include "services/hub/ServicesController.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

bool IsInLevel() {
    return IDataExt::GamePlay() && IDataExt::GamePlay()->isInGamePlay;
}

template <class Icon>
void HideHomeIcon() {
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) {
        if (Ref<Icon> icon = home->GetNode().GetInChildren<Icon>(Search::IncludeInactive)) icon->SetActive(false);
    }
}

// Hides the popup only when it is up. The starter pack and the special deal run their close
// callback in Hide, so a purchase from them continues the waiting flow just as closing them does.
template <class Popup>
void HideOffer() {
    if (const Ref<Popup> popup = Pool::Find<Popup>(); popup && popup->IsShow()) popup->Hide();
}

// The marks are independent, so a pack that carries two of them gets the effects of both. Each is
// written to the record before its popup or icon is hidden.
void GrantMarks(const PackConfig& pack) {
    PlayerSecret& player = IDataExt::PlayerData();
    if (pack.isHaveNoAds) {
        player.isNoAds = true;
        IDataExt::Services()->ActiveNoAds(true);
        AdsController::UpdateWhiteBannerSize(false, true);
        if (!IsInLevel()) HideHomeIcon<NoAdsHomeIcon>();
        HideOffer<PopupNoAds>();
    }
    if (pack.isStarterPack) {
        player.Part<OffersRecord>().isBoughtStarterPack = true;
        HideOffer<PopupStarterPack>();
        if (!IsInLevel()) HideHomeIcon<StarterPackHomeIcon>();
    }
    if (pack.isSpecialDeal) {
        player.Part<OffersRecord>().isBuySpecialDeal = true;
        HideOffer<PopupSpecialDeal>();
        // Guarded like the two above: inside a level the home screen is not there.
        if (!IsInLevel()) HideHomeIcon<SpecialDealIconHome>();
    }
}

/// The gold that the bank of saved gold holds, when a feature keeps one.
std::optional<int> SavedGold() {
    if (const SavedGoldBank* bank = Offered<SavedGoldBank>()) return bank->SavedGold();
    return std::nullopt;
}

// Must follow GrantMarks: the no-ads row reads isNoAds when it refreshes.
void RefreshShops() {
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) {
        home->UpdateUI();
        if (const Ref<TabShop> tab = home->GetNode().GetInChildren<TabShop>(Search::IncludeInactive)) tab->UpdateUI();
    }
    if (const Ref<PopupQuickShop> quickShop = Screen<PopupQuickShop>()) quickShop->tabShop->UpdateUI();
}

}  // namespace

std::string PackAmountText(const ResourceConfig& resource) {
    // The value is in minutes, so 120 reads "2h".
    if (resource.type == ResourceType::UnlimitedLive) return fmt::format("{}h", resource.value / kMinutesPerHour);
    if (resource.type == ResourceType::Gold) return std::to_string(resource.value);
    return fmt::format("x{}", resource.value);
}

PackUI& PackUI::AddCallBackBuyDone(Action action) {
    buyDone = std::move(action);
    return *this;
}

void PackUI::OnCreate() {
    // A row without a bound button is allowed; it just cannot be pressed.
    if (button) SetEvent(button, [this] { Grant(); });
}

void PackUI::OnStart() {
    if (m_PackName && !m_Config.packName.empty()) m_PackName->SetText(m_Config.packName);
}

void PackUI::Grant() {
    // The pack, what its buyer does with it (the bank's emptying) and the books of the purchase go into one save.
    std::optional<OneSave> once(std::in_place);
    PlayerSecret& player = PlayerData();
    player.Part<OffersRecord>().UnlockSpecialDeal();
    // The marks come before the two refreshes below, which would otherwise still draw the pack as
    // unsold.
    GrantMarks(m_Config);
    UpdateUI();
    RefreshShops();

    // The bank's pack sells the gold that the bank has saved.
    const std::optional<int> saved = isPiggyBank() ? SavedGold() : std::nullopt;
    // Read before buyDone runs, since that callback may empty the bank. With no bank on offer, the
    // pack keeps its own amount.
    if (saved) {
        for (ResourceConfig& resource : m_Config.resources) {
            // Changes this row's own copy of the pack, not the shared config. If the bank holds
            // 1200, a gold entry of 500 becomes 1200 for both the record and the reward popup.
            if (resource.type == ResourceType::Gold) resource.value = *saved;
        }
    }
    std::vector<DataReward> granted;
    for (const ResourceConfig& resource : m_Config.resources) {
        // Unlimited lives are configured in minutes but added in seconds: 120 becomes 7200. Other
        // amounts pass unchanged.
        const int amount =
            resource.type == ResourceType::UnlimitedLive ? resource.value * kSecondsPerMinute : resource.value;
        player.hybridData.AddResource(resource.type, amount);
        granted.emplace_back(resource.type, amount);
    }

    if (const auto screen = Screen<ScreenInGame>()) screen->UpdateHelperButtons();
    // Runs after the resources are added and before the save, so what the callback changes is
    // saved with them.
    RunOnce(buyDone);
    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_MAKE_PURCHASE);
    if (place == PackPlace::Shop) EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_BUY_IN_SHOP);
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
    // Ends the shared save here instead of at the end of the method, before any screen opens.
    once.reset();

    const Ref<PopupQuickShop> quickShop = Screen<PopupQuickShop>();
    if (!IsInLevel()) {
        // A pack that only sets marks has nothing to list, so no reward popup opens.
        if (!granted.empty()) {
            Screen<PopupRewardItem>()->SetResource(granted, {.isAura = false, .isCoinFly = true}).Show();
        }
        if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowScreenHome();
    }
    if (quickShop && quickShop->IsShow()) quickShop->Hide();
}

// Labels beyond the pack's resources are hidden along with the node around them: with three labels
// and two resources, the third goes. The map filled here is how BankPackRow finds the gold label.
void BundlePackUI::OnStart() {
    PackUI::OnStart();
    for (size_t i = 0; i < m_ListTxtResource.size(); ++i) {
        const bool isUsed = i < m_Config.resources.size();
        SetActive(m_ListTxtResource[i]->GetNode().Parent(), isUsed);
        if (!isUsed) continue;
        const ResourceConfig& resource = m_Config.resources[i];
        m_DictAmountResource[resource.type] = m_ListTxtResource[i];
        m_ListTxtResource[i]->SetText(PackAmountText(resource));
    }
}

void BankPackRow::OnStart() {
    Arm();
}

// A grant uses up the callback, so it arms itself again after telling the bank; without that, only
// the first purchase would be reported.
void BankPackRow::Arm() {
    if (const Ref<PackUI> row = GetNode().Get<PackUI>()) {
        row->AddCallBackBuyDone([this] {
            if (m_OnGranted) m_OnGranted();
            Arm();
        });
    }
}

void BankPackRow::OnUpdate(float /*delta*/) {
    const int gold = SavedGold().value_or(0);
    // The shown amount starts at -1, so even an empty bank's 0 is written once. After that the
    // label is touched only when the amount changes.
    if (gold == m_ShownGold) return;
    const Ref<BundlePackUI> row = GetNode().Get<BundlePackUI>();
    if (!row) return;
    // The row writes its labels as it starts, after which this shows the bank's.
    const auto label = row->m_DictAmountResource.find(ResourceType::Gold);
    // Returns without noting the amount, so the next update tries again until the row has filled
    // its map.
    if (label == row->m_DictAmountResource.end() || !label->second) return;
    label->second->SetText(fmt::format("{0}", gold));
    m_ShownGold = gold;
}

void BundleNoAdsUI::OnStart() {
    // The base fills the labels first; the refresh then picks button or tag, as the mark may have
    // been owned before this row existed.
    BundlePackUI::OnStart();
    UpdateUI();
}

void BundleNoAdsUI::UpdateUI() {
    const bool isOwned = PlayerData().isNoAds;
    SetActive(m_Purchased, isOwned);
    SetActive(button, !isOwned);
}

}  // namespace Kavri
