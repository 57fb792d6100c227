/*
 * Builds the Collection tab, its album cells, the reward badge and the pages of its help popup.
 * PopupCollection::Build makes one Album per configured album, and each Album embeds an
 * AlbumRewardBadge whose Build binds into the badge itself. Nodes that show progress, locks or
 * rewards are bound to members here and stay blank, at "0/0" or inactive until the refresh code
 * fills them. Parts that exclude one another share a position, so that code must leave one of them
 * active.
 */
#include "collection/CollectionController.h"
#include "collection/PopupCollection.h"
#include "engine/ui/ScrollView.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Widgets.h"

namespace Kavri {

namespace {

/// Under the top bar, and above the tab bar.
constexpr float kTop = 200;
// Used as the list's bottom inset, so the last albums can be scrolled clear of the tab bar.
constexpr float kBottom = 230;
constexpr Vec2 kCell{960, 230};

// Stacks the icons in one spot, all inactive; HandleUpdateRewardUI later switches on a single one.
Layout RewardIcons(AlbumRewardBadge& badge, float size) {
    using enum BonusDataReward;
    std::vector<Layout> icons;
    // The order is a contract, since each Bind appends to lstRewardIcons: gold lands at 0, undo,
    // shuffle and add tube at 1 to 3, and the chest at 4, which is kChestIcon. A new icon placed
    // before the chest would shift it.
    for (const Sprite icon :
         {kit::IconOf(Gold), kit::IconOf(Undo), kit::IconOf(Shuffle), kit::IconOf(AddTube), Sprite("chest/closed_3")})
        icons.push_back(kit::Icon(icon, size).Inactive().Bind(badge.lstRewardIcons));
    return Group(std::move(icons)).Size(size, size);
}

}  // namespace

// Offsets and caption size scale with the icon, so the badge fits both the cell and the popup. At
// 130, as in the cell, the caption is 46.8 high and sits 54.6 below the centre, with the tooltip
// at 71.5 below. The badge must stay at the same address, because its members are bound here.
Layout AlbumRewardBadge::Build(float iconSize) {
    return Group(RewardIcons(*this, iconSize),
                 kit::Caption({}, iconSize * 0.36f).At(0, -iconSize * 0.42f).Bind(txtRewardAmount),
                 kit::Tooltip(kit::Note({}, 40).Size(300, 220).Bind(txtToolTip), true)
                     .At(0, -iconSize * 0.55f)
                     .Inactive()
                     .Bind(toolTip))
        .Size(iconSize, iconSize);
}

// Each page pairs a picture with one line, in the order a player meets them: win cards, fill an
// album, claim the reward.
PopupCollectionTutorial::PopupCollectionTutorial()
    : Tutorial("Card Collection", {{"icons/card", "Win cards from packs in events and missions"},
                                   {"cards/cover_ocean", "Fill an album with all of its cards"},
                                   {"chest/closed_3", "Claim a reward for every album you complete"}}) {}

// The progress row, the Completed tag and the lock row all sit at (-20, -36). Progress alone
// starts active, and Album::Init decides which one remains. The whole cell is the button, while
// the info button and the new mark lie on top of it.
Layout Album::Build() {
    return kit::Tappable(
               Group(kit::Backing(kit::Surface::Card),
                     kit::Tile({}, kit::Hue::Blue, 170).At(-355, 0).Configure<Image>([this](Image& image) {
                         // Configure reaches the Image inside the tile, which starts with no cover
                         // until Init assigns a sprite.
                         imgIcons = image;
                     }),
                     kit::Note({}, 54).Size(440, 64).At(-20, 52).Bind(txtAlbumName),
                     Row({.spacing = 16}, kit::ProgressBar({330, 56}, kit::Hue::Green).Bind(slider),
                         kit::Note("0/0", 46).Size(100, 56).Bind(txtProgress))
                         .At(-20, -36)
                         .Bind(progressGroup),
                     Group(kit::Tag("Completed", kit::Hue::Green, {300, 70}))
                         .At(-20, -36)
                         .Inactive()
                         .Bind(completedGroup),
                     Group(Row({.spacing = 12}, kit::Icon("icons/lock", 70),
                               kit::Note({}, 44).Size(340, 60).Bind(txtLockDescription)))
                         .At(-20, -36)
                         .Inactive()
                         .Bind(lockGroup),
                     reward.Build(130).At(335, 14),
                     kit::IconButton("icons/info", kit::Hue::Violet, 70).At(410, 70).Named("Info").Bind(btnTooltip),
                     kit::Badge().Anchor(anchor::kTopLeft).At(16, -16).Inactive().Bind(noti))
                   .Size(kCell))
        .Named("Open")
        .Bind(btnAlbum);
}

// The number of cells is fixed here from the config tables, so these must be loaded before the tab
// is built; without them the list is empty and UpdateUI has no cells to fill.
Layout PopupCollection::Build() {
    const CollectionConfig* tables = CollectionController::collectionConfig();
    const int albums = tables ? tables->TotalPhotoAlbum() : 0;
    // Indexes start at 0 and names at 1, so the first cell is "Album1". The cells enter lstAlbum
    // in table order, which UpdateUI relies on when it pairs them by index.
    Layout list = Column({.spacing = 26, .padding = {0, 20, 0, 60}}, Times(albums, [this](int i) {
                             return Make<Album>().Named(fmt::format("Album{}", i + 1)).Bind(lstAlbum);
                         }));
    // The text is taken by reference so that Bind sets the tab's own member instead of a temporary
    // handle.
    const auto counter = [](Sprite icon, Ref<Text>& text) {
        return Row({.spacing = 10}, kit::Icon(icon, 90), kit::Caption("0/0", 56).Bind(text));
    };
    // The header hangs 350 below the top edge and the list starts 490 below it, both measured from
    // kTop, so they move together. The album list and the lock notice are separate nodes, and
    // UpdateUI shows one or the other; the header stays in both cases.
    return Group(kit::NightSky(),
                 Column({.spacing = 14},
                        Group(kit::Ribbon("Collection", kit::Hue::Blue, 620),
                              kit::IconButton("icons/question", kit::Hue::Violet, 100)
                                  .At(400, 10)
                                  .Named("Help")
                                  .Bind(btnTutorial)),
                        kit::Capsule(Row({.spacing = 60}, counter("cards/album", txtPhotoAlbumProgress),
                                         counter("icons/card", txtPhotoProgress))))
                     .Anchor(anchor::kTop)
                     .At(0, -kTop - 150),
                 Scrolling(Axis::Vertical, std::move(list)).Stretch({0, kTop + 290, 0, kBottom}).Bind(screenCollection),
                 Column({.spacing = 40}, kit::Spotlight("icons/lock", 380),
                        kit::Capsule(kit::Caption({}, 60).Bind(txtScreenLock)))
                     .Inactive()
                     .Bind(screenLock))
        .Stretch();
}

}  // namespace Kavri
