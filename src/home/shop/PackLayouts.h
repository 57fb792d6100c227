// How a pack looks: a row of the shop, or the middle of an offer popup. Both grant it with their button.
#pragma once

#include "home/shop/PackUI.h"

namespace Kavri {

/// A row as wide as the shop's tab; one in a dialog is narrower.
inline constexpr float kShopRowWidth = 960;

Layout ShopRow(const PackConfig& pack, PackPlace place, float width = kShopRowWidth);
/// The no-ads row, marked once the mark is owned.
Layout NoAdsShopRow(const PackConfig& pack, float width = kShopRowWidth);
/// Without a frame; the button reads `action`.
Layout OfferContents(const PackConfig& pack, const std::string& action = "Get it");

}  // namespace Kavri
