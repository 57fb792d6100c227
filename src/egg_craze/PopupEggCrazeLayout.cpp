/*
 * Builds the node trees for the event's popup, its leftover-ticket panel, the double-ticket button
 * and the reward track. Each Build returns a Layout, and the Bind calls tie its nodes to the
 * members that the behaviour code later reads. Parts that take turns on screen are laid out
 * together, with the later ones Inactive, so changing state means switching nodes rather than
 * building again. The popup nests the board, the tutorial and the leftover panel through Make.
 */
#include "egg_craze/EggCrazeGamePlayGroup.h"
#include "egg_craze/EggCrazeRewardProgress.h"
#include "egg_craze/PopupEggCraze.h"
#include "egg_craze/TutorialEggCrazeController.h"
#include "engine/particles/Particles.h"
#include "engine/ui/ScrollView.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// Sizes both the gold panel and the group that moves it. The icon and captions inside have fixed
// sizes and offsets: the 110 icon raised by 14 reaches 69 above the middle, within the half size
// of 85, so a smaller badge needs those changed too.
constexpr float kBadge = 170;

// A 1 by 1 group with no picture, used only as a position for the badge's flight. The field comes
// in by reference so that Bind fills the caller's member and not a copy.
Layout Anchor(Vec2 at, Ref<Node>& field) {
    return Group().Size(1, 1).At(at).Bind(field);
}

}  // namespace

// Each page pairs a picture key with its sentence. The sentences state game rules, such as one
// ticket a ball, so they have to change along with those rules.
TutorialEggCraze::TutorialEggCraze()
    : Tutorial("Egg Craze", {{"egg_craze/ticket", "Win levels to earn tickets"},
                             {"egg_craze/ball_blue", "Tap the balls to place them on the wall, one ticket each"},
                             {"egg_craze/brick_green", "Green bricks keep the balls that are in the right spot"},
                             {"egg_craze/basket_1", "Guess the whole order to fill the basket and win its reward"}}) {}

// The ticket and the coin share the same spot, so one can turn into the other without a jump. Each
// count is a child of its icon's group and moves or hides with it.
Layout UIEggCrazeReward::Build() {
    return Group(Fill(kit::kDim).Stretch(), kit::TapAnywhere().Named("Continue").Bind(btnContinue),
                 kit::Confetti().Bind(confetti),
                 Column({.spacing = 40}, kit::Heading("Leftover Tickets", 90),
                        Group(kit::Rays(620),
                              Group(kit::Icon("egg_craze/ticket", 260),
                                    kit::Caption("x0", 70).At(0, -150).Bind(txtEggTicketCount))
                                  .Bind(eggTicket),
                              Group(kit::Icon("icons/coin", 260), kit::Caption("x0", 70).At(0, -150).Bind(txtCoinCount))
                                  .Bind(coin))
                            .Size(620, 460),
                        kit::Prompt("Tap to continue")))
        .Stretch();
}

// The popup centres this 340 by 140 button at x 220, so it covers 50 to 390, while the 300 wide
// ticket pill at -220 ends at -70. Widening either one eats into that gap of 120.
Layout ButtonDoubleTicket::Build() {
    return kit::FaceButton(kit::Hue::Amber, {340, 140},
                           Row({.spacing = 10}, kit::Icon("icons/ad", 64),
                               Column({}, kit::Caption("x2 Tickets", 38), kit::Caption("Active", 34).Bind(txtTimer))))
        .Named("DoubleTicket")
        .Bind(btnDoubleTicket);
}

// The badge is one tree under rewardMove, so moving that node carries the icon, count and glow
// together. The old and current icons overlap exactly, as do their counts, which lets one replace
// the other in place.
Layout PopupEggCraze::Build() {
    // Top to bottom: the title and the time, the progress with the reward badge, the basket and the board, the tickets.
    Layout badge =
        Group(kit::Glow(320, kit::kGold).Inactive().Bind(glow), kit::Panel(kit::Surface::Gold, {kBadge, kBadge}),
              Picture("icons/coin").Size(110, 110).At(0, 14).Bind(imgRewardLabel),
              Picture("icons/coin").Size(110, 110).At(0, 14).Inactive().Bind(imgOldRewardLabel),
              kit::Caption("x50", 44).At(0, -56).Bind(txtRewardCount),
              kit::Caption({}, 44).At(0, -56).Inactive().Bind(txtOldRewardCount),
              kit::Caption("Finished", 40).Inactive().Bind(finshedTxt))
            .Size(kBadge, kBadge)
            .Bind(rewardMove);
    // The badge rests at 330, 0 in the progress row, the same point as rewardTargetMovePos and
    // fxStar; move all three together or the flight ends beside its place. The four anchors belong
    // to this row because their offsets are measured from it. The row is centred 345 below the top
    // and 180 high, so it ends at 435, just before the board's top inset of 470.
    return kit::Curtain(
        Group(Picture("egg_craze/background").Stretch().BlocksPointer(),
              SafeArea().Children(
                  Make<EggCrazeGamePlayGroup>().Stretch({.top = 470, .bottom = 240}).Bind(gamePlayGroup),
                  kit::Ribbon("Egg Craze", kit::Hue::Green, 600).Anchor(anchor::kTop).At(0, -90),
                  // Above the tutorial's shade: the popup can be left at any step.
                  kit::CloseButton()
                      .Anchor(anchor::kTopRight)
                      .At(-90, -90)
                      .OrderOffset(TutorialEggCrazeController::kHighlightOrder)
                      .Bind(btnClose),
                  kit::IconButton("icons/question", kit::Hue::Violet, 110)
                      .Anchor(anchor::kTopLeft)
                      .At(90, -90)
                      .Named("Help")
                      .Bind(btnShowTut),
                  kit::Countdown({}, 300).Anchor(anchor::kTop).At(0, -205).Bind(txtTime),
                  Group(kit::IconButton("egg_craze/track", kit::Hue::Violet, 120)
                            .At(-410, 0)
                            .Named("Track")
                            .Bind(btnShowProgressReward),
                        Group(kit::ProgressBar({520, 70}, kit::Hue::Green),
                              kit::Caption("Reward 1", 42).Bind(txtRewardLabel))
                            .At(-30, 0)
                            .Size(520, 70)
                            .Bind(progressBar),
                        Anchor({330, 0}, rewardTargetMovePos), Anchor({0, -620}, rewardStartMovePos),
                        Anchor({0, -420}, rewardUpMovePos), Anchor({160, -200}, rewardDelayMovePos),
                        std::move(badge).At(330, 0), kit::SparkleBurst().At(330, 0).Bind(fxStar))
                      .Size(1000, 180)
                      .Anchor(anchor::kTop)
                      .At(0, -345),
                  kit::ResourcePill("egg_craze/ticket", false, 300)
                      .Anchor(anchor::kBottom)
                      .At(-220, 120)
                      .Bind(ticketPill)
                      .Bind(txtTicketCount),
                  Make<ButtonDoubleTicket>().Anchor(anchor::kBottom).At(220, 120),
                  kit::Capsule(kit::Caption({}, 46).Bind(txtNoti)).At(0, 80).Inactive().Bind(notiGroup),
                  Column({.spacing = 30}, kit::Heading("Finished", 110),
                         kit::Capsule(kit::Caption("You guessed every order of the event!", 44)))
                      .At(0, 40)
                      .Inactive()
                      .Bind(notiFinised),
                  kit::SparkleBurst(base::kWhite).Floating().Bind(fxSmokeInReward),
                  Make<TutorialEggCrazeController>().Stretch().Inactive().Bind(tutorialEggCrazeController),
                  Make<UIEggCrazeReward>().Stretch().Inactive().Bind(uiEggCrazeReward)))
            .Stretch());
}

// ---- The reward track

Layout ItemRewardProgress::Build() {
    // Starts as a plain card with no tick or lock. Both amount captions sit at 260, 0, so only one
    // may be active at a time. The lock group comes last and its dim fill matches the row's size,
    // to cover all of it.
    return Group(kit::Panel(kit::Surface::Card, {700, 150}).Bind(disInteractGroup),
                 kit::Panel(kit::Surface::Mint, {700, 150}).Inactive().Bind(canInteractGroup),
                 kit::Note("Reward 1", 46).At(-170, 0).Bind(txtProgresss),
                 Picture("icons/coin").Size(110, 110).At(150, 0).Bind(imgRewardIcon),
                 kit::Caption("x1", 44).At(260, 0).Bind(txtRewardAmount),
                 kit::Caption("50", 44).At(260, 0).Inactive().Bind(txtGoldRewardAmount),
                 Picture("egg_craze/tick").Size(100, 100).At(150, 0).Inactive().Bind(tick),
                 Group(Fill(kit::kDim).Size(700, 150), Picture("icons/lock").Size(70, 80).At(30, 0))
                     .Inactive()
                     .Bind(lockGroup))
        .Size(700, 150);
}

Layout UIEggCrazeRewardProgress::Build() {
    std::vector<Layout> rows;
    // Every pass binds to the same member, which therefore has to hold many rows, in loop order
    // from the first reward.
    for (int i = 0; i < kRows; ++i) rows.push_back(Make<ItemRewardProgress>().Bind(itemRewardProgresses));
    // A row takes 150 plus 16 of spacing, so six rows need 980 and fit in the height of 1080,
    // while a seventh brings it to 1146 and makes the list scroll.
    Layout list = Scrolling(Axis::Vertical, Column({.spacing = 16}, std::move(rows)).Bind(content)).Size(740, 1080);
    return kit::Dialog("Egg Rewards", btnClose, std::move(list).Bind(scrollRect), {.ribbon = kit::Hue::Green});
}

}  // namespace Kavri
