/*
 * Builds the home screen's tree of nodes and fills the members that the rest of the class works
 * with. Build makes the top bar, gathers the features' icons into a column at each side, and sets
 * the home panel beside the other tabs' panels under one parent. Bind ties a node or component to
 * its member while the tree is put together, so the members are set once Build has run. The top
 * bar and the bar of tabs lie outside that parent and stay still while panels slide.
 */
#include "core/feature/Features.h"
#include "home/main/ButtonPlay.h"
#include "home/main/HomeScenery.h"
#include "home/main/IconColumns.h"
#include "home/main/ScreenMain.h"
#include "home/tabs/BottomBar.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ResourceUI.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kTopBarHeight = 170;
// The row takes 140 + 310 + 310 + 120 for its items and 3 * 26 for the gaps, 958 of the bar's
// 1060, so wider pills have 102 to share.
constexpr float kPillWidth = 310;
/// The play button's middle, above the bottom of the screen.
constexpr float kPlayHeight = 480;
constexpr float kIconColumnTop = 250;
/// Room kept below the icons, for the bar of tabs at the foot of the screen.
constexpr float kIconColumnBottom = 250;
// The widest gap: IconColumns may close it to a quarter, 7.5, before it begins a second column.
constexpr float kIconSpacing = 30;

Layout GoldBar(Ref<GoldResourceUI>& bar) {
    Layout layout = Make<GoldResourceUI>().Named("Gold");
    GoldResourceUI& gold = *layout.Top().Get<GoldResourceUI>();
    bar = gold;
    Layout pill = kit::ResourcePill("icons/coin", true, kPillWidth);
    pill.Bind(gold.m_Btn).Bind(gold.m_Text);
    // The icon is looked up as an image inside the pill, so an image that the search met ahead of
    // it would be taken instead.
    gold.m_icon = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    return layout.Size(kPillWidth, 110).Children(pill);
}

Layout LifeBar(Ref<LifeResourceUI>& bar) {
    Layout layout = Make<LifeResourceUI>().Named("Lives");
    LifeResourceUI& life = *layout.Top().Get<LifeResourceUI>();
    bar = life;
    Layout pill = kit::ResourcePill("icons/heart", true, kPillWidth);
    pill.Bind(life.m_Btn).Bind(life.m_Text);
    // Looked up before the infinity icon is spawned under it, so that icon's image cannot be
    // mistaken for the heart.
    Node& heart = pill.Top().GetInChildren<Image>(Search::IncludeInactive)->GetNode();
    life.m_icon = heart;
    // The count and the infinity sign share one place on the heart, and the sign starts hidden so
    // that they do not overlap.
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

    HomeIcons icons;
    // The order of the features is the order of the icons from the top down.
    for (Feature* feature : Features()) feature->BuildHomeIcons(icons);
    // The height follows the parent: in one 1920 high, 1920 - 250 - 250 leaves 1420 for icons
    // before they close up or wrap.
    Layout leftIcons = Group(std::move(icons.left))
                           .With<IconColumns>(0.0f, kIconSpacing)
                           .Dock(anchor::kTopLeft)
                           .At(20, 0)
                           .StretchY(kIconColumnTop, kIconColumnBottom);
    Layout rightIcons = Group(std::move(icons.right))
                            .With<IconColumns>(1.0f, kIconSpacing)
                            .Dock(anchor::kTopRight)
                            .At(-20, 0)
                            .StretchY(kIconColumnTop, kIconColumnBottom);

    // The scenery comes first, behind the rest, and the play button last, over the glow that
    // shares its place.
    Layout home =
        Group(HomeScenery(), std::move(leftIcons), std::move(rightIcons),
              Group(kit::Glow(800, kit::kGold)).Anchor(anchor::kBottom).At(0, kPlayHeight).Inactive().Bind(fxReward),
              Make<ButtonPlay>().Anchor(anchor::kBottom).At(0, kPlayHeight).Bind(m_BtnPlay))
            .Stretch()
            .Named("Home")
            .Bind(m_Home);
    // Until a tab's view is there its panel carries its name and picture, so that no tab opens on a bare sky.
    const auto panel = [](TabType tab, const char* name, Sprite picture) {
        // The first feature with a view for this tab supplies the whole panel, and those after it
        // are not asked.
        for (Feature* feature : Features()) {
            if (std::optional<Layout> own = feature->BuildTabPanel(tab)) return std::move(*own);
        }
        return Group(kit::NightSky(),
                     Column({.spacing = 60}, kit::Ribbon(name, Hue::Violet, 640), kit::Spotlight(picture, 420)))
            .Stretch()
            .Named(name);
    };

    // The width of this parent, bound to tabParent, is the distance a panel slides.
    return Group(Group(std::move(home), panel(TabType::Shop, "Shop", "icons/coin").Bind(m_Shop),
                       panel(TabType::Daily, "Daily", "icons/calendar").Bind(m_DailyChallenge),
                       panel(TabType::Leaderboard, "Leaderboard", "icons/trophy").Bind(m_Leaderboard),
                       panel(TabType::Collection, "Collection", "icons/card").Bind(m_CardCollection),
                       panel(TabType::Teams, "Teams", "icons/flag").Bind(m_Team))
                     .Stretch()
                     .Named("Tabs")
                     .Bind(tabParent),
                 SafeArea().Named("Top").Children(std::move(topBar)), Make<BottomBar>().Bind(m_BottomBar))
        .Stretch();
}

}  // namespace Kavri
