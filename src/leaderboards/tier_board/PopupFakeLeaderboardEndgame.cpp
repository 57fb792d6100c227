/*
 * Works out what a won level earns, pays it into the save and shows the result on one of three
 * panels that replace each other. ShowLeaderBoardPanelEndGame reads tier and place on both sides
 * of AddTrophy and lets the difference pick the panel. The climb runs over several frames in the
 * routine Promote and ends in ShowRank. It moves the player's row between parents, so ShowRankup
 * has to put the row back before each run.
 */
#include "leaderboards/tier_board/PopupFakeLeaderboardEndgame.h"

#include "base/Log.h"
#include "core/record/PlayerSecret.h"
#include "engine/motion/Tween.h"
#include "ui/kit/Kit.h"

namespace Kavri::FakeLeaderboard {
namespace {

/// The levels that teach a rule earn 2 whatever they are.
constexpr int kTeachingLevels[] = {3, 4, 6, 7};
constexpr int kFirstEarningLevel = 3;
constexpr int kClimbLevels[] = {7, 11, 17};
constexpr int kClimbEvery = 5;
constexpr int kClimbFrom = 17;

/// The rows above and below the player's place that the climb shows, the player's own left out.
constexpr int kRowsAbove = 2;

}  // namespace

// The order of the tests decides: level 7 played blind earns 2 as a teaching level, while level 20
// played blind earns 3 even if it is a bonus level.
int TrophiesForLevel(int level, bool isBonusLevel, bool isBlindMode, bool isInDailyMode) {
    if (level < kFirstEarningLevel || isInDailyMode) return 0;
    if (std::ranges::find(kTeachingLevels, level) != std::end(kTeachingLevels)) return 2;
    if (isBlindMode) return 3;
    return isBonusLevel ? 2 : 1;
}

// True for 7, 11, 17 and then 22, 27 and so on. The lower bound is needed because (12 - 17) % 5 is
// also 0, so level 12 would pass without it.
bool IsClimbShownAt(int level) {
    return std::ranges::find(kClimbLevels, level) != std::end(kClimbLevels) ||
           (level > kClimbFrom - 1 && (level - kClimbFrom) % kClimbEvery == 0);
}

void PopupFakeLeaderboardEndgame::HideAllPanel() {
    m_panelWinTrophy->SetActive(false);
    m_panelRank->SetActive(false);
    m_panelRankup->SetActive(false);
}

void PopupFakeLeaderboardEndgame::ShowWinTrophy(int trophyEarn) {
    HideAllPanel();
    m_txtWintrophy->SetText(fmt::format("You get x{}", trophyEarn));
    m_txtWintrophy2->SetText(trophyEarn == 1 ? "Trophy!" : "Trophies!");
    m_panelWinTrophy->SetActive(true);
    kit::PopIn(m_panelWinTrophy);
}

void PopupFakeLeaderboardEndgame::ShowRank(bool isPromote) {
    HideAllPanel();
    m_panelRank->SetActive(true);
    const Ref<FakeLeaderboardController> board = TierBoard();
    if (!board) return;
    const LeaderboardRankData tier = board->UserRank();
    const std::string name = base::EnumName(tier.rankName);
    m_myRank->SetText(fmt::format("#{} {}", board->leaderDataSave->IndexOfPlayerWeekly(), name));
    m_myRankPromote->SetText(name);
    m_myRank->GetNode().SetActive(!isPromote);
    // The node to switch is two parents above the text, which ties this line to the nesting in
    // Build: caption, capsule, then the group that starts inactive.
    m_myRankPromote->GetNode().Parent()->Parent()->SetActive(isPromote);
    m_imgRank->sprite = tier.rankView;
    kit::PopIn(m_panelRank);
}

void PopupFakeLeaderboardEndgame::ShowRankup(bool isPromote, bool isRankUp) {
    HideAllPanel();
    const Ref<FakeLeaderboardController> board = TierBoard();
    if (!board) return;
    const FakeLeaderboardDataSave& save = *board->leaderDataSave;
    const int place = save.IndexOfPlayerWeekly();
    // Two rows above the player's place, then eight below it.
    std::vector<int> places;
    // With ten cells, place 10 gives 8 and 9, then 11 to 18. The player's own place is skipped
    // because m_myRankCellView shows it.
    for (int p = place - kRowsAbove; p < place; ++p) places.push_back(p);
    for (int p = place + 1; std::ssize(places) < std::ssize(m_otherUserRankCellViews); ++p) places.push_back(p);
    for (size_t i = 0; i < m_otherUserRankCellViews.size(); ++i) {
        m_otherUserRankCellViews[i]->LoadData(save.playerByIndexWeekly(places[i]), TypeRank::Weekly, true, false);
    }
    m_panelRankup->SetActive(true);
    m_transMyRankAllView->SetActive(true);
    // An earlier Promote leaves the row inside the list, so it returns to its own holder, at the
    // holder's origin.
    m_myRankCellView->GetNode().SetParent(*m_transMyRankParent, Placement::KeepLocal);
    m_myRankCellView->GetNode().SetLocalPosition(Vec3(0));
    board->UpdateMyUserCellView(*m_myRankCellView);
    const LeaderboardRankData tier = board->UserRank();
    m_myRankOnRankup->SetText(base::EnumName(tier.rankName));
    m_imgRankOnRankup->sprite = tier.rankView;
    if (isRankUp) {
        StartRoutine(Promote(isPromote));
    } else {
        ShowRank(isPromote);
    }
}

Routine PopupFakeLeaderboardEndgame::Promote(bool isPromote) {
    co_await EndOfFrame();
    m_scrollNewRank->SetNormalizedPosition(0);
    // The row must leave its holder before m_transMyRankAllView is hidden below, or it would
    // vanish with it.
    m_myRankCellView->GetNode().SetParent(*m_panelRankup);
    co_await Seconds(1);
    m_transMyRankAllView->SetActive(false);
    Node& row = m_myRankCellView->GetNode();
    const Vec3 scale = row.Scale();
    co_await m_scrollNewRank->ScrollTo(0, 0.5f);
    co_await Seconds(0.5);
    row.SetScale(scale * 1.1f);
    // The first neighbour below the player. Its position is read after the scroll has been
    // awaited, since the row lands there.
    const Ref<FakeLeaderboardCellView> third = m_otherUserRankCellViews.at(kRowsAbove);
    Tween(row).MoveTo(third->GetNode().Position(), 0.5f).Ease(Ease::OutBack);
    // Outlasts the 0.5 of the move, so the row changes parent only after the tween's time is over.
    // Sibling index 2 then puts it behind the two rows above.
    co_await Seconds(0.6);
    row.SetScale(scale);
    row.SetParent(*m_transNewRankParent);
    row.SetSiblingIndex(kRowsAbove);
    co_await Seconds(3);
    m_panelRankup->SetActive(false);
    ShowRank(isPromote);
}

// ---- The board's end-of-level step

int FakeLeaderboardController::AddTrophy(bool isBonusLevel, bool isBlindMode, bool isInDailyMode) {
    const int level = PlayerData().level;
    base::LogInfo("{} is bonus {} blind Mode {}_daily mode:{}", level, isBonusLevel, isBlindMode, isInDailyMode);
    const int earned = TrophiesForLevel(level, isBonusLevel, isBlindMode, isInDailyMode);
    if (earned > 0) FakeLeaderboardDataSave::userDataLeaderboard()->trophy += earned;
    return earned;
}

void FakeLeaderboardController::ShowLeaderBoardPanelEndGame(PopupFakeLeaderboardEndgame& panel, bool isBonusLevel,
                                                            bool isBlindMode, bool isDailyMode) {
    const FakeLeaderboardRankType tierBefore = UserRank().rankName;
    const int placeBefore = leaderDataSave->IndexOfPlayerWeekly();
    const int earned = AddTrophy(isBonusLevel, isBlindMode, isDailyMode);
    const FakeLeaderboardRankType tierAfter = UserRank().rankName;
    const int placeAfter = leaderDataSave->IndexOfPlayerWeekly();
    if (earned == 0) {
        panel.GetNode().SetActive(false);
        return;
    }
    // Within a tier, the climb needs a changed place and a level that IsClimbShownAt accepts:
    // moving from place 40 to 35 climbs at level 22 but shows only the trophies at level 23. A new
    // tier skips the level test, and Unrank never counts as a promotion.
    if (tierAfter == tierBefore || tierAfter == FakeLeaderboardRankType::Unrank) {
        const bool isStill = placeAfter == placeBefore || tierAfter == FakeLeaderboardRankType::Unrank ||
                             !IsClimbShownAt(PlayerData().level);
        if (isStill) {
            panel.ShowWinTrophy(earned);
        } else {
            panel.ShowRankup(false, true);
        }
    } else {
        panel.ShowRankup(true, true);
    }
}

}  // namespace Kavri::FakeLeaderboard
