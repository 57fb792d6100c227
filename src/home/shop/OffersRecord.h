// The offers' share of the player's record: the packs bought, the special deal and the sale of the bundle without ads.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Record.h"

namespace Kavri {

struct OffersRecord {
    void UnlockSpecialDeal();
    /// The special deal is open every other day.
    bool isDayOpenOffer() const;
    bool isCanShowSpecialDeal() const;
    /// True once on each calendar day.
    bool IsFirstOpenToday();
    void SetStartSaleFreeAdsBundle();
    /// The sale runs for the first 24 hours of every 48.
    bool isTimeSaleFreeAdsBundle() const;
    /// The minutes left of the sale; `text` becomes such as "05h 07m".
    int GetEndTimeSaleFreeAdsBundle(std::string& text) const;
    void WriteDerived(base::Json& json) const;

    int buyTimesPack = 0;
    base::DateTime lastClaimRewardPack;
    base::DateTime lastShowVipPassOffer;
    bool isBoughtStarterPack = false;
    bool startedPackCheckOutTimeBanner = false;
    bool isStartedSale = false;
    base::DateTime timeEndStaredPack;
    base::DateTime timeStartSaleFreeAdsBundle;
    base::DateTime timeStartUnlockSpecialDeal;
    bool isUnlockedSpecialDeal = false;
    base::DateTime lastDayShowSpecial;
    bool isBuySpecialDeal = false;
    bool isShowFirstTimeInDay = false;
    /// "yyyy-MM-dd"
    std::string lastDayOpenSpecial;
    FIELDS(buyTimesPack, lastClaimRewardPack, lastShowVipPassOffer, isBoughtStarterPack, startedPackCheckOutTimeBanner,
           isStartedSale, timeEndStaredPack, timeStartSaleFreeAdsBundle, timeStartUnlockSpecialDeal,
           isUnlockedSpecialDeal, lastDayShowSpecial, isBuySpecialDeal, isShowFirstTimeInDay, lastDayOpenSpecial)
};

/// Stores the part in the player's record, after the obstacles that have been introduced.
void RegisterOffersRecord();

}  // namespace Kavri
