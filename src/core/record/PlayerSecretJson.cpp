// The player record's stored form. Its field list is instantiated here and nowhere else.
#include "core/record/PlayerSecret.h"

namespace Kavri {

base::Json WriteJson(const PlayerSecret& record) {
    base::Json json = base::FieldsOf(const_cast<PlayerSecret&>(record)).ToObject();
    json.Set("IsFirstTime", record.IsFirstTime());
    json.Set("LevelSessionCount", record.LevelSessionCount());
    json.Set("isDayOpenOffer", record.isDayOpenOffer());
    json.Set("isCanShowSpecialDeal", record.isCanShowSpecialDeal());
    json.Set("isTimeSaleFreeAdsBundle", record.isTimeSaleFreeAdsBundle());
    json.Set("IsGiftBoxUnlocked", record.IsGiftBoxUnlocked());
    json.Set("IsGiftBoxFull", record.IsGiftBoxFull());
    return json;
}

void ReadJson(const base::Json& json, PlayerSecret& record) {
    base::FieldsOf(record).ReadObject(json, base::UnknownKeys::Ignore);
}

}  // namespace Kavri
