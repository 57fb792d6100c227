/*
 * Lays out the magic streak's multiplier bar, level-end panel, board row, popup and home button.
 * Each Build returns a tree of nodes and, on the way, binds the nodes that change to the class's
 * Refs, so those Refs have nothing to point at until the tree is built. Smaller pieces are nested
 * with Make, which lets the popup and the level-end panel use the same bar and clock.
 */
#include "leaderboards/magic_streak/PopupMagicStreak.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

// The height is 6 under PopupMagicStreak::cellSize (98 - 92), which is the gap between rows in the
// list. The podium's column uses the same spacing of 6, so change these together.
constexpr Vec2 kRow{kit::kContentWidth, 92};
/// Six rows in sight.
constexpr float kListHeight = 6 * PopupMagicStreak::cellSize;

}  // namespace

Layout CoefficientsBar::Build() {
    // The caption sits in one Group with the bar and comes after it, so the multiplier is drawn
    // over the fill and not beside it.
    return Row({.spacing = 16}, kit::Icon("icons/flame", 96).Bind(sparkle),
               Group(kit::ProgressBar({440, 60}, Hue::Amber).Bind(barCoefficients),
                     kit::Caption("x1", 48, Hue::Amber).Bind(txtCoefficients))
                   .Size(440, 60));
}

Layout MagicStreakEndGame::Build() {
    return kit::Capsule(Row({.spacing = 24}, Make<CoefficientsBar>().Bind(coefficientsBar),
                            Make<TimeMagicStreak>().Bind(timeMagicStreak)));
}

Layout LineMagicStreak::Build() {
    // The gold panel has the size and place of the plain card and starts inactive; switching it on
    // covers the card and marks the row as the player's.
    return Group(kit::Panel(Surface::Card, {kRow.x, kRow.y - 8}),
                 kit::Panel(Surface::Gold, {kRow.x, kRow.y - 8}).Inactive().Bind(m_imgMyUser),
                 kit::Icon({}, 74).At(-318, 0).Bind(m_imgCupRank),
                 kit::Caption({}, 40).Size(92, 50).At(-318, 0).Bind(m_txtPosition),
                 kit::Avatar({}, 76).At(-222, 0).Bind(m_imgAvatar),
                 kit::Note({}, 38).Size(250, 48).At(-40, 0).Bind(m_txtName),
                 Row({.spacing = 4}, kit::Icon("icons/coin", 42), kit::Note({}, 34).Size(80, 44).Bind(txtCoinReward))
                     .At(146, 0)
                     .Inactive()
                     .Bind(groupCoinReward),
                 Row({.spacing = 6}, kit::Icon("icons/trophy", 44), kit::Note({}, 38).Size(96, 48).Bind(m_txtScore))
                     .At(290, 0))
        .Size(kRow);
}

Layout PopupMagicStreak::Build() {
    Layout podium = Column({.spacing = 6});
    // Cells are made in array order, so m_cellTop3[0] is the top row of the podium.
    for (Ref<LineMagicStreak>& cell : m_cellTop3) podium.Children(Make<LineMagicStreak>().Bind(cell));

    Layout ranking =
        Column({.spacing = 16},
               Row({.spacing = 24}, Make<TimeMagicStreak>().Bind(timeCooldown),
                   kit::IconButton("icons/info", Hue::Violet, 96).Named("Help").Bind(btnInfo)),
               Make<CoefficientsBar>().Bind(coefficientsBar), std::move(podium),
               Group(kit::Panel(Surface::Well, {kit::kContentWidth, kListHeight}).Stretch(),
                     Recycling(Axis::Vertical).Stretch({10, 10, 10, 10}).Bind(listView))
                   .Size(kit::kContentWidth, kListHeight),
               Row({.spacing = 30}, kit::Note("Your place", 42), kit::Heading("#1", 60, Hue::Violet).Bind(txt_myRank),
                   kit::Icon("icons/coin", 56), kit::Heading("---", 56, Hue::Amber).Bind(txt_CoinReward)));

    Layout finish =
        Column({.spacing = 36}, kit::Spotlight("icons/flame", 360), kit::BodyText("The magic streak is over!", 1, 640),
               kit::Note({}, 46).Size(640, 60).Bind(txtFinishPlace), Make<LineMagicStreak>().Bind(m_cellMy),
               kit::TextButton("Continue").Bind(btnContinue));

    // The two groups lie in the same space and only the ranking starts active. Whatever switches
    // one on must switch the other off, or they overlap.
    return kit::Dialog("Magic Streak", btnClose,
                       Group(std::move(ranking).Bind(groupRanking), std::move(finish).Inactive().Bind(groupFinish))
                           .Size(kit::kContentWidth, 1240));
}

// The clock is attached to the button's own node, so btnMagicStreak, timeLabelText and timeLabel
// are all bound from one icon.
Layout MagicStreakHomeIcon::Build() {
    // The label under the picture counts the streak down.
    return Group(kit::EventIcon("icons/flame", "24h")
                     .Named("MagicStreak")
                     .Bind(btnMagicStreak)
                     .Bind(timeLabelText)
                     .With<TimeMagicStreak>()
                     .Bind(timeLabel),
                 Group(kit::Badge("0", Hue::Violet, 60).Bind(txtTrophies)).Size(150, 150).At(0, 20), FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
