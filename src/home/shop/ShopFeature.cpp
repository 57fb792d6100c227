#include "home/shop/ShopFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/feature/Offered.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "home/shop/OfferHomeIcons.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PackLayouts.h"
#include "home/shop/PopupAskSFA.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/PopupQuickShop.h"
#include "home/shop/TabShop.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/Closed.h"

namespace Kavri {

void AddShopSamples(Samples& samples);

namespace {

/// The level from which the question about ads comes before the next interstitial.
constexpr int kLevelAskSFA = 24;
/// From this level on, a win opens the special deal; from the level after it, a loss does.
constexpr int kLevelSpecialDeal = 80;
/// Interstitials since the last reset after which the starter pack comes back on the same day.
constexpr int kInterstitialsForStarterPack = 3;
/// Interstitials after which the special deal comes back on the same day.
constexpr int kInterstitialsForSpecialDeal = 2;

/// With ads the pass goes on once the popup has closed; without, it waits for the next return to the Home tab, while
/// the popup opens the shop.
engine::Routine AskAboutAds(std::shared_ptr<HomePass> pass) {
    PlayerSecret& player = IDataExt::PlayerData();
    if (!player.needAskSFA) co_return;
    player.needAskSFA = false;
    const Ref<PopupAskSFA> popup = Screen<PopupAskSFA>();
    if (!popup) co_return;
    pass->Shows();
    popup->OnSelectHasAds({}, [pass] {
        pass->Hold();
        if (const Ref<ScreenMain> home = Screen<ScreenMain>()) {
            home->onNextTimeShowHome.push_back([] {
                if (const Ref<ScreenMain> again = Screen<ScreenMain>()) again->AfterCheckAskSFA();
            });
        }
    });
    popup->Show();
    co_await Closed(popup);
}

/// On the first pass of a day, then again once three interstitials have shown since; the icons are refreshed after.
engine::Routine OfferStarterPack(std::shared_ptr<HomePass> pass) {
    PlayerSecret& player = IDataExt::PlayerData();
    const Ref<PopupStarterPack> pack = Screen<PopupStarterPack>();
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    if (!player.Part<OffersRecord>().isBoughtStarterPack && pack) {
        const bool isNewDay = player.Part<OffersRecord>().IsFirstOpenToday();
        if (isNewDay || (play && play->timeShowInter >= kInterstitialsForStarterPack)) {
            pass->Shows();
            const HomeSignal closed;
            pack->AddCallBack(closed.Raise()).Show();
            co_await closed.Raised();
            co_await Closed(pack);
            if (!isNewDay && play) play->timeShowInter = 0;
        }
    }
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateButtonsState();
}

/// Opens the deal on the first opening of a day, or after enough interstitials; nothing waits for it.
engine::Routine OfferSpecialDeal(std::shared_ptr<HomePass> pass) {
    PlayerSecret& player = IDataExt::PlayerData();
    if (!player.Part<OffersRecord>().isCanShowSpecialDeal()) co_return;
    const Ref<PopupSpecialDeal> deal = Screen<PopupSpecialDeal>();
    if (!deal) co_return;
    if (player.Part<OffersRecord>().IsFirstOpenToday()) {
        pass->Shows();
        deal->Show();
    } else if (IDataExt::GamePlay()->timeShowInter > kInterstitialsForSpecialDeal) {
        pass->Shows();
        deal->Show();
        IDataExt::GamePlay()->timeShowInter = 0;
    }
}

template <class T>
void CheckIcon(const Ref<T>& icon) {
    if (icon) icon->CheckState();
}

}  // namespace

ShopFeature::ShopFeature() {
    Offer<BankPackRows>(*this);
}

void ShopFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.left.push_back(Make<StarterPackHomeIcon>().Bind(starterPackIconHome));
    icons.left.push_back(Make<NoAdsHomeIcon>().Bind(noAdsIconHome));
    icons.right.push_back(Make<SpecialDealIconHome>().Bind(specialDealIconHome));
}

void ShopFeature::CheckOfferIcons(Node& /*home*/) {
    CheckIcon(specialDealIconHome);
    CheckIcon(starterPackIconHome);
    CheckIcon(noAdsIconHome);
}

void ShopFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("ask about ads", AskAboutAds);
    steps.Add("starter pack", OfferStarterPack, [] {
        return std::vector<Ref<ScreenUI>>{Screen<PopupStarterPack>(), Screen<PopupSpecialDeal>()};
    });
    steps.Add("special deal", OfferSpecialDeal);
}

std::optional<Layout> ShopFeature::BuildTabPanel(TabType tab) {
    if (tab != TabType::Shop) return std::nullopt;
    return Make<TabShop>().Stretch().Named("Shop");
}

void ShopFeature::OnGameOver(bool isVictory) {
    PlayerSecret& player = IDataExt::PlayerData();
    if (isVictory ? player.level >= kLevelSpecialDeal : player.level > kLevelSpecialDeal - 2) {
        player.Part<OffersRecord>().UnlockSpecialDeal();
    }
    if (isVictory && !player.isNoAds && IDataExt::Game().verAskSFA > 0 && player.level == kLevelAskSFA) {
        player.needAskSFA = true;
    }
}

bool ShopFeature::OpenGoldShop(bool keepsGoldPanel) {
    const Ref<PopupQuickShop> shop = Screen<PopupQuickShop>();
    if (!shop) return false;
    if (keepsGoldPanel) shop->SkipHidenGold();
    shop->Show();
    return true;
}

Layout ShopFeature::BuildBankPackRow(const std::string& name, const std::vector<ResourceConfig>& resources, float width,
                                     Action onGranted) {
    PackConfig pack;
    pack.packName = name;
    pack.resources = resources;
    return ShopRow(pack, PackPlace::PiggyBank, width).With<BankPackRow>(std::move(onGranted));
}

void ShopFeature::AddSamples(std::vector<Sample>& samples) {
    AddShopSamples(samples);
}

}  // namespace Kavri
