/*
 * Builds the node trees of the journey's widgets: the track's row, the album and its cards, the
 * popup, the win screen's bar and the home icon. Each Build returns a tree whose Bind calls fill
 * the class's members, and the logic elsewhere works through those. Parts that take turns are
 * stacked in one place and the alternates start inactive, so showing one calls for hiding the
 * other. Later children lie over earlier ones, which makes the order inside a Group matter.
 */
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "home/journey/ItemJourney.h"
#include "home/journey/JourneyEndGame.h"
#include "home/journey/PopupJourney.h"
#include "home/journey/PopupJourney_Album.h"
#include "ui/effects/ProgressStreak.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

constexpr float kItemWidth = 760;
// Offsets are from the row's middle. The row reaches from -380 to 380, a level node from -365 to
// -255 and the card from -230 to 310, which leaves 25 between node and card.
constexpr float kTrackX = -310;
constexpr float kCardX = 40;
constexpr Vec2 kCard{540, 250};
constexpr Vec2 kBigCard{540, 570};
constexpr float kCell = 180;
// The height is that of viewportRT, so it also sets how many rows PopupJourney binds and where it
// centres them.
constexpr Vec2 kListSize{kItemWidth, 1060};
constexpr Vec2 kThumb{200, 260};
// RefreshDataAndItems reads the cap's built size, so the content's height follows a change here.
constexpr float kTopBarHeight = 180;
constexpr float kBlockWidth = 880;

// Takes the members by reference, so that Bind can fill the caller's own fields. The cell starts
// hidden, and a row shows just the kinds it pays.
Layout Cell(BonusDataReward type, Ref<Node>& cell, Ref<Text>& amount) {
    return kit::RewardIcon(kit::IconOf(type), {}, kCell).Inactive().Bind(cell).Bind(amount);
}

}  // namespace

// Makes both faces of a row, the plain card and the large background card. A pooled item is bound
// to one reward level after another, so everything that any level may need is there from the
// start.
Layout ItemJourney::Build() {
    Layout rewards =
        Row({.spacing = 8}, Cell(BonusDataReward::Gold, objGold, txtGold),
            Cell(BonusDataReward::UnlimitedLive, objLives, txtLive), Cell(BonusDataReward::Undo, objUndo, txtUndo),
            Cell(BonusDataReward::Shuffle, objShuffle, txtShuffle),
            Cell(BonusDataReward::AddTube, objAddTube, txtAddTube), Cell(BonusDataReward::Card, objCard, txtCard));
    // The gold panel has the card's exact size and covers the plain one when shown. The tick sits
    // 40 in from the top right corner, at (230, 85) for a card of 540 by 250.
    Layout normal = Group(kit::Panel(Surface::Card, kCard).Bind(imgBG),
                          kit::Panel(Surface::Gold, kCard).Inactive().Bind(imgBGFinished),
                          kit::Glow(520, kit::kGold).Inactive().Bind(vfxBG), std::move(rewards),
                          kit::Icon("icons/tick", 80).At(kCard.x / 2 - 40, kCard.y / 2 - 40).Inactive().Bind(iconDone))
                        .Size(kCard)
                        .At(kCardX, 0)
                        .Bind(objReward);
    // The half-clear dark panel and the lock lie over the picture and dim it; the unlocking burst
    // comes after them so as to play on top. The Use button and the In use tag share one spot, 40
    // above the card's foot, so just one of them may show at a time.
    Layout big = Group(kit::Panel(Surface::Violet, kBigCard), kit::Rays(520).At(0, 70),
                       kit::Icon({}, 300).At(0, 70).Bind(iconBG),
                       Group(kit::Panel(Surface::Night, kThumb).Alpha(0.6f),
                             Group(Figure("journey_lock", "idle")).Size(150, 150).With<SkeletonAnimOT>().Bind(animLock))
                           .Size(kThumb)
                           .At(0, 70)
                           .Bind(objLock),
                       kit::SparkleBurst().At(0, 70).Bind(vfxUnlock),
                       kit::Caption({}, 52).Size(500, 64).At(0, -140).Bind(txtNameBigReward),
                       kit::Caption({}, 36).Size(500, 44).At(0, -190).Bind(txtlevelBigReward),
                       kit::TextButton("Use", Hue::Green, kit::kSmallButtonSize).At(0, -245).Bind(btnUse),
                       kit::Tag("In use", Hue::Green, {200, 64}).At(0, -245).Inactive().Bind(objUsed))
                     .Size(kBigCard)
                     .At(kCardX, 0)
                     .Inactive()
                     .Bind(bigReward);
    // The node's centre is 70 above the row's foot, and the amber tile covers the violet one when
    // shown. The level text comes last so that it stays readable on either.
    Layout node = Group(kit::Tile({}, Hue::Violet, 110), kit::Tile({}, Hue::Amber, 110).Inactive().Bind(objFinished),
                        kit::Caption({}, 46).Bind(txtStreak))
                      .Size(110, 110)
                      .At(kTrackX, -kHeight / 2 + 70)
                      .Bind(objNode);
    // The progress strip goes first, so that the node and the current-level tag lie over it. The
    // height here is the plain one, while PopupJourney allots background rows kBackgroundHeight.
    return Group(Make<ProgressStreak>().Size(34, kHeight).At(kTrackX, 0).Bind(itemProgress), std::move(node),
                 std::move(normal), std::move(big),
                 kit::Tag({}, Hue::Green, {140, 60}).At(kTrackX, 0).Inactive().Bind(currentObj).Bind(txtCurrent))
        .Size(kItemWidth, kHeight);
}

// The whole card is the button, so a tap anywhere on it selects. The gold panel, the lock and the
// tick start hidden and are laid over the plain state.
Layout PopupJourney_AlbumItem::Build() {
    return kit::Tappable(Group(kit::Panel(Surface::Card, {300, 380}).Bind(imgMain),
                               kit::Panel(Surface::Gold, {300, 380}).Inactive().Bind(imgMainSelected),
                               kit::Icon({}, 260).At(0, 30).Bind(imgThumb),
                               kit::Note({}, 36).Size(270, 44).At(0, -160).Bind(txtName),
                               Group(kit::Icon("icons/lock", 110)).Size(300, 380).At(0, 30).Inactive().Bind(objLock),
                               kit::Icon("icons/tick", 90).At(105, 150).Inactive().Bind(objSelected))
                             .Size(300, 380))
        .Bind(btnSelect);
}

// The number of cards is fixed at ITEMS_PER_PAGE, however many backgrounds there are. Node names
// count from 1, so the first is Background1.
Layout PopupJourney_Album::Build() {
    Layout grid = Grid({.spacing = 30, .columns = 2, .cell = {300, 380}});
    for (int i = 0; i < ITEMS_PER_PAGE; ++i)
        grid.Children(Make<PopupJourney_AlbumItem>().Named(fmt::format("Background{}", i + 1)).Bind(items));
    // The backdrop fills the screen and takes the taps beside the frame, which would otherwise
    // reach the track beneath.
    return Group(Fill(kit::kNight).Stretch().BlocksPointer().Bind(imgBg),
                 kit::Frame("Backgrounds",
                            Column({.spacing = 24}, std::move(grid),
                                   Row({.spacing = 40},
                                       kit::IconButton("icons/back", Hue::Violet, 100).Named("Prev").Bind(btnPrev),
                                       kit::Caption({}, 48).Size(160, 60).Bind(txtPage),
                                       kit::IconButton("icons/next", Hue::Violet, 100).Named("Next").Bind(btnNext))),
                            {.width = 800, .ribbon = Hue::Blue})
                     .Children(kit::FrameClose().Bind(btnClose))
                     .Bind(objBook))
        .Stretch();
}

Layout PopupJourney::Build() {
    // The track's cap, above its last reward level: the way goes on past what is in sight.
    Layout cap = Group(kit::Tile("icons/flag", Hue::Green, 110).At(kTrackX, -kTopBarHeight / 2 + 70),
                       kit::Sparkles({kItemWidth - 120, kTopBarHeight}, 5).At(kCardX, 0))
                     .Size(kItemWidth, kTopBarHeight)
                     .Dock(anchor::kBottom)
                     .Named("TopBar")
                     .Bind(topBar);
    // The scroll view and its viewport are the same node. The content takes its width from the
    // view, while its height is set by RefreshDataAndItems; the cap is its first child, and the
    // pooled items join it later.
    Layout list = Scrolling(Axis::Vertical, Group(std::move(cap)).StretchX().Bind(itemHolder))
                      .Size(kListSize)
                      .Bind(viewportRT)
                      .Bind(scrollRect);
    // Over the list's right edge, each showing only while its end is out of sight.
    Layout toTop = Group(kit::IconButton("icons/arrow", Hue::Amber, 96).Rotate(90).Named("Top").Bind(btnScrollToTop))
                       .Size(96, 96)
                       .Anchor(anchor::kTopRight)
                       .At(-24, -70);
    // The Group around the button is needed: PopupJourney hides and scales the button's parent.
    // Without it, that parent would be the panel that holds the whole list.
    Layout toBottom =
        Group(kit::IconButton("icons/arrow", Hue::Amber, 96).Rotate(-90).Named("Bottom").Bind(btnScrollToBot))
            .Size(96, 96)
            .Anchor(anchor::kBottomRight)
            .At(-24, 70);
    Layout buttons =
        Row({.spacing = 40}, kit::IconButton("icons/question", Hue::Violet, 100).Named("Help").Bind(btnTut),
            kit::IconButton("icons/background", Hue::Violet, 100).Named("Album").Bind(btnAlbum));
    // The well is 20 larger than the list each way, which leaves a rim of 10 all round. The album
    // is the last child and stretched, so it covers the dialog when opened.
    return Group(kit::Dialog("Journey", btnClose,
                             Column({.spacing = 20},
                                    Group(kit::Panel(Surface::Well, kListSize + Vec2(20)), std::move(list),
                                          std::move(toTop), std::move(toBottom))
                                        .Size(kListSize + Vec2(20)),
                                    std::move(buttons)),
                             {.width = 900, .ribbon = Hue::Green}),
                 Make<PopupJourney_Album>().Stretch().Inactive().Bind(album))
        .Stretch();
}

Layout JourneyEndGame::Build() {
    // A slim bar, so that it keeps a readable size in the room under the win screen's buttons.
    Layout normal =
        Group(kit::Icon({}, 78).At(0, 8).Bind(iconNormal), kit::Caption({}, 32).At(0, -32).Bind(amountReward))
            .Size(110, kBlockHeight)
            .Bind(normalReward);
    // Has the plain reward's size and place, and takes its turn with it in the slot on the right.
    Layout big =
        Group(kit::Icon({}, 82).At(0, 8).Bind(iconBgReward), kit::Caption({}, 28).At(0, -34).Bind(nameBgReward))
            .Size(110, kBlockHeight)
            .Inactive()
            .Bind(bigReward);
    // The parts fit side by side across the 880: the level tile from -424 to -344, the progress
    // column from -315 to 195, the reward from 210 to 320 and the button from 344 to 424. Widening
    // one means moving its neighbours.
    return Group(kit::Panel(Surface::Night, {kBlockWidth, kBlockHeight}),
                 Group(kit::Tile({}, Hue::Violet, 80), kit::Caption({}, 38).Bind(curLevelTxt))
                     .Size(80, 80)
                     .At(-kBlockWidth / 2 + 56, 0),
                 Column({.spacing = 6, .align = anchor::kLeft}, kit::Caption({}, 36).Bind(txtReachLevel),
                        kit::ProgressBar({500, 28}, Hue::Green).Bind(progressSlider))
                     .Size(510, 80)
                     .At(-60, 0),
                 Group(std::move(normal), std::move(big)).Size(110, kBlockHeight).At(265, 0),
                 Group(kit::Tile("icons/flag", Hue::Green, 80), kit::Icon("icons/tick", 66).Inactive().Bind(tickObj),
                       Group(kit::Badge({}, Hue::Red, 44)).Size(80, 80).Inactive().Bind(notiJourney))
                     .Size(80, 80)
                     .At(kBlockWidth / 2 - 56, 0)
                     .Inactive()
                     .Bind(btnJourney))
        .Size(kBlockWidth, kBlockHeight);
}

// The lock with its level text and the notice badge lie over the icon and start hidden. One icon
// fills both the button and its label, as Bind is called on it once for each.
Layout JourneyHomeIcon::Build() {
    return Group(kit::EventIcon("icons/flag", "Journey").Named("Journey").Bind(btnStreakLadder).Bind(txtNext),
                 Group(kit::Icon("icons/lock", 70), kit::Caption({}, 34).At(0, -40).Bind(levelUnlock))
                     .Size(120, 120)
                     .At(0, 20)
                     .Inactive()
                     .Bind(lockObj),
                 Group(kit::Badge()).Size(150, 170).At(0, 10).Inactive().Bind(objNoti), FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
