// The features' parts of the player's record, each stored among the core's fields at the place that it names.
#include "core/record/RecordParts.h"

#include "home/daily_bonus/DailyBonusRecord.h"
#include "home/endless_portal/EndlessPortalRecord.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/journey/JourneyRecord.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "home/shop/OffersRecord.h"
#include "home/star_chest/StarChestRecord.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/WeeklyLeagueRecord.h"
#include "leaderboards/mountain_race/MountainRaceRecord.h"
#include "play/daily/DailyChallengeRecord.h"

namespace Kavri {

// At every start their InitStartGame runs in this order: the daily challenge's calendar turns over before the
// league's rewards are paid.
void ListRecordParts() {
    RegisterPiggyBankRecord();
    RegisterSimulatedBoardRecord();
    RegisterOffersRecord();
    RegisterStreakLadderRecord();
    RegisterJourneyRecord();
    RegisterDailyBonusRecord();
    RegisterGiftBoxRecord();
    RegisterDailyChallengeRecord();
    RegisterWeeklyLeagueRecord();
    RegisterStarChestRecord();
    RegisterMountainRaceRecord();
    RegisterEndlessPortalRecord();
}

}  // namespace Kavri
