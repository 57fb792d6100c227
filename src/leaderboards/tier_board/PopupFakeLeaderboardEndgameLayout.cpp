#include "leaderboards/tier_board/PopupFakeLeaderboardEndgame.h"
#include "ui/kit/Kit.h"

namespace Kavri::FakeLeaderboard {

namespace {

using kit::Hue;

constexpr float kWidth = 760;
constexpr int kOtherRows = 10;

}  // namespace

Layout PopupFakeLeaderboardEndgame::Build() {
    Layout trophy =
        Column({.spacing = 10}, kit::Icon("icons/trophy", 200), kit::Heading({}, 72, Hue::Amber).Bind(m_txtWintrophy),
               kit::Caption({}, 56).Bind(m_txtWintrophy2))
            .Named("WinTrophy")
            .Inactive()
            .Bind(m_panelWinTrophy);
    Layout rank =
        Column({.spacing = 14}, kit::Icon({}, 200).Bind(m_imgRank), kit::Heading({}, 64, Hue::Violet).Bind(m_myRank),
               Group(kit::Capsule(kit::Caption({}, 56).Bind(m_myRankPromote))).Size(500, 100).Inactive())
            .Named("Rank")
            .Inactive()
            .Bind(m_panelRank);
    std::vector<Layout> rows;
    for (int i = 0; i < kOtherRows; ++i) rows.push_back(Make<FakeLeaderboardCellView>().Bind(m_otherUserRankCellViews));
    Layout list = Scrolling(Axis::Vertical, Column({.spacing = 4}, std::move(rows)).Bind(m_transNewRankParent))
                      .Size(kWidth, 460)
                      .Bind(m_scrollNewRank);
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
