#include "home/daily_challenge/DailyChallengeIconHome.h"
#include "home/main/ButtonPlay.h"
#include "home/main/HomeScenery.h"
#include "home/main/ScreenMain.h"
#include "home/shop/OfferHomeIcons.h"
#include "home/shop/TabShop.h"
#include "home/star_chest/PopupStarChest.h"
#include "home/tabs/BottomBar.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceUI.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kTopBarHeight = 170;
constexpr float kPillWidth = 310;
/// The play button's middle, above the bottom of the screen.
constexpr float kPlayHeight = 480;
constexpr float kIconColumnTop = -250;

Layout GoldBar(Ref<GoldResourceUI>& bar) {
    Layout layout = Make<GoldResourceUI>().Named("Gold");
    GoldResourceUI& gold = *layout.Top().Get<GoldResourceUI>();
    bar = gold;
    Layout pill = kit::ResourcePill("icons/coin", true, kPillWidth);
    pill.Bind(gold.m_Btn).Bind(gold.m_Text);
    gold.m_icon = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    return layout.Size(kPillWidth, 110).Children(pill);
}

Layout LifeBar(Ref<LifeResourceUI>& bar) {
    Layout layout = Make<LifeResourceUI>().Named("Lives");
    LifeResourceUI& life = *layout.Top().Get<LifeResourceUI>();
    bar = life;
    Layout pill = kit::ResourcePill("icons/heart", true, kPillWidth);
    pill.Bind(life.m_Btn).Bind(life.m_Text);
    Node& heart = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    life.m_icon = heart;
    Layout count = kit::Caption("5", 44).Size(80, 60).At(0, 4).Bind(life.m_LifeCount);
    Layout unlimited = kit::Icon("icons/infinity", 64).At(0, 4).Inactive().Bind(life.m_Unlimited);
    count.Spawn(heart);
    unlimited.Spawn(heart);
    return layout.Size(kPillWidth, 110).Children(pill);
}

}  // namespace

Layout ScreenMain::Build() {
    Layout topBar = Row({.spacing = 26},
                        kit::Tappable(Group(kit::Avatar({}, 140).Bind(m_ProfileImage)).Size(140, 150))
                            .Named("Profile")
                            .Bind(m_BtnProfile),
                        LifeBar(lifeResource), GoldBar(goldResource),
                        kit::IconButton("icons/gear", Hue::Violet, 120).Named("Settings").Bind(m_BtnSetting))
                        .Size(1060, kTopBarHeight)
                        .Anchor(anchor::kTop)
                        .At(0, -kTopBarHeight / 2 - 10);

    Layout leftIcons =
        Column({.spacing = 30}, Make<DailyChallengeIconHome>().Inactive().Bind(dailyChallengeIconHome),
               Make<StarterPackHomeIcon>().Bind(starterPackIconHome), Make<NoAdsHomeIcon>().Bind(noAdsIconHome),
               kit::IconButton("icons/flame", Hue::Amber, 150).Named("MagicStreak").Inactive().Bind(m_BtnMagicStreak))
            .Dock(anchor::kTopLeft)
            .At(20, kIconColumnTop);
    // TODO(daily tasks, piggy bank, journey): these features' icons join these two columns.
    Layout rightIcons = Column({.spacing = 30}, Make<SpecialDealIconHome>().Bind(specialDealIconHome),
                               Make<StarChestHomeIcon>().Inactive().Bind(starChestHomeIcon))
                            .Dock(anchor::kTopRight)
                            .At(-20, kIconColumnTop);

    Layout home =
        Group(HomeScenery(), std::move(leftIcons), std::move(rightIcons),
              Group(kit::Glow(800, kit::kGold)).Anchor(anchor::kBottom).At(0, kPlayHeight).Inactive().Bind(fxReward),
              Make<ButtonPlay>().Anchor(anchor::kBottom).At(0, kPlayHeight).Bind(m_BtnPlay))
            .Stretch()
            .Named("Home")
            .Bind(m_Home);
    // Until a tab's view is there its panel carries its name and picture, so that no tab opens on a bare sky.
    const auto placeholder = [](const char* name, Sprite picture) {
        // TODO(leaderboards, collection, teams): each tab's own view goes on its panel.
        return Group(kit::NightSky(),
                     Column({.spacing = 60}, kit::Ribbon(name, Hue::Violet, 640), kit::Spotlight(picture, 420)))
            .Stretch()
            .Named(name);
    };

    return Group(Group(std::move(home), Make<TabShop>().Stretch().Named("Shop").Bind(m_Shop),
                       // The calendar opens over this panel, which shows nothing of its own as it slides away.
                       Group(kit::NightSky()).Stretch().Named("Daily").Bind(m_DailyChallenge),
                       placeholder("Leaderboard", "icons/trophy").Bind(m_Leaderboard),
                       placeholder("Collection", "icons/card").Bind(m_CardCollection),
                       placeholder("Teams", "icons/flag").Bind(m_Team))
                     .Stretch()
                     .Named("Tabs")
                     .Bind(tabParent),
                 SafeArea().Named("Top").Children(std::move(topBar)), Make<BottomBar>().Bind(m_BottomBar))
        .Stretch();
}

}  // namespace Kavri
