/*
 * Builds the node trees for an album's popup: its card cells, its enlarged card preview and its
 * reward claim panel. Each Build nests layouts and ties the nodes that are changed at run time to
 * members through Bind or Configure. PopupAlbum::Build creates the cards and the claim panel with
 * Make, so their trees come from their own Build. Names and pictures that depend on data start
 * empty, and parts such as the New tag start inactive until data calls for them. Siblings are
 * listed back to front, so the preview covers the dialog and the claim panel covers both.
 */
#include "collection/CardLook.h"
#include "collection/PopupAlbum.h"
#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

/// An album's card, a little smaller than in the pack.
constexpr float kCellScale = 0.76f;
// The grid reserves the scaled size while CardUI::Build lays the card out at full size and shrinks
// it, so both must go on using kCellScale.
constexpr Vec2 kCell = CardLook::kCardSize * kCellScale;
// The preview is twice the full card, not twice the shrunken cell, so its name style and offsets
// are doubled from those in CardUI::Build: 36 becomes 72 and -104 becomes -208.
constexpr Vec2 kPreview = CardLook::kCardSize * 2.0f;

/// The kinds of reward that an album can give, each with a cell of its own.
constexpr std::array kRewardKinds{BonusDataReward::Gold,    BonusDataReward::UnlimitedLive, BonusDataReward::Undo,
                                  BonusDataReward::Shuffle, BonusDataReward::AddTube,       BonusDataReward::AddOrder};

// Fills an empty vector with one inactive cell per reward kind and returns them as a row. The
// panel calls it twice, because the single reward and the chest each need nodes of their own.
Layout RewardCells(std::vector<RewardCellView>& cells) {
    std::vector<Layout> row;
    // The callbacks below keep references to elements of this vector, so it must not reallocate
    // while the row is built. Reserving room for all the kinds up front keeps those references
    // valid.
    cells.reserve(kRewardKinds.size());
    for (const BonusDataReward type : kRewardKinds) {
        RewardCellView& cell = cells.emplace_back();
        cell.type = type;
        // The amount starts empty. Configure picks the Text out of the finished reward cell, which
        // gives no other handle to it here.
        row.push_back(Group(kit::RewardCell(kit::IconOf(type), "", 190).Configure<Text>([&cell](Text& text) {
                          cell.valueReward = text;
                      }),
                            kit::SparkleBurst().Configure<Particles>([&cell](Particles& burst) { cell.vfx = burst; }))
                          .Size(190, 190)
                          .Inactive()
                          .Bind(cell.node));
    }
    // Cells that stay inactive are meant to be switched on by reward kind, so the row holds all
    // six and the type stored in each tells them apart.
    return Row({.spacing = 24}, std::move(row));
}

}  // namespace

// Stacks the lock back, the collected face and the New tag, with the face inactive so that a fresh
// card looks locked. Both frames sit under the picture and only the plain one starts active. The
// back has a Group of its own around the picture.
Layout CardUI::Build() {
    const Vec2 card = CardLook::kCardSize;
    return kit::Tappable(
               Group(Group(Picture("cards/back_common").Size(card).Configure<Image>([this](Image& image) {
                         lockImg = image;
                     })).Size(card),
                     Group(Picture("cards/frame").Size(card).Bind(frame),
                           Picture("cards/frame_legend").Size(card).Inactive().Bind(frameLegend),
                           kit::Icon({}, 150).At(0, 38).Bind(imgPicture),
                           Label({}, CardLook::NameStyle(CardNameStyle::Plain, 36))
                               .Size(180, 50)
                               .At(0, -104)
                               .Bind(txtCardName))
                         .Size(card)
                         .Inactive()
                         .Bind(imgCard),
                     Group(kit::Tag("New", kit::Hue::Green, {150, 56})).At(0, card.y / 2 + 4).Inactive().Bind(tagNew))
                   .Size(card))
        .Scale(kCellScale)
        .Named("Card")
        .Bind(btnCard);
}

// Holds both ways to show a reward side by side: singleGroup with its own cells, and chestGroup
// with the chest and a second set. Both start active here, so code must hide the one that is not
// wanted before the panel is seen.
Layout ClaimCollectionRewardPanel::Build() {
    // The dimmed backdrop stretches over the whole panel and blocks the pointer, so presses beside
    // the buttons do not reach the album underneath.
    return Group(Fill(kit::kDim).Stretch().BlocksPointer().Bind(darkBG), kit::Rays(1400).At(0, 80),
                 kit::Ribbon("Album Complete!", kit::Hue::Pink, 760).At(0, 560).Bind(imgTitle),
                 Group(RewardCells(listRewardUI)).At(0, 80).Bind(singleGroup),
                 Group(kit::Chest("3", 460)
                           .Configure<SkeletonAnimOT>([this](SkeletonAnimOT& chest) { chestAnim = chest; })
                           .At(0, 200),
                       Group(RewardCells(listRewardUIForChest)).At(0, -60).Bind(rewardParent))
                     .Bind(chestGroup),
                 Column({.spacing = 30},
                        kit::AdButton("Claim x2", kit::kWideButtonSize).Named("ClaimX2").Bind(tapToClaimByAds),
                        kit::TextButton("Claim", kit::Hue::Green, kit::kButtonSize).Named("Claim").Bind(tapToClaim),
                        kit::Caption("Fill more albums for more rewards!", 44).Bind(textTapToClaim))
                     .At(0, -420))
        .Stretch();
}

// Puts the badge with its info button beside the progress, the cards in a grid below, and the hint
// and claim button in one shared place at the bottom.
Layout PopupAlbum::Build() {
    // Each cell adds itself to listCards, so the list ends with nine entries, which three columns
    // turn into three rows.
    std::vector<Layout> cells = Times(kCardCells, [this](int) { return Make<CardUI>().Bind(listCards); });
    Layout content = Column(
        {.spacing = 26},
        Row({.spacing = 24},
            Group(
                Group(kit::ProgressBar({420, 64}, kit::Hue::Green).Bind(imgFill).Bind(txtProgress)).Bind(progressGroup),
                Group(kit::Tag("Completed", kit::Hue::Green, {320, 70})).Inactive().Bind(claimedGroup))
                .Size(420, 90),
            Group(kit::Panel(kit::Surface::Well, {200, 130}), reward.Build(110).At(-20, 8),
                  kit::IconButton("icons/info", kit::Hue::Violet, 64).At(70, 36).Named("Info").Bind(btnTooltip))
                .Size(200, 130)),
        Grid({.spacing = 30, .columns = 3, .cell = kCell, .rowSpacing = 40}, std::move(cells)),
        Group(kit::BodyText("Collect every card of the album to win its reward!", 2, 700).Bind(hint),
              kit::TextButton("Claim", kit::Hue::Green, kit::kWideButtonSize).Named("Claim").Inactive().Bind(btnClaim))
            .Size(kit::kWideButtonSize.x, kit::kWideButtonSize.y));
    // Built once and hidden, then reused for whichever card is opened; the icon and the name are
    // the parts bound for filling, and previewCard can be animated apart from the dimmed backdrop.
    Layout preview = Group(Fill(kit::kDim).Stretch(), kit::Rays(1100),
                           Group(Picture("cards/frame").Size(kPreview), kit::Icon({}, 300).At(0, 76).Bind(imgPreview),
                                 Label({}, CardLook::NameStyle(CardNameStyle::Plain, 72))
                                     .Size(360, 100)
                                     .At(0, -208)
                                     .Bind(txtCardPreview))
                               .Size(kPreview)
                               .Bind(previewCard))
                         .Stretch()
                         .Inactive()
                         .Bind(previewGroup);
    // The claim panel comes last because it must lie over the preview as well as the dialog.
    return Group(kit::Dialog({}, btnClose, std::move(content),
                             {.width = 880, .ribbon = kit::Hue::Blue, .title = &txtTitle}),
                 std::move(preview),
                 Make<ClaimCollectionRewardPanel>().Stretch().Inactive().Bind(claimCollectionRewardPanel))
        .Stretch();
}

}  // namespace Kavri
