/*
 * Builds the list of packs for either of two places and hides the rows the player can no longer
 * buy. A row width above zero gives the bare list for a dialog; zero adds the ribbon, the night
 * sky and the room kept at top and bottom. Build binds the list and the two rows that UpdateUI
 * works on, so the layout has to stand before the first update.
 */
#include "home/shop/TabShop.h"

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "engine/ui/ScrollView.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PackLayouts.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Under the top bar.
constexpr float kTop = 220;
constexpr float kRefitDelay = 0.04f;

}  // namespace

Layout TabShop::Build() {
    const ShopConfig& shop = ShopConfig::Get();
    const bool isInDialog = m_RowWidth > 0;
    const float width = isInDialog ? m_RowWidth : kShopRowWidth;
    Layout list = Column({.spacing = isInDialog ? 24.0f : 30.0f, .padding = {0, isInDialog ? 24.0f : 40.0f, 0, 60}});
    if (!isInDialog) list.Children(kit::Ribbon("Shop", kit::Hue::Pink, 560));
    list.Children(ShopRow(shop.starterPack, PackPlace::Shop, width).Bind(starterPack));
    list.Children(NoAdsShopRow(shop.noAdsPack, width).Bind(removeAdsBundle));
    for (const PackConfig& pack : shop.shopPacks) list.Children(ShopRow(pack, PackPlace::Shop, width));
    Layout scrolling = Scrolling(Axis::Vertical, std::move(list.Bind(Fitter)));
    if (isInDialog) return scrolling.Stretch();
    return Group(kit::NightSky(), std::move(scrolling).Stretch({0, kTop, 0, m_Bottom}));
}

void TabShop::UpdateUI() {
    // Both rows are built whatever the player owns, so this must run again after a purchase for
    // the bought row to go.
    SetActive(removeAdsBundle, !PlayerData().isNoAds);
    removeAdsBundle->UpdateUI();
    SetActive(starterPack, !PlayerPart<OffersRecord>().isBoughtStarterPack);
    // The list refits on the next layout.
    After(this, kRefitDelay, [this] { RebuildLayout(Fitter); });
}

}  // namespace Kavri
