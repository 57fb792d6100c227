/*
 * Lays out the three end-of-level panels on top of each other in one frame and binds their nodes
 * to the members that the Show methods fill. All three start inactive, so nothing appears until
 * one of those methods switches its panel on.
 */
#include "leaderboards/tier_board/PopupFakeLeaderboardEndgame.h"
#include "ui/kit/Kit.h"

namespace Kavri::FakeLeaderboard {

namespace {

using kit::Hue;

constexpr float kWidth = 760;
// ShowRankup fills every one of these cells: two places above the player and, with ten rows, eight
// below.
constexpr int kOtherRows = 10;
constexpr float kMedallionSize = 300;
constexpr Vec2 kMedallionRoom{520, 400};

Layout Medallion(Layout picture) {
    return Group(kit::Rays(kMedallionRoom.x), std::move(picture)).Size(kMedallionRoom);
}

}  // namespace

// The trophy and the rank stand alone in the sheet that the rank-up's list fills, so they are drawn large, in rays.
Layout PopupFakeLeaderboardEndgame::Build() {
    Layout trophy =
        Column({.spacing = 10}, Medallion(kit::Icon("icons/trophy", kMedallionSize)),
               kit::Heading({}, 84, Hue::Amber).Bind(m_txtWintrophy), kit::Caption({}, 60).Bind(m_txtWintrophy2))
            .Named("WinTrophy")
            .Inactive()
            .Bind(m_panelWinTrophy);
    Layout rank = Column({.spacing = 14}, Medallion(kit::Icon({}, kMedallionSize).Bind(m_imgRank)),
                         kit::Heading({}, 72, Hue::Violet).Bind(m_myRank),
                         Group(kit::Capsule(kit::Caption({}, 56).Bind(m_myRankPromote))).Size(500, 100).Inactive())
                      .Named("Rank")
                      .Inactive()
                      .Bind(m_panelRank);
    std::vector<Layout> rows;
    // The cells are bound in the order of the rows, so an index in m_otherUserRankCellViews is
    // also a position in the list. Promote counts on this for its target.
    for (int i = 0; i < kOtherRows; ++i) rows.push_back(Make<FakeLeaderboardCellView>().Bind(m_otherUserRankCellViews));
    // The column inside the scroll view is the parent that takes the player's row at the end of
    // the climb, not the scroll view itself.
    Layout list = Scrolling(Axis::Vertical, Column({.spacing = 4}, std::move(rows)).Bind(m_transNewRankParent))
                      .Size(kWidth, 460)
                      .Bind(m_scrollNewRank);
    // The player's row sits in two groups: the inner one is the parent it returns to, the outer
    // one is what Promote hides once the row has left.
    Layout rankup = Column({.spacing = 12},
                           Row({.spacing = 16}, kit::Icon({}, 110).Bind(m_imgRankOnRankup),
                               kit::Heading({}, 60, Hue::Violet).Bind(m_myRankOnRankup)),
                           std::move(list),
                           Group(Group(Make<FakeLeaderboardCellView>().Bind(m_myRankCellView))
                                     .Size(kWidth, 120)
                                     .Bind(m_transMyRankParent))
                               .Size(kWidth, 130)
                               .Bind(m_transMyRankAllView))
                        .Named("Rankup")
                        .Inactive()
                        .Bind(m_panelRankup);
    return kit::Frame("Tier Board", Group(std::move(trophy), std::move(rank), std::move(rankup)).Size(kWidth, 760),
                      {.width = 900, .ribbon = Hue::Violet});
}

}  // namespace Kavri::FakeLeaderboard
