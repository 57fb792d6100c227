#include "home/daily_bonus/DailyBonusFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventParam.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/main/ScreenMain.h"

namespace Kavri {

namespace {

/// Marks today's bonus as offered. TODO(daily bonus): PopupDailyReward with the free and x2 claims, by
/// Game().dailyRewardVer; until it exists nothing opens, and the chain goes on at once.
void OfferBonus() {
    PlayerSecret& player = IDataExt::PlayerData();
    player.Part<DailyBonusRecord>().isDailyRewardShowed = true;
    player.Part<DailyBonusRecord>().lastRewardShowedDate = Time::Now().Date();
}

engine::Routine OfferWhenDue(std::shared_ptr<HomePass> /*pass*/) {
    if (DailyBonusFeature::IsDue()) OfferBonus();
    co_return;
}

engine::Routine Offer(std::shared_ptr<HomePass> /*pass*/) {
    OfferBonus();
    co_return;
}

/// On a plain show the bonus opens at once; what follows its claim is the special deal.
engine::Routine OfferAtOnce(std::shared_ptr<HomePass> /*pass*/) {
    if (!DailyBonusFeature::IsDue()) co_return;
    OfferBonus();
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->ShowSpecialDeal();
    // TODO(leaderboards): ShowMagicStreakInNewDay() after the special deal.
}

}  // namespace

bool DailyBonusFeature::IsDue() {
    PlayerSecret& player = IDataExt::PlayerData();
    return IDataExt::Game().isHaveDailyReward && player.level >= Authored<DailyRewardConfig>().levelUnlock &&
           player.Part<DailyBonusRecord>().IsDailyRewardAvailable() &&
           !player.Part<DailyBonusRecord>().isDailyRewardShowed;
}

void DailyBonusFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("daily bonus", OfferWhenDue);
    steps.Add("daily bonus at once", OfferAtOnce);
    steps.Add("daily bonus popup", Offer);
}

bool DailyBonusFeature::OnGoHome(const EventParam& param) {
    // After a win the arrival looks for the day's bonus.
    if (!param.p1.AsBool() || !IsDue()) return false;
    // TODO(daily bonus): ScreenMain::ShowPopupDailyReward with a callback that does nothing.
    return true;
}

}  // namespace Kavri
