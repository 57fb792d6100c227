/*
 * Runs the countdown of an offer that is open one day and closed the next, counted from its
 * unlocking. LoadTimeRemaining starts the clock from the recorded unlock time, or goes straight to
 * the ending on a closed day. The ending also refreshes the home icon and hides the offer's popup.
 */
#include "home/shop/TimeSpecialDeal.h"

#include <cmath>

#include "core/record/PlayerSecret.h"
#include "home/shop/OfferHomeIcons.h"
#include "home/shop/OffersRecord.h"
#include "home/shop/PopupOffer.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

constexpr double kDay = 86400;
/// An offer day, then a day without.
constexpr double kCycle = 2 * kDay;

}  // namespace

double TimeSpecialDeal::SecondsLeftToday(double sinceUnlock) {
    // 50 hours after the unlock, 180000 s leave 7200 s of the cycle, so 79200 s remain. During the
    // closed day the result is zero or less: 36 hours give -43200.
    return kDay - std::fmod(sinceUnlock, kCycle);
}

void TimeSpecialDeal::LoadTimeRemaining() {
    const PlayerSecret& player = PlayerData();
    if (!player.Part<OffersRecord>().isDayOpenOffer()) return EventEndTime();
    const double since = (Time::Now() - player.Part<OffersRecord>().timeStartUnlockSpecialDeal).TotalSeconds();
    m_TimeSec = SecondsLeftToday(since);
    isRunCooldown = true;
}

void TimeSpecialDeal::EventEndTime() {
    txtTime->SetText("Finished");
    isRunCooldown = false;
    if (const Ref<SpecialDealIconHome> icon = FindFirst<SpecialDealIconHome>()) icon->CheckState();
    if (const Ref<PopupSpecialDeal> popup = Screen<PopupSpecialDeal>(); popup && popup->IsShow()) popup->Hide();
}

}  // namespace Kavri
