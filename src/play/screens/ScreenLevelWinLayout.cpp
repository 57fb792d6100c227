/*
 * Builds the win screen's node tree and binds its nodes to the fields that ScreenLevelWin.cpp
 * drives. Texts start empty or with stand-by words that Show, SetSkinMode, ShowReward and the
 * wheel's updates replace. Build has to run before OnCreate, which hands the bound label texts to
 * the wheel and looks up its pointer by name.
 */
#include "core/feature/Features.h"
#include "core/state/ConfigFile.h"
#include "play/screens/ScreenLevelWin.h"
#include "play/screens/WinBonusConfig.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kBarWidth = 860;
// Five labels with gaps of 14 take 5 × 150 + 4 × 14 = 806 of the bar's 860; six at this size would
// need 970.
constexpr Vec2 kLabelSize{150, 84};

/// The level that comes next, at the foot of the screen: words under a flag, with nothing of a button about them,
/// since the Claim is what leads there.
Layout NextLevel(Ref<Text>& label) {
    return Row({.spacing = 14}, kit::Icon("icons/flag", 76), kit::Caption("Up next:", 46),
               kit::Caption({}, 46).Bind(label))
        .Dock(anchor::kBottom)
        .At(0, 110);
}

/// The light behind everything, warmer for a harder level, with the level that comes next.
Layout Background(Color light, Ref<Text>& label) {
    // Each of the three backgrounds starts inactive, and SetSkinMode turns on the one for the
    // level's difficulty.
    return Group(kit::Glow(1800, light.WithAlpha(0.55f)).At(0, 380), kit::Rays(2000, light.WithAlpha(0.22f)).At(0, 380),
                 NextLevel(label))
        .Stretch()
        .Inactive();
}

/// Its caption rides on it, so that hiding the trophy takes both.
Layout Logo(Ref<SkeletonAnimationWorldOT>& logo) {
    return Figure("win_logo")
        .With<SkeletonAnimationWorldOT>()
        .Children(kit::Ribbon("Level Complete!", Hue::Pink, 760).At(0, -330))
        .At(0, 380)
        .Bind(logo);
}

}  // namespace

Layout ScreenLevelWin::Build() {
    const WinBonusConfig& bonus = Authored<WinBonusConfig>("WinBonus");
    // Copied from the same list that makes the labels below, so value and label share an index.
    lstBonusValue = bonus.lstBonusValue;

    Layout labels = Row({.spacing = 14});
    for (const float value : lstBonusValue) {
        // Each pass adds one text to lstTxtBonusReward, from left to right. A value of 2.5 gets a
        // blue "x2.5", and values from 3 up are pink.
        labels.Children(kit::Tag(fmt::format("x{}", value), value >= 3 ? Hue::Pink : Hue::Blue, kLabelSize)
                            .Bind(lstTxtBonusReward));
    }
    // "Pointer" is the name that OnCreate searches for beneath the wheel; renaming it here alone
    // would leave the wheel without its arrow.
    Layout wheel = Group(kit::Panel(kit::Surface::Night, {kBarWidth + 40, 130}), std::move(labels).Named("Labels"),
                         kit::Icon("icons/arrow", 90).Rotate(-90).At(0, 92).Named("Pointer"))
                       .Size(kBarWidth, 130)
                       .With<BonusWheel>();

    // Bound as objReward further down, so the plate, the sparkles and the amount pop up together.
    Layout reward = Group(kit::Panel(kit::Surface::Gold, {560, 190}), kit::SparkleBurst().Bind(vfx_reward),
                          Row({.spacing = 20}, kit::Icon("icons/coin", 130),
                              kit::Heading("0", 110, Hue::Amber).Bind(txtGoldReward)))
                        .Size(560, 190);

    Layout bonusButton = kit::FaceButton(Hue::Amber, kit::kWideButtonSize,
                                         Row({.spacing = 16}, kit::Icon("icons/ad", 84), kit::Icon("icons/coin", 70),
                                             kit::Heading("0", 70, Hue::Amber).Bind(txtBonusReward)));

    Layout panel =
        Column({.spacing = 42}, Figure("win_stars").With<SkeletonAnimOT>().Bind(animTxtComplete).Size(560, 240),
               kit::Heading("Complete!", 110, Hue::Pink), std::move(reward).Bind(objReward),
               std::move(wheel).Bind(animWheel), std::move(bonusButton).Named("Bonus").Bind(btnBonusReward),
               kit::TextButton("Claim", Hue::Green, kit::kButtonSize).Named("Next").Bind(btnNext))
            .At(0, -80);

    Layout top = Group(kit::IconButton("icons/home", Hue::Green, 130)
                           .Named("Home")
                           .Bind(btnClose)
                           .Dock(anchor::kTopLeft)
                           .At(40, -60),
                       kit::Heading("LEVEL 1", 96).Bind(txtLevel).Dock(anchor::kTop).At(0, -250))
                     .Stretch();

    std::vector<Layout> strips;
    // The features' strips go inside the main panel, so they fade in with it and take no taps
    // before the reward.
    for (Feature* feature : Features()) feature->BuildWinStrips(strips);

    // The trophy stands outside the main panel, since it must be seen while the panel's alpha is
    // 0. The skip area comes last, to lie over everything; Show turns it on and OnShowReward turns
    // it off.
    return Group(kit::NightSky(), Background(kit::kGold, txtLevelNormal).Bind(groupBgNormal),
                 Background(Color::Hex(0xFF5A5A), txtLevelHard).Bind(groupBgHard),
                 Background(Color::Hex(0xB072FF), txtLevelSuperHard).Bind(groupBgSuperHard), Logo(animLogo),
                 Group(std::move(panel), std::move(top), Group(std::move(strips)).Stretch())
                     .Stretch()
                     .Bind(canvasMainPanel),
                 Layout().Bind(btnJourneyEndGame).Inactive(), kit::TapAnywhere().Named("Skip").Bind(btnSkipAnim))
        .Stretch();
}

}  // namespace Kavri
