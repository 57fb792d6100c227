#include "core/feature/Features.h"
#include "platform/Device.h"
#include "play/screens/ButtonHelper.h"
#include "play/screens/ScreenInGame.h"
#include "services/ads/BannerAdsUI.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;

/// The top bar, above the board's shelf of bags: its title sits high and a little small, so that a clear band of sky
/// parts it from the bags.
constexpr float kTopBarHeight = 112;
constexpr float kTitleSize = 70;
constexpr float kHelperBarHeight = 250;
/// The helper buttons' room stands this high above the screen's foot; the bar's panel runs past the screen's edges.
constexpr float kHelperBarFoot = 30;
constexpr float kHelperBarOverhang = 60;
constexpr Vec2 kReferenceHalf = kReferenceCanvas / 2.0f;

Layout DifficultyTag(std::string text, Hue hue) {
    return Group(kit::Rays(900, kit::kGold.WithAlpha(0.45f)), kit::Icon("icons/skull", 220).At(0, 150),
                 kit::Tag(std::move(text), hue, {720, 170}).At(0, -40))
        .Inactive();
}

/// The hint of a helper mode, with its cancel button: nothing else hides that button, so it lives on the hint. It lies
/// over the helper bar, whose buttons wait while a mode runs, and leaves the board clear.
Layout ModeHint(std::string text, Ref<Text>& label, std::string cancelName) {
    // As tall as the buttons with their prices, which it hides.
    return Row({.spacing = 24, .padding = {40, 80, 26, 72}}, kit::Backing(kit::Surface::Cream),
               kit::Note(std::move(text), 46).Size(640, 80).Bind(label),
               kit::IconButton("icons/close", Hue::Red, 96).Named(std::move(cancelName)))
        .Anchor(anchor::kTop)
        .At(0, kHelperBarFoot + kHelperBarHeight / 2 + 16)
        .Inactive();
}

/// The lesson line over or under the board.
TextStyle GuideStyle() {
    TextStyle style = kit::Outlined(58);
    style.wrap = style.balanced = true;
    return style;
}

}  // namespace

Layout ScreenInGame::Build() {
    Layout gear = kit::IconButton("icons/gear", Hue::Violet, 104).Named("Setting").Bind(btnSetting);
    Layout topBar =
        Group(kit::Heading("Level 1", kTitleSize).Bind(txtLevel), std::move(gear).Dock(anchor::kRight).At(-40, 0))
            .StretchX()
            .Size(0, kTopBarHeight)
            .Dock(anchor::kTop)
            .At(0, 0);

    Layout star = Row({.spacing = 6}, kit::Icon("icons/star", 96).Bind(objStarIcon),
                      kit::Caption("0", 56).Bind(txtStar), kit::SparkleBurst().Bind(psVfxStar).Floating())
                      .Anchor(anchor::kCentre)
                      .Pivot(anchor::kTopRight)
                      .At(kReferenceHalf.x - 40, kReferenceHalf.y - 300)
                      .Inactive()
                      .Bind(objStar);

    Layout streak = Row({.spacing = 6}, kit::Icon("icons/flame", 90), kit::Caption("0/0", 48).Bind(txtCountStreak))
                        .Anchor(anchor::kCentre)
                        .Pivot(anchor::kTopRight)
                        .At(kReferenceHalf.x - 40, kReferenceHalf.y - 400)
                        .Inactive();

    // Between the shelf of bags and the first row of tubes, which stand about the middle of the screen whatever its
    // shape: so the meters keep their places from the middle too.
    const std::vector<LevelMeter> features = LevelMeters();
    meters.assign(features.size(), {});
    m_MeterShows.clear();
    std::vector<Layout> meterParts;
    float meterLeft = kMeterLeft;
    for (size_t i = 0; i < features.size(); ++i) {
        meterParts.push_back(features[i]
                                 .build()
                                 .Anchor(anchor::kCentre)
                                 .Pivot(anchor::kTopLeft)
                                 .At(meterLeft, kReferenceHalf.y - 296)
                                 .Inactive()
                                 .Bind(meters[i]));
        m_MeterShows.push_back(features[i].shows);
        meterLeft += features[i].size.x + kMeterGap;
    }

    Layout helpers = Row({.spacing = 26}, ButtonHelper::Build(ResourceType::Undo, "icons/undo", "Undo").Bind(btnUndo),
                         ButtonHelper::Build(ResourceType::Shuffle, "icons/shuffle", "Shuffle").Bind(btnShuffle),
                         ButtonHelper::Build(ResourceType::AddTube, "icons/add_tube", "AddTube").Bind(btnAddTube),
                         ButtonHelper::Build(ResourceType::Key, "icons/wand", "MagicWand").Bind(btnKey),
                         ButtonHelper::Build(ResourceType::AddOrder, "icons/add_order", "AddOrder").Bind(btnAddOrder));
    // The bar's panel rises above the buttons and runs past the screen's sides and foot, so that only its top edge,
    // with its rounded corners out of sight, shows.
    Layout helperBar = Group(kit::Panel(kit::Surface::Night, {0, kHelperBarReach - kHelperBarFoot + kHelperBarOverhang})
                                 .StretchX(-kHelperBarOverhang, -kHelperBarOverhang)
                                 .Dock(anchor::kBottom)
                                 .At(0, -kHelperBarOverhang),
                             std::move(helpers).At(0, 20))
                           .StretchX()
                           .Size(0, kHelperBarHeight)
                           .Dock(anchor::kBottom)
                           .Anchor(anchor::kTop)
                           .At(0, kHelperBarFoot)
                           .Bind(groupHelper);

    // Only the designers' tool ends a level by a button.
    const bool isAuthoring = platform::TheDevice().options.authoring;
    Layout testButtons =
        Column({.spacing = 16},
               kit::TextButton("Win", Hue::Green, kit::kSmallButtonSize).Named("TestWin").Bind(btnLevelWin),
               kit::TextButton("Lose", Hue::Red, kit::kSmallButtonSize).Named("TestLose").Bind(btnLevelLose))
            .Dock(anchor::kRight)
            .At(-20, 300);
    if (!isAuthoring) testButtons.Inactive();

    return Group(
               std::move(topBar), std::move(star), std::move(streak), std::move(meterParts),
               // From the middle, as the board stands.
               // A long line takes two even lines before it shrinks.
               Label({}, GuideStyle()).Size(960, 140).At(0, 1380 - kReferenceHalf.y).Bind(txtGuide),
               // A banner, where one shows, keeps its room at the foot; the helper bar and its hints stand on it.
               // Unnamed, so that their paths are as without it.
               Layout()
                   .StretchX()
                   .Size(0, 0)
                   .Dock(anchor::kBottom)
                   .With<BannerAdsUI>()
                   .Bind(bannerRoom)
                   .Children(std::move(helperBar),
                             ModeHint("SELECT BOTTLE TO SHUFFLE", txtHelper, "CancelShuffle").Bind(objTutHelper),
                             ModeHint("SELECT AN OBSTACLE TO REMOVE", txtHelperKey, "CancelKey").Bind(objTutHelperKey)),
               // A hard level's introduction shades the whole screen, its bars and meters too.
               Fill(kit::kDim).Bind(darkBGTaglevel).Inactive(),
               DifficultyTag("HARD LEVEL", Hue::Red).Bind(animHardLevel),
               DifficultyTag("SUPER HARD", Hue::Violet).Bind(animSuperHardLevel), std::move(testButtons))
        .Stretch();
}

}  // namespace Kavri
