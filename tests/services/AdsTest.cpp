/*
 * Drives the ads service inside a running game and checks when interstitials may appear, when a
 * rewarded ad pays, and what happens when there is nothing to show. StartWithAdsLoaded picks how
 * the local network behaves and waits for both full-screen formats. The tests then set the last
 * shown time, the level or the installation date directly, and read the outcome from the callbacks
 * and the counters in the player record.
 */
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "engine/scene/World.h"
#include "services/ServicesScenario.h"
#include "services/ads/AdsController.h"
#include "services/ads/IAdsService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/hub/ServiceData.h"
#include "services/remote/ServicesConfig.h"
#include "ui/ads/ScreenAdPlaceholder.h"

using namespace Kavri;

class AdsTest : public ServicesScenario {
protected:
    void StartWithAdsLoaded(AdsMode mode) {
        StartGame();
        PerWorld<LocalAdNetwork>().mode = mode;
        WaitUntil([] { return Services().IsCanShowFullAds() && Services().IsRewardLoaded(); });
    }
    static int Shown() { return IDataExt::PlayerData().countSFA; }
};

TEST_F(AdsTest, InterstitialsKeepTheirCoolDownOnTheRealClock) {
    StartWithAdsLoaded(AdsMode::Reward);
    // The oldest case was shown 120 seconds ago. Running for 150 seconds first keeps the time
    // computed for it above zero, since a negative time stands for "never shown".
    Wait(150);
    struct Case {
        const char* name;
        float lastShownSecondsAgo;
        bool isShown;
    };
    const Case cases[] = {
        {"well within", 10, false}, {"just short", 29.5f, false}, {"exactly the cool-down", 30, true},
        {"long after", 120, true},  {"never shown", -1, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A shown ad is used up, so the next row has to wait for another one to load; otherwise it
        // could be refused for lack of an ad and not for the cool-down.
        WaitUntil([] { return Services().IsCanShowFullAds(); });
        const float now = static_cast<float>(Time::Real());
        Services().lastFullAdsTime = row.lastShownSecondsAgo < 0 ? -1 : now - row.lastShownSecondsAgo;
        const int before = Shown();
        bool closed = false;
        EXPECT_EQ(Services().ShowFullAdsWithTime(30, "continue", [&closed] { closed = true; }), row.isShown);
        Wait(0.2);
        // The callback runs whether or not an ad was shown, because the caller continues the game
        // from it.
        EXPECT_TRUE(closed);
        EXPECT_EQ(Shown(), before + (row.isShown ? 1 : 0));
        if (row.isShown) {
            EXPECT_NEAR(Services().lastFullAdsTime, Time::Real(), 0.5);
        }
    }
}

TEST_F(AdsTest, TheStartLevelAndTheDayOfInstallationPaceInterstitials) {
    StartGame();
    Kavri::Game& game = IDataExt::Game();
    PlayerSecret& player = IDataExt::PlayerData();
    game.isHaveRemoteSFA = true;
    game.isSFAver = 2;
    game.SFALevelD0 = 30;
    game.SFALevelD1 = 20;
    game.timeDelayFullAdsD0 = 90;
    game.timeDelayFullAdsD1 = 60;
    game.timeDelayActiveSfa = -1;
    struct Case {
        double installedHoursAgo;
        int level;
        bool isAllowed;
        float coolDown;
    };
    // The level must exceed the start level: 30 is refused on the first day and 31 allowed.
    // Exactly 24 hours still counts as the first day, with a cool-down of 90; at 24.01 hours the
    // second pair applies, so level 21 is enough and the cool-down is 60.
    const Case cases[] = {
        {1, 30, false, 90}, {1, 31, true, 90}, {24, 31, true, 90}, {24.01, 21, true, 60}, {24.01, 20, false, 60}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.installedHoursAgo);
        player.dateFirstTime = Time::Now().AddHours(-row.installedHoursAgo);
        player.level = row.level;
        EXPECT_EQ(AdsController::isCanShowFullAds(), row.isAllowed);
        EXPECT_FLOAT_EQ(game.timeDelayFullAds(), row.coolDown);
    }
    // With 1e9 here in place of -1 the cool-down grows beyond 1e30, which no real gap between two
    // ads can reach.
    game.timeDelayActiveSfa = 1e9f;
    EXPECT_GT(game.timeDelayFullAds(), 1e30f);
}

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedAndAnswersWhenClosedEarly) {
    StartWithAdsLoaded(AdsMode::Show);
    int rewards = 0;
    int skips = 0;
    Services().ShowRewardAds([&rewards] { ++rewards; }, [&skips] { ++skips; });
    Wait(0.5);
    EXPECT_TRUE(CanTap("ScreenAdPlaceholder/Close"));
    Tap("ScreenAdPlaceholder/Close");
    Wait(0.2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(skips, 1);

    WaitUntil([] { return Services().IsRewardLoaded(); });
    Services().ShowRewardAds([&rewards] { ++rewards; }, [&skips] { ++skips; });
    // Half a second past the required time, so closing now pays, whereas closing after 0.5 seconds
    // above only ran the skip callback.
    Wait(ScreenAdPlaceholder::kRewardSeconds + 0.5);
    Tap("ScreenAdPlaceholder/Close");
    Wait(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(IDataExt::PlayerData().countRA, 1);
}

TEST_F(AdsTest, NothingLoadedOrNoAdsCountsNothing) {
    StartGame();
    PerWorld<LocalAdNetwork>().mode = AdsMode::Fail;
    bool failed = false;
    Services().ShowFullAds(
        {}, {}, [&failed] { failed = true; }, "retry");
    Wait(0.2);
    EXPECT_TRUE(failed);
    EXPECT_EQ(Shown(), 0);

    Pool::Get<ServiceData>().isNoAds = true;
    bool closed = false;
    // Without ads the call returns false but runs the callback at once, with no frame in between.
    // The rewarded ad below likewise pays out immediately.
    EXPECT_FALSE(Services().ShowFullAdsWithTime(0, "continue", [&closed] { closed = true; }));
    EXPECT_TRUE(closed);
    Pool::Get<ServiceData>().isNoAdsReward = true;
    bool rewarded = false;
    Services().ShowRewardAds([&rewarded] { rewarded = true; });
    EXPECT_TRUE(rewarded);
}
