// The features' configuration records, loaded in this order with GameConfig.
#include "core/state/FeatureConfigs.h"

#include "collection/CollectionConfig.h"
#include "collection/lucky_wheel/LuckyWheelConfig.h"
#include "egg_craze/EggCrazeConfig.h"
#include "home/daily_bonus/DailyRewardConfig.h"
#include "home/daily_task/DailyTaskConfig.h"
#include "home/endless_portal/EndlessPortalConfig.h"
#include "home/gift_box/GiftBoxConfig.h"
#include "home/journey/JourneyConfig.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/star_chest/StarChestConfig.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "leaderboards/magic_streak/FakeMagicStreakController.h"
#include "leaderboards/mountain_race/MountainRaceConfig.h"
#include "leaderboards/rest/GameNetworkConfig.h"
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"
#include "play/daily/DailyChallengeConfig.h"
#include "summer_ocean/SummerOceanConfig.h"

namespace Kavri {

// The order of these calls matters and that of the includes does not: the includes are sorted by
// path, while the calls run from the daily challenge to the summer ocean and set the order of
// loading. Sorting the calls, or adding one in the middle, therefore changes what is loaded before
// what. A new feature's configuration needs its header above and its own call here, since
// including the header registers nothing by this function.
void ListFeatureConfigs() {
    RegisterDailyChallengeConfigs();
    RegisterGiftBoxConfig();
    RegisterStreakLadderConfig();
    RegisterJourneyConfig();
    RegisterDailyRewardConfig();
    RegisterPiggyBankConfig();
    RegisterMountainRaceConfig();
    RegisterGameNetworkConfig();
    RegisterMagicStreakConfig();
    FakeLeaderboard::RegisterFakeLeaderboardConfig();
    RegisterStarChestConfig();
    RegisterEndlessPortalConfig();
    RegisterDailyTaskConfig();
    RegisterCollectionConfig();
    RegisterLuckyWheelConfig();
    RegisterEggCrazeConfig();
    RegisterSummerOceanConfig();
}

}  // namespace Kavri
