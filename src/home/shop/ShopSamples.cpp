// The offers, the quick shop and the level-24 question.
#include "core/framework/Screen.h"
#include "core/record/RecordParts.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PopupAskSFA.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/PopupQuickShop.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

void AddShopSamples(Samples& samples) {
    samples.push_back({"PopupStarterPack", Stage::Home, [] { Screen<PopupStarterPack>()->Show(); }});
    samples.push_back({"PopupNoAds", Stage::Home, [] { Screen<PopupNoAds>()->Show(); }});
    samples.push_back({"PopupNoAdsBundle", Stage::Home, [] { Screen<PopupNoAdsBundle>()->Show(); }});
    samples.push_back({"PopupSpecialDeal", Stage::Home, [] {
                           PlayerPart<OffersRecord>().UnlockSpecialDeal();
                           Screen<PopupSpecialDeal>()->Show();
                       }});
    samples.push_back({"PopupQuickShop", Stage::Level, [] { Screen<PopupQuickShop>()->Show(); }});
    // Either answer leads on to an ad or the shop, which the gallery does not take away.
    samples.push_back(
        {.name = "PopupAskSFA", .stage = Stage::Home, .show = [] { Screen<PopupAskSFA>()->Show(); }, .staysUp = true});
}

}  // namespace Kavri
