// One line to a screen, from back to front. A popup moves to the front of its group when it shows.
#include "app/Screens.h"

#include "collection/PopupAlbum.h"
#include "collection/PopupCollection.h"
#include "collection/PopupFxCollection.h"
#include "collection/PopupOpenCard.h"
#include "collection/lucky_wheel/PopupLuckyWheel.h"
#include "egg_craze/EggCrazePopups.h"
#include "egg_craze/EggCrazeRewardProgress.h"
#include "egg_craze/PopupEggCraze.h"
#include "home/daily_bonus/PopupDailyReward.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "home/daily_task/PopupDailyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "home/gift_box/PopupGiftBox.h"
#include "home/journey/PopupJourney.h"
#include "home/main/ScreenMain.h"
#include "home/piggy_bank/PopupPiggyBank.h"
#include "home/shop/PopupAskSFA.h"
#include "home/shop/PopupOffer.h"
#include "home/shop/PopupQuickShop.h"
#include "home/star_chest/PopupRewardItem_StarChestVariant.h"
#include "home/star_chest/PopupStarChest.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/PopupWarningWinStreak.h"
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/magic_streak/PopupMagicStreak.h"
#include "leaderboards/mountain_race/PopupMountainRace.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "play/rescue/PopupAnimalRescue.h"
#include "play/rescue/PopupWinAnimalRescue.h"
#include "play/screens/PopupExtraBag.h"
#include "play/screens/PopupGiveUp.h"
#include "play/screens/PopupHelper.h"
#include "play/screens/PopupMoreLive.h"
#include "play/screens/ScreenInGame.h"
#include "play/screens/ScreenLevelLose.h"
#include "play/screens/ScreenLevelWin.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "ui/ads/ScreenAdBanner.h"
#include "ui/ads/ScreenAdPlaceholder.h"
#include "ui/effects/GroupFx.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/popups/PopupFirstOpen.h"
#include "ui/popups/PopupNewItem.h"
#include "ui/popups/PopupProfile.h"
#include "ui/popups/PopupQuit.h"
#include "ui/popups/PopupRating.h"
#include "ui/popups/PopupSetting.h"
#include "ui/resources/GroupGold.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

/// The screens that last the whole run, as makers.
using Maker = Layout (*)();

// The place of a maker in this table is the index that CountPersistentScreens and
// AddPersistentScreens go by, so its order sets both the stacking and which screens are made
// together in one frame. The entries are functions and not layouts, so that asking for the count
// builds no screen. A lambda put here must capture nothing, or it does not convert to Maker.
const std::vector<Maker>& PersistentScreenMakers() {
    static const std::vector<Maker> kMakers{
        Hidden<PopupSetting>,
        Hidden<PopupProfile>,
        Hidden<PopupRating>,
        Hidden<PopupFirstOpen>,
        Hidden<PopupQuickShop>,
        Hidden<PopupNoAdsBundle>,
        Hidden<PopupMagicStreak>,
        Hidden<PopupRewardItem>,
        Hidden<PopupRewardItem_SRAx2>,
        Hidden<PopupRewardItem_StarChestVariant>,
        Hidden<PopupDailyChallenge>,
        Hidden<PopupDailyReward>,
        Hidden<PopupDailyTask>,
        Hidden<PopupDailyTaskV1>,
        Hidden<PopupJourney>,
        Hidden<PopupStarChest>,
        Hidden<PopupPiggyBank>,
        Hidden<PopupEndlessPortal>,
        Hidden<PopupStreakLadder>,
        Hidden<PopupWarningWinStreak>,
        Hidden<PopupLuckyWheel>,
        Hidden<PopupOceanTreasure>,
        Hidden<SummerOceanHelp>,
        Hidden<PopupGetShovel>,
        Hidden<PopupDoubleShovel>,
        Hidden<PopupSummerOceanJoinEvent>,
        Hidden<PopupSummerOceanEarlyAccess>,
        Hidden<PopupSummerOceanGetReward>,
        Hidden<PopupLeaderboardV2>,
        Hidden<FakeLeaderboard::PopupFakeLeaderboard>,
        Hidden<PopupLeaderboardReward>,
        Hidden<PopupAlbum>,
        Hidden<PopupCollectionTutorial>,
        Hidden<PopupOpenCard>,
        Hidden<PopupFxCollection>,
        Hidden<PopupEggCraze>,
        Hidden<TutorialEggCraze>,
        Hidden<UIEggCrazeRewardProgress>,
        Hidden<PopupDoubleTickets>,
        Hidden<PopupGetTickets>,
        Hidden<PopupEarlyAccess>,
        Hidden<PopupEggCrazeHomeTutorial>,
        Hidden<MoneyPanel>,
        // The flights' overlays come out when a flight starts, above the popups shown before it.
        [] { return Make<GroupGold>().Inactive(); },
        Hidden<GroupFxCoin>,
        Hidden<GroupFxHelper>,
        Hidden<GroupFxMisc>,
        Hidden<PopupMoreLive>,
        Hidden<PopupAnimalRescue>,
        Hidden<PopupWinAnimalRescue>,
        Hidden<ScreenLoading>,
        Hidden<ScreenAdBanner>,
        Hidden<ScreenAdPlaceholder>,
    };
    return kMakers;
}

}  // namespace

// Holds no screens yet. It is apart from the filling so that a caller can keep the group over
// several frames and add to it piece by piece, as MakeScreensAhead does.
Layout PersistentScreenGroup() {
    return Canvas(Layer::Popup).Named("UIGroup").With<UIGroup>();
}

// Counts the table, not what some group holds, so the number is the same before, during and after
// the filling. Callers compare their own progress with it to tell whether a group is complete.
size_t CountPersistentScreens() {
    return PersistentScreenMakers().size();
}

// Appends without looking at what the group already has: a range given twice would put its screens
// in twice, and ranges out of order would change the stacking. Callers therefore go upwards from 0
// and pass each range once. If a maker throws, the screens added before it stay in the group,
// which is why MakeScreensAhead then drops the whole group.
void AddPersistentScreens(Layout& group, size_t from, size_t count) {
    const std::vector<Maker>& makers = PersistentScreenMakers();
    // The end is cut to the table, so the last batch may ask for too many. With 53 makers and 6 a
    // call, the batch from 48 reaches for 54, stops at 53 and adds five. A start at or past the
    // end adds nothing.
    for (size_t index = from; index < std::min(from + count, makers.size()); ++index) group.Children(makers[index]());
}

// The whole group in one go, for when none was begun ahead. It goes through the same two steps as
// the piecemeal way, so both give the same screens in the same order.
Layout PersistentScreens() {
    Layout group = PersistentScreenGroup();
    AddPersistentScreens(group, 0, CountPersistentScreens());
    return group;
}

Layout HomeScreens() {
    // UIController looks for UIHome to tell whether the home scene is loaded before it refreshes
    // ScreenMain, so the component has to stay on this canvas.
    Layout group = Canvas(Layer::Ui).Named("UIHome").With<UIHome>();
    // Shown from the start: it hears "GamePlay.GO_HOME" as soon as the scene is there.
    group.Children(Make<ScreenMain>());
    // These popups come and go with the home scene. One that must also open during a level belongs
    // in the table of lasting screens instead.
    group.Children(Hidden<PopupStarterPack>());
    group.Children(Hidden<PopupNoAds>());
    group.Children(Hidden<PopupSpecialDeal>());
    group.Children(Hidden<PopupAskSFA>());
    group.Children(Hidden<PopupMountainRace>());
    return group;
}

Layout LevelScreens() {
    // LevelScene puts this canvas after the board's group. ScreenInGame is made in this group
    // alone, so whoever looks it up from outside, as UIController does on a new game, has to allow
    // for its absence.
    Layout group = Canvas(Layer::Ui).Named("UIInGamePlay").With<UIInGamePlay>();
    // Active from the start: it hears the scene come in, and shows itself once the board is there.
    group.Children(Make<ScreenInGame>());
    // The two results lie above the play screen and beneath the popups that follow, until one of
    // them is shown and moves.
    group.Children(Hidden<ScreenLevelWin>());
    group.Children(Hidden<ScreenLevelLose>());
    group.Children(Hidden<PopupHelper>());
    group.Children(Hidden<PopupExtraBag>());
    group.Children(Hidden<PopupGiveUp>());
    group.Children(Hidden<PopupNewItem>());
    group.Children(Hidden<PopupConfirmQuit>());
    group.Children(Hidden<PopupQuit>());
    group.Children(Hidden<PopupGiftBox>());
    return group;
}

}  // namespace Kavri
