#pragma once

#include "leaderboards/tier_board/PopupFakeLeaderboard.h"

namespace Kavri::FakeLeaderboard {

/// What a won level earned on the tier board: the trophies, the place and tier, or a promotion in which the player's
/// row climbs past its neighbours.
class PopupFakeLeaderboardEndgame : public ScreenBehaviour {
public:
    Layout Build();

    void HideAllPanel();
    void ShowWinTrophy(int trophyEarn);
    void ShowRank(bool isPromote);
    void ShowRankup(bool isPromote, bool isRankUp);

    Ref<Node> m_panelWinTrophy;
    Ref<Node> m_panelRank;
    Ref<Node> m_panelRankup;
    Ref<Text> m_txtWintrophy;
    Ref<Text> m_txtWintrophy2;
    Ref<Text> m_myRank;
    Ref<Text> m_myRankPromote;
    Ref<Image> m_imgRank;
    Ref<Text> m_myRankOnRankup;
    Ref<Image> m_imgRankOnRankup;
    std::vector<Ref<FakeLeaderboardCellView>> m_otherUserRankCellViews;
    Ref<FakeLeaderboardCellView> m_myRankCellView;
    Ref<Node> m_transMyRankParent;
    Ref<Node> m_transNewRankParent;
    Ref<Node> m_transMyRankAllView;
    Ref<ScrollView> m_scrollNewRank;

private:
    Routine Promote(bool isPromote);
};

/// The trophies that a won level earns on a simulated board: none below level 3 or in the daily challenge, 2 on the
/// levels that teach, else 3 blind, 2 on a bonus level and 1 on a normal one.
int TrophiesForLevel(int level, bool isBonusLevel, bool isBlindMode, bool isInDailyMode);

/// Whether the trophy panel gives way to the climb of the rank-up panel, for a place that changed within a tier.
bool IsClimbShownAt(int level);

}  // namespace Kavri::FakeLeaderboard
