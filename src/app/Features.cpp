// The game's features, listed once. Their order is the dispatch's: the hubs walk the list from the top, and the
// features' controllers hear events in it, those above the game controller's place before it.
#include "app/Features.h"

#include <array>

#include "collection/CollectionFeature.h"
#include "collection/lucky_wheel/LuckyWheelFeature.h"
#include "core/feature/Features.h"
#include "core/feature/HomeChain.h"
#include "egg_craze/EggCrazeFeature.h"
#include "home/daily_bonus/DailyBonusFeature.h"
#include "home/daily_challenge/DailyChallengeFeature.h"
#include "home/daily_task/DailyTaskFeature.h"
#include "home/endless_portal/EndlessPortalFeature.h"
#include "home/gift_box/GiftBoxFeature.h"
#include "home/journey/JourneyFeature.h"
#include "home/piggy_bank/PiggyBankFeature.h"
#include "home/shop/ShopFeature.h"
#include "home/star_chest/StarChestFeature.h"
#include "home/streak_ladder/StreakLadderFeature.h"
#include "leaderboards/LeaderboardsFeature.h"
#include "leaderboards/magic_streak/MagicStreakFeature.h"
#include "leaderboards/mountain_race/MountainRaceFeature.h"
#include "play/rescue/RescueFeature.h"
#include "summer_ocean/SummerOceanFeature.h"

namespace Kavri {

namespace {

DailyChallenge::DailyChallengeFeature dailyChallenge;
ShopFeature shop;
RescueFeature rescue;
GiftBoxFeature giftBox;
StarChest::StarChestFeature starChest;
DailyTaskFeature dailyTask;
DailyBonusFeature dailyBonus;
EndlessPortalFeature endlessPortal;
PiggyBankFeature piggyBank;
StreakLadderFeature streakLadder;
JourneyFeature journey;
LeaderboardsFeature leaderboards;
MountainRaceFeature mountainRace;
MagicStreakFeature magicStreak;
CollectionFeature collection;
LuckyWheelFeature luckyWheel;
EggCrazeFeature eggCraze;
SummerOceanFeature summerOcean;

// clang-format off
const std::array<Feature*, 18> kFeatures{
    // Its controller hears a win before the level is raised, so that winning its unlock level earns no energy; first,
    // since the win screen asks every feature whether to go home and it sets the flag of its icon's rise.
    &luckyWheel,
    // ---- The game controller's place: those above hear a level's end before it books it, those below after.
    &dailyChallenge,
    &shop,
    &rescue,
    &eggCraze,
    &summerOcean,
    &giftBox,
    &starChest,
    &dailyTask,
    &endlessPortal,
    &dailyBonus,
    &streakLadder,
    &journey,
    &piggyBank,
    &leaderboards,
    &mountainRace,
    &magicStreak,
    &collection,
};
// clang-format on

/// Features whose controllers hear a level's end before the game controller.
constexpr size_t kHeardBeforeTheGame = 1;

std::vector<engine::Layout> ControllersOf(std::span<Feature* const> features) {
    std::vector<engine::Layout> controllers;
    for (Feature* feature : features) feature->AddControllers(controllers);
    return controllers;
}

}  // namespace

std::span<Feature* const> GameFeatures() {
    return kFeatures;
}

std::vector<engine::Layout> ControllersBeforeTheGame() {
    return ControllersOf(std::span(kFeatures).first(kHeardBeforeTheGame));
}

std::vector<engine::Layout> ControllersAfterTheGame() {
    return ControllersOf(std::span(kFeatures).subspan(kHeardBeforeTheGame));
}

std::span<const HomeChainRow> HomeChainTable() {
    // A step that no feature names is passed over.
    static const std::vector<HomeChainRow> kSteps{
        // The start: after a won day the home screen opens on the calendar, then the question about ads.
        {.name = "daily challenge won"},
        {.name = "weekly result"},
        {.name = "ask about ads"},
        {.name = "unopened cards"},  // Packs won whose opening the game stopped before.
        {.name = "mountain race"},   // Its popup, while a race runs and wants showing.
        {.name = "piggy bank"},
        {.name = "endless portal"},
        {.name = "star chest"},
        // In its first version the pass goes on at the free claim, and again after the x2 claim.
        {.name = "daily bonus", .resumesAt = "streak ladder"},
        {.name = "streak ladder", .leavesOut = {"lucky wheel", "summer ocean join", "collection cards"}},
        {.name = "starter pack"},
        {.name = "magic streak new day"},  // Its popup, on the first day after a streak ends.
        {.name = "lucky wheel"},           // A started event ends the pass.
        {.name = "summer ocean join"},     // Joining opens the event's popup, and ends the pass.
        {.name = "collection cards"},      // The packs drawn while the collection was locked.
        {.name = "daily tasks"},
        {.name = "profile name"},
    };
    return kSteps;
}

}  // namespace Kavri
