/*
 * Decides when the timed offers are open, from start times kept in the player's record. Each offer
 * repeats a two-day cycle from its start, open for the first day and closed for the second. The
 * unlock and start methods stamp the time once; the rest compare that stamp with the present.
 */
#include "home/shop/OffersRecord.h"

#include <fmt/format.h>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

using base::DateTime;
using base::TimeSpan;

constexpr int kFirstSaleLevel = 3;

// Offers run for a day, then rest for a day.
constexpr TimeSpan kOfferOpen{TimeSpan::kTicksPerDay};
constexpr TimeSpan kOfferCycle{2 * TimeSpan::kTicksPerDay};

/// Never negative, whatever has been done to the clock.
TimeSpan WithinOfferCycle(TimeSpan span) {
    // In C++ the remainder of a negative number is negative, so a cycle is added and the remainder
    // taken again: -6 hours becomes 42, while 30 hours stays 30.
    return {(span.ticks % kOfferCycle.ticks + kOfferCycle.ticks) % kOfferCycle.ticks};
}

bool IsOfferOpen(DateTime firstStart) {
    // 30 hours after the start is closed; 50 hours is 2 hours into the next cycle, so open again.
    return WithinOfferCycle(Time::Now() - firstStart) < kOfferOpen;
}

int Level() {
    return Pool::Get<PlayerSecret>().level;
}

}  // namespace

void RegisterOffersRecord() {
    RecordParts::Register<OffersRecord>("isShowedItemSpawn");
}

void OffersRecord::UnlockSpecialDeal() {
    // The exchange returns the old flag, so only the first call stamps the time and later calls
    // cannot restart the cycle.
    if (!std::exchange(isUnlockedSpecialDeal, true)) timeStartUnlockSpecialDeal = Time::Now();
}

bool OffersRecord::isDayOpenOffer() const {
    return IsOfferOpen(timeStartUnlockSpecialDeal);
}

bool OffersRecord::isCanShowSpecialDeal() const {
    return isUnlockedSpecialDeal && !isBuySpecialDeal && isDayOpenOffer();
}

bool OffersRecord::IsFirstOpenToday() {
    const std::string today = Time::Now().Format("yyyy-MM-dd");
    // Stores today and compares the day stored before, so asking uses up the answer: a second call
    // on the same day gives false.
    return std::exchange(lastDayOpenSpecial, today) != today;
}

void OffersRecord::SetStartSaleFreeAdsBundle() {
    // The level is tested first, so a call made too early leaves the flag unset and a later one
    // can still start the sale.
    if (Level() >= kFirstSaleLevel && !std::exchange(isStartedSale, true)) timeStartSaleFreeAdsBundle = Time::Now();
}

bool OffersRecord::isTimeSaleFreeAdsBundle() const {
    return Level() >= kFirstSaleLevel && IsOfferOpen(timeStartSaleFreeAdsBundle);
}

int OffersRecord::GetEndTimeSaleFreeAdsBundle(std::string& text) const {
    // Time to the next end of an open day: 5 and a half hours after the start it gives 18h 30m and
    // returns 1110. During the rest day it runs to the end of the following open day, so 30 hours
    // in gives 42h 00m.
    const TimeSpan left = WithinOfferCycle(timeStartSaleFreeAdsBundle + kOfferOpen - Time::Now());
    const auto minutes = static_cast<int>(left.ticks / TimeSpan::kTicksPerMinute);
    text = fmt::format("{:02}h {:02}m", minutes / 60, minutes % 60);
    return minutes;
}

void OffersRecord::WriteDerived(base::Json& json) const {
    // These answers depend on the clock and hold for the moment of writing.
    json.Set("isDayOpenOffer", isDayOpenOffer());
    json.Set("isCanShowSpecialDeal", isCanShowSpecialDeal());
    json.Set("isTimeSaleFreeAdsBundle", isTimeSaleFreeAdsBundle());
}

}  // namespace Kavri
