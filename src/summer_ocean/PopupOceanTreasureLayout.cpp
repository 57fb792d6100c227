#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanGameManager.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr int kStages = 10;
/// The middle of the board, below the popup's middle.
constexpr float kBoardY = -250;
/// The first panel's tail ends at the foot of the table: on a short screen the stage track and the table leave no room
/// between them, so the panel lies over the board, which takes no taps meanwhile.
constexpr float kFirstPanelTip = kBoardY + SummerOceanGameManager::kTableY - SummerOceanTable::kHeight / 2;

constexpr float kExplanationWidth = 620;

Layout Explanation(const std::string& text, bool pointsUp) {
    return kit::Tooltip(kit::BodyText(text, 3, kExplanationWidth), pointsUp);
}

Layout NextButton() {
    return kit::TextButton("Next", kit::Hue::Green, kit::kSmallButtonSize);
}

}  // namespace

SummerOceanHelp::SummerOceanHelp()
    : Tutorial("Summer Ocean", {{"icons/shovel", "Win levels to earn shovels"},
                                {"ocean/shape_4", "Dig the sand to find the hidden seashells"},
                                {"chest/closed_3", "Find every seashell of a stage to win its reward"}}) {}

Layout SummerOceanTutorial::Build() {
    return Group(
        Explanation("Each stage hides seashells under the sand. Find them all to win the stage's reward!", true)
            .At(0, kFirstPanelTip)
            .Inactive()
            .Bind(tutorialStep3),
        // Its button is inside it: above it is the board, and below it the shovels that it points at.
        kit::Tooltip(Column({.spacing = 16},
                            kit::BodyText("Every dig takes one shovel. Win levels to get more!", 2, kExplanationWidth),
                            NextButton().Bind(btnNextDig)),
                     false)
            .Anchor(anchor::kBottom)
            .At(-180, 210)
            .Inactive()
            .Bind(tutorialStep4),
        NextButton().Inactive().Bind(btnNextStep), kit::TutorialHand().At(60, -200).Inactive().Bind(handTut));
}

Layout PopupOceanTreasure::Build() {
    const auto playing = [this](Layout layout) { return std::move(layout).Bind(listGOGamePlay); };
    // Top to bottom: the title and the time left, the stage track, the table and the board, the shovels.
    return kit::Curtain(
        Group(Picture("ocean/background").Stretch().BlocksPointer(),
              SafeArea().Children(
                  kit::Ribbon("Summer Ocean", kit::Hue::Blue, 600).Anchor(anchor::kTop).At(0, -90),
                  kit::CloseButton().Anchor(anchor::kTopRight).At(-90, -90).Bind(btnClose),
                  kit::IconButton("icons/question", kit::Hue::Violet, 110)
                      .Anchor(anchor::kTopLeft)
                      .At(90, -90)
                      .Named("Help")
                      .Bind(btnShowTut),
                  kit::Countdown({}, 300).Anchor(anchor::kTop).At(0, -200).Bind(timerText),
                  playing(Make<SummerOceanScrollReward>(kStages).Anchor(anchor::kTop).At(0, -610).Bind(scrollReward)),
                  Fill(kit::kDim).BlocksPointer().Inactive().Named("Dark").Bind(darkBgHolder),
                  playing(Make<SummerOceanGameManager>().At(0, kBoardY).Bind(GameManager)),
                  playing(Group(kit::ResourcePill("icons/shovel", false, 300).Bind(bgTargetShovel).Bind(shovelText),
                                kit::SparkleBurst().Bind(fxGainShovel))
                              .Anchor(anchor::kBottom)
                              .At(-220, 130)
                              .Bind(targetShovel)),
                  playing(kit::FaceButton(kit::Hue::Amber, {340, 140},
                                          Row({.spacing = 10}, kit::Icon("icons/ad", 64),
                                              Column({}, kit::Caption("x2 Shovel", 38),
                                                     kit::Caption("Active", 34).Bind(txtButtonX2Shovel))))
                              .Anchor(anchor::kBottom)
                              .At(220, 130)
                              .Named("DoubleShovel")
                              .Bind(btnDoubleShovel)),
                  Column({.spacing = 40}, kit::Heading("Finished", 110), Picture("ocean/chest_open_5").Size(420, 400),
                         kit::Capsule(kit::Caption("You found every seashell of the ocean!", 46)))
                      .At(0, -120)
                      .Inactive()
                      .Bind(listGOFinshed),
                  Make<SummerOceanTutorial>().Stretch().Bind(tutorial),
                  Group(kit::Icon("icons/shovel", 130), kit::Caption("+1", 56).At(60, -50).Bind(txtShovelCount))
                      .Inactive()
                      .Bind(fxShovel)))
            .Stretch());
}

}  // namespace Kavri
