/*
 * Builds the node trees of the race popup, its lanes and stage rows, and the home button, and
 * binds their nodes into the Ref fields through which the rest of each class reaches them. The
 * trees set sizes, stacking order and which parts start hidden; player names, positions and
 * rewards are not filled in here. The popup and the lanes read MountainRaceConfig while they are
 * being built, so that config has to be available before either is made.
 */
#include "leaderboards/mountain_race/MountainRaceController.h"
#include "leaderboards/mountain_race/PopupMountainRace.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

constexpr float kWidth = kit::kContentWidth;
constexpr float kLaneHeight = 112;
// The track sits 190 from the lane's left edge, just where the avatar column ends (an offset of 10
// plus a name 180 wide), and so runs to 640. A wider name means moving the track as well.
constexpr float kTrackWidth = 450;
constexpr float kGiftSize = 100;
constexpr float kClimberSize = 96;
constexpr float kViewHeight = 1140;
constexpr float kVerdictWidth = 700;
/// Above the middle of the contents, so that the card clears the button under the lanes.
constexpr float kVerdictY = 80;
constexpr Vec2 kStageRowSize{kWidth, 104};

/// A card over the shaded lanes, for a stage won or lost, hidden. It stands clear of the button under the lanes.
Layout Verdict(Sprite picture, std::string text, Layout button, Ref<Node>& card) {
    // `card` is a reference to a field of the popup, so each call fills a different Ref and the
    // win and lose cards can be switched separately.
    return Group(kit::SheetShade(),
                 Column({.spacing = 30, .padding = Insets::All(40)}, kit::Backing(Surface::Cream),
                        kit::Spotlight(picture, 300), kit::BodyText(std::move(text), 2, 600), std::move(button))
                     .Size(kVerdictWidth, 0)
                     .BlocksPointer()
                     .At(0, kVerdictY)
                     .Inactive()
                     .Bind(card))
        .Stretch();
}

}  // namespace

Layout MountainRacePlayerLane::Build() {
    const MountainRaceConfig& config = MountainRaceController::config();
    // Copied before the tree is made because the climber below is placed at trackStartX; copied
    // later, the climber would start at the field's default of 0.
    trackStartX = config.trackStartX;
    trackEndX = config.trackEndX;
    // The gold panel is exactly as large as the card under it, so switching tagYou recolours the
    // whole lane. The climber is docked to the track's left edge but pivots on its centre, so its
    // x runs from that edge to the climber's middle.
    return Group(kit::Panel(Surface::Card, {kWidth, kLaneHeight - 8}),
                 kit::Panel(Surface::Gold, {kWidth, kLaneHeight - 8}).Bind(tagYou),
                 Column({.spacing = 0}, kit::Avatar({}, 72).Bind(imgAvatar),
                        kit::Note({}, 30).Size(180, 34).Bind(txtName))
                     .Dock(anchor::kLeft)
                     .At(10, 0),
                 Group(kit::Panel(Surface::Well, {kTrackWidth, 44}),
                       kit::Icon("icons/flag", 70).Dock(anchor::kRight).At(-4, 22),
                       Group(kit::Icon("mountain_race/climber", kClimberSize),
                             kit::Badge("0", Hue::Violet, 46).Bind(txtPosition))
                           .Size(kClimberSize, kClimberSize)
                           .Dock(anchor::kLeft)
                           .Pivot(anchor::kCentre)
                           .At(trackStartX, 14)
                           .Bind(vehicleTransform))
                     .Size(kTrackWidth, kLaneHeight)
                     .Dock(anchor::kLeft)
                     .At(190, 0))
        .Size(kWidth, kLaneHeight);
}

Layout MountainRaceStageItem::Build() {
    // The level requirement and the "Completed" tag share one 260 by 60 cell, so only one of them
    // should be visible at a time. The lock is bound inside a cell of fixed size, which keeps the
    // gift in place when the lock is hidden.
    return Group(kit::Panel(Surface::Card, kStageRowSize), kit::Panel(Surface::Gold, kStageRowSize).Bind(currentMark),
                 Row({.spacing = 24}, kit::Note({}, 44).Size(200, 60).Bind(txtStageName),
                     Group(kit::Note({}, 38).Size(260, 50).Bind(txtLevelsRequired),
                           kit::Tag("Completed", Hue::Green, {240, 60}).Bind(txtCompleted))
                         .Size(260, 60),
                     Group(kit::Icon("icons/lock", 64).Bind(lockIcon)).Size(70, 70),
                     kit::Tappable(Group(Make<MountainRaceRewardDisplay>().Scale(0.62f).Bind(rewardDisplay))
                                       .Size(kGiftSize, kGiftSize))
                         .Named("Reward")
                         .Bind(btnReward))
                     .Dock(anchor::kLeft)
                     .At(24, 0))
        .Size(kStageRowSize);
}

Layout PopupMountainRace::Build() {
    const int rows = MountainRaceController::config().TotalStages();
    Layout lanes = Column({.spacing = 8}, Make<MountainRacePlayerLane>().Bind(playerLane));
    // The lanes all bind to the same vector, so botLanes follows the order in which they are
    // built.
    for (int i = 0; i < MountainRaceConfig::kBotLanes; ++i)
        lanes.Children(Make<MountainRacePlayerLane>().Bind(botLanes));
    Layout stages = Column({.spacing = 12});
    for (int i = 0; i < rows; ++i) stages.Children(Make<MountainRaceStageItem>().Bind(stageItems));

    // The lanes' area is a written-out 5 * 112 + 40 = 600 high and does not follow kBotLanes, so a
    // change in the number of lanes needs a new height too. The "Climb" button fills two fields,
    // btnStart with its Button and txtLevel with its label. It shares one button-sized group with
    // "Defeat", so the two are meant to take turns.
    Layout raceView = Column(
        {.spacing = 22},
        Row({.spacing = 24}, kit::Heading("Stage 1", 72, Hue::Pink).Size(250, 90).Bind(txtStageTitle),
            kit::Countdown("72h", 260).Bind(txtTimer),
            kit::IconButton("icons/info", Hue::Violet, 96).Named("Help").Bind(btnTut)),
        kit::Note({}, 40).Size(kWidth, 50).Bind(txtLevelCount),
        Group(Picture("mountain_race/backdrop").Stretch().Alpha(0.9f), std::move(lanes),
              kit::Tappable(
                  Group(Make<MountainRaceRewardDisplay>().Scale(0.66f).Bind(rewardDisplay)).Size(kGiftSize, kGiftSize))
                  .Named("Rewards")
                  .Dock(anchor::kRight)
                  .At(-8, 0)
                  .Bind(btnDetailReward))
            .Size(kWidth, 5 * kLaneHeight + 40),
        Group(kit::TextButton("Level 1", Hue::Green, kit::kWideButtonSize).Named("Climb").Bind(btnStart).Bind(txtLevel),
              kit::TextButton("See Result", Hue::Red, kit::kWideButtonSize).Named("Defeat").Inactive().Bind(btnDefeat))
            .Size(kit::kWideButtonSize));

    Layout startPanel = Column(
        {.spacing = 26},
        Row({.spacing = 30}, kit::Icon("mountain_race/summit", 170),
            Column({.spacing = 14}, kit::BodyText("Win levels to race the other climbers to the summit!", 2, 480),
                   kit::Countdown("72h", 260).Bind(txtTimerPopupStart))),
        std::move(stages),
        Row({.spacing = 40}, kit::TextButton("Later", Hue::Red).Bind(btnStartEventClose),
            kit::TextButton("Start").Bind(btnStartEventStart)));

    Layout waiting = Column({.spacing = 40}, kit::Spotlight("leaderboards/cup_gold", 400),
                            kit::BodyText("You won every stage! The next race starts in:", 2, 600),
                            kit::Countdown({}, 300).Bind(txtWaitTimer), kit::TextButton("OK").Bind(btnWaitting));

    // The views are stacked in one group, and of the panels only the race view starts active;
    // opening another means hiding it. blockInput comes last and stretches over the group, so
    // while active it takes the taps meant for any view or card below it.
    return kit::Dialog(
        "Mountain Race", btnClose,
        Group(std::move(raceView).Bind(popupMain), std::move(startPanel).Inactive().Bind(popupStartEvent),
              Verdict("mountain_race/summit", "You reached the summit first!",
                      kit::TextButton("Claim").Bind(btnVictory), popupMountainRaceWin),
              Verdict("mountain_race/climber", "Another climber reached the summit first. Try again!",
                      kit::TextButton("Continue").Bind(btnContinue), popupMountainRaceLose),
              std::move(waiting).Inactive().Bind(popupWaiting),
              Group().Stretch().BlocksPointer().Inactive().Bind(blockInput))
            .Size(kWidth, kViewHeight));
}

// The button and both text fields are bound from the one event icon. The lock, the dot and the
// hint are separate layers over it that start inactive, so each has to be switched on when its
// state applies.
Layout MountainRaceHomeIcon::Build() {
    return Group(kit::EventIcon("mountain_race/summit", "72h")
                     .Named("MountainRace")
                     .Bind(btnMountainRace)
                     .Bind(txtTimer)
                     .Bind(txtLevelUnlock),
                 kit::Icon("icons/lock", 64).At(0, 20).Inactive().Bind(lockObj),
                 Group(kit::Badge()).Size(150, 150).At(0, 20).Inactive().Bind(notiObj),
                 kit::Tag("New", Hue::Green, {110, 50}).At(-52, 72).Inactive().Bind(objTut), FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
