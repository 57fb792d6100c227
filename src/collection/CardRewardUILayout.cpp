/*
 * Builds the node tree of a reward card and binds its parts to the members that CardRewardUI
 * animates. Back and face share cardRoot, so one rotation turns both, while the glow, the sparks
 * and the tags sit beside it and do not turn.
 */
#include "collection/CardLook.h"
#include "collection/CardRewardUI.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr Vec2 kCard = CardLook::kCardSize;
/// The glow path runs round the card's rim, clockwise from its top left corner.
constexpr float kRimX = kCard.x / 2 - 14;
// With a card of 230 by 310 the rim lies 101 units to each side of the centre and 141 above and
// below it.
constexpr float kRimY = kCard.y / 2 - 14;
constexpr std::array<Vec2, 12> kGlowPath{{{-kRimX, kRimY},
                                          {0, kRimY},
                                          {kRimX, kRimY},
                                          {kRimX, kRimY / 3},
                                          {kRimX, -kRimY / 3},
                                          {kRimX, -kRimY},
                                          {0, -kRimY},
                                          {-kRimX, -kRimY},
                                          {-kRimX, -kRimY / 3},
                                          {-kRimX, kRimY / 3},
                                          {-kRimX, kRimY},
                                          {-kRimX / 2, kRimY}}};

}  // namespace

Layout CardRewardUI::Build() {
    std::vector<Layout> path;
    // Each point becomes an empty node in fxPos, and RunSpark visits them by their index there.
    for (const Vec2 point : kGlowPath) path.push_back(Group().At(point).Bind(fxPos));
    // The face lies turned over on the card, so that it reads the right way round once the card has turned.
    Layout face =
        Group(Picture("cards/frame").Size(kCard).Bind(frontCard),
              Picture("cards/frame_legend").Size(kCard).Inactive().Bind(frontCardLegend),
              kit::Icon({}, 150).At(0, 38).Bind(imgPicture),
              Label({}, CardLook::NameStyle(CardNameStyle::Plain, 36)).Size(180, 50).At(0, -104).Bind(txtName))
            .Size(kCard)
            .Rotate(0)
            .Inactive()
            .Bind(cardSprite);
    face.Top().SetRotation(Vec3(0, 180, 0));
    // The group of path points is as large as the card and not shifted, so a point's local
    // position is also right for the sparks, which are children of the outer group. Moving or
    // scaling that group alone would take the sparks off the rim.
    return Group(
               Picture("cards/glow").Size(kCard * 1.45f).Additive().Inactive().Bind(glow),
               Group(Picture("cards/back_common").Size(kCard).Bind(imgBack), std::move(face))
                   .Size(kCard)
                   .Bind(cardRoot),
               Group(std::move(path)).Size(kCard), Picture("cards/spark").Size(70, 70).Additive().Bind(fxGlow),
               Picture("cards/spark").Size(54, 54).Additive().Bind(fxGlowSub),
               Group(kit::Tag("New", kit::Hue::Green, {150, 56})).At(0, kCard.y / 2 + 6).Inactive().Bind(tagNew),
               Group(kit::Tag("Duplicate", kit::Hue::Violet, {200, 56})).At(0, kCard.y / 2 + 6).Inactive().Bind(tagDup))
        .Size(kCard);
}

}  // namespace Kavri
