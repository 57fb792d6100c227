// The simulated tier board in the running game: its trophy per win, and what survives a restart and a kill.
#include <optional>

#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/state/ConfigFile.h"
#include "leaderboards/LeaderboardScenario.h"
#include "leaderboards/tier_board/FakeLeaderboardController.h"
#include "leaderboards/tier_board/PopupFakeLeaderboard.h"
#include "ui/kit/Widgets.h"

namespace {

using namespace Kavri;
using namespace Kavri::FakeLeaderboard;

// Starts straight on level 20, without the league's popup. Trophies are read from the player's
// data, while Board gives the live controller with the lists of bots.
class TierBoard : public Scenario {
protected:
    static constexpr int kLevel = 20;

    int Trophies() { return Player()["userDataLeaderboard"]["trophy"].AsInt(); }
    Ref<FakeLeaderboardController> Board() { return Controllers::Get<FakeLeaderboardController>(); }
};

TEST_F(TierBoard, AWinPastTheUnlockEarnsATrophyThatAKillDoesNotTakeBack) {
    StartOnLevel(kLevel);
    const int before = Trophies();
    // Going to the background before the win leaves a stored board with the old count. If the load
    // after the kill preferred that row to the player's newer one, the count would fall back to
    // `before`.
    Do("background");
    Do("foreground");
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    Wait(0.5);
    EXPECT_EQ(Trophies(), before + 1);
    EXPECT_EQ(Player()["userDataLeaderboard"]["trophyWeekly"].AsInt(), before + 1);

    // The board itself was last stored at the pause, with the row as it stood then.
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Trophies(), before + 1);
}

// The fixed rows start at 105 for the week and 1520 for the world, with the lowest in front. The
// bots are held below those, so they cannot push a fixed row off the podium.
TEST_F(TierBoard, TheShippedBoardKeepsItsBotsBelowTheFixedOnesAndGrowsThoseOnceADay) {
    StartOnLevel(kLevel);
    const auto& board = *Board()->leaderDataSave;
    for (const BoardRow& bot : *board.otherPlayersWeekly) EXPECT_LT(bot->trophy, 105) << bot->name;
    for (const BoardRow& bot : *board.otherPlayersWorld) EXPECT_LT(bot->trophy, 1520) << bot->name;
    EXPECT_EQ(board.top3World->front()->trophy, 1520);

    // The pause comes before the kill so that the board is stored and there is something to grow
    // from.
    Do("background");
    KillAndRestart(base::TimeSpan::FromDays(2));
    WaitUntilSaveLoaded();
    // Fetched anew from the controller of the restarted game; the reference taken above belongs to
    // the run that was killed.
    const auto& grown = *Board()->leaderDataSave;
    // One growth adds 10 to 12 to the 1520. Growing once for each of the two days would give at
    // least 1540.
    EXPECT_GE(grown.top3World->front()->trophy, 1530);
    EXPECT_LE(grown.top3World->front()->trophy, 1532) << "once, however many days passed";
}

}  // namespace

namespace {

using namespace Kavri;
using namespace Kavri::FakeLeaderboard;

// Reaches the tier board as a player does, through the league's popup and its button, unlike the
// card tests below, which ask the driver to show it.
class TierBoardPopup : public LeaderboardScenario {
protected:
    // The tiers button may not take taps yet when the popup appears, so the wait is for CanTap and
    // not just for the popup. It works from home or with the league already open.
    void OpenTiers() {
        if (!Shows("PopupLeaderboardV2")) Tap("BottomBar/Tab2");
        WaitUntil([this] { return CanTap("PopupLeaderboardV2/Board/Tiers"); });
        Wait(1);
        Tap("PopupLeaderboardV2/Board/Tiers");
        WaitUntil([this] { return Shows("PopupFakeLeaderboard"); });
        Wait(1);
    }

    void CloseReveal() {
        TapWhenReady("PopupRewardItem/Continue");
        WaitUntil([this] { return !Shows("PopupRewardItem"); });
        Wait(0.5);
    }
};

TEST_F(TierBoardPopup, SecondPlaceOfTheWeekPaysItsGoldOnce) {
    GoHome(40);
    // Set on the live row before the board opens, since the opening is what pays. 160 makes the
    // player second of the week, worth 200 gold.
    FakeLeaderboardDataSave::userDataLeaderboard()->trophyWeekly = 160;
    const int gold = Gold();
    OpenTiers();
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(Gold(), gold + 200) << "place 2, paid as the reveal opens";
    CloseReveal();
    Tap("PopupFakeLeaderboard/Close");
    Wait(1);

    OpenTiers();
    EXPECT_FALSE(Shows("PopupRewardItem"));
    EXPECT_EQ(Gold(), gold + 200);
    // One entry after two openings: the place was recorded the first time and not rewarded again.
    EXPECT_EQ(Player()["listTopRewarded"].AsArray().size(), 1U);
}

// The country board keeps one row for each country. With all the bots in country 2 and the player
// in 0, that leaves two rows for three podium cells, and the third must be hidden.
TEST_F(TierBoardPopup, ACountryPodiumOfTwoShowsTwoAndARenameOfSpacesChangesNothing) {
    GoHome(40);
    const Ref<FakeLeaderboardController> board = Controllers::Get<FakeLeaderboardController>();
    // Every bot of one country, and the player of another.
    for (auto* list : {&board->leaderDataSave->otherPlayersWorld, &board->leaderDataSave->top3World}) {
        for (const BoardRow& bot : **list) bot->nationalID = 2;
    }
    FakeLeaderboardDataSave::userDataLeaderboard()->nationalID = 0;
    OpenTiers();
    Tap("PopupFakeLeaderboard/TabLeaderboard/Country");
    Wait(0.5);
    const auto cells = Screen<PopupFakeLeaderboard>()->m_panelAllUser->m_cellTop3;
    int shown = 0;
    // A bool adds as 0 or 1, so this counts the active cells.
    for (const auto& cell : cells) shown += cell->GetNode().IsActiveSelf();
    EXPECT_EQ(shown, 2);

    const std::string name = FakeLeaderboardDataSave::userDataLeaderboard()->name;
    // A name of nothing but spaces is refused, yet a real name is stored as typed, with its outer
    // spaces, as the next rename shows.
    board->UpdateUsername("   ");
    EXPECT_EQ(FakeLeaderboardDataSave::userDataLeaderboard()->name, name);
    board->UpdateUsername(" Ann ");
    EXPECT_EQ(FakeLeaderboardDataSave::userDataLeaderboard()->name, " Ann ");
}

/// A card over the board, by the driver's name for it (and the board's button that shows it) and the button that puts
/// it away.
struct Card {
    const char* shown;
    const char* own;
};

// Each test of this fixture runs once per card. The board is shown by the driver, so no league
// popup or reward reveal lies in between.
class TierBoardCards : public Scenario, public testing::WithParamInterface<Card> {};

TEST_P(TierBoardCards, ACardOverTheBoardLeavesOnlyItsOwnButtonsAndTheCloseToTap) {
    Start();
    Do(std::string("show PopupFakeLeaderboard.") + GetParam().shown);
    EXPECT_TRUE(CanTap(GetParam().own));
    EXPECT_TRUE(CanTap("Close"));
    for (const char* covered : {"MyRank", "Rename", "Tier", "TabLeaderboard/World"})
        EXPECT_FALSE(CanTap(covered)) << covered << " takes taps under the " << GetParam().shown << " card";
}

/// Opacity of the shade under the board's cards, or none while it draws nothing.
std::optional<float> ShadeShown() {
    // The search takes in inactive nodes, because the shade may be switched off while no card
    // shows.
    const Ref<kit::CardShade> shade =
        Screen<PopupFakeLeaderboard>()->GetNode().GetInChildren<kit::CardShade>(Search::IncludeInactive);
    const Ref<Graphic> picture = shade->GetNode().Get<Graphic>();
    // An inactive node or a disabled picture both mean that nothing is drawn. That gives nullopt,
    // which the tests can tell from a shade that is drawn with an opacity of 0.
    if (!shade->GetNode().IsActiveInTree() || !picture->IsEnabled()) return std::nullopt;
    return shade->GetNode().alpha;
}

// Follows the opacity through none, below a half, exactly 1, above a half and none again. The
// readings right after a tap catch a shade that jumps to its end, and those after kFadeSeconds
// catch one that never gets there.
TEST_P(TierBoardCards, TheShadeFadesInAsItsCardShowsAndOutAsItHides) {
    Start();
    Do("show PopupFakeLeaderboard");
    Wait(1);
    EXPECT_EQ(ShadeShown(), std::nullopt);
    Tap(GetParam().shown);
    ASSERT_TRUE(ShadeShown());
    EXPECT_LT(*ShadeShown(), 0.5f) << "the shade is all there the frame its card is asked for";
    Wait(kit::CardShade::kFadeSeconds);
    EXPECT_EQ(ShadeShown(), 1.0f);

    Tap(GetParam().own);
    ASSERT_TRUE(ShadeShown()) << "the shade went with its card in one frame";
    EXPECT_GT(*ShadeShown(), 0.5f);
    // The board must answer as soon as the card is put away, not when the fade ends.
    EXPECT_TRUE(CanTap(GetParam().shown)) << "the fading shade still takes the board's taps";
    Wait(kit::CardShade::kFadeSeconds);
    EXPECT_EQ(ShadeShown(), std::nullopt);
}

/// The card over the board that shows or is going, beside its shade.
Ref<Node> CardOverTheBoard() {
    const Ref<kit::CardShade> shade =
        Screen<PopupFakeLeaderboard>()->GetNode().GetInChildren<kit::CardShade>(Search::IncludeInactive);
    Node& group = *shade->GetNode().Parent();
    // Cards come after the shade among the children of its parent, so the search starts one past
    // it. A card that is fading out is still active and is found too; with none active the result
    // is an empty Ref.
    for (int i = shade->GetNode().SiblingIndex() + 1; i < group.ChildCount(); ++i)
        if (group.Child(i).IsActiveSelf()) return group.Child(i);
    return {};
}

TEST_P(TierBoardCards, TheCardPopsInAndShrinksAndFadesAwayWithItsButtonsDeadAsItGoes) {
    Start();
    Do("show PopupFakeLeaderboard");
    Wait(1);
    Tap(GetParam().shown);
    // Kept for the whole test, since once the card is inactive the search would no longer find it.
    const Ref<Node> card = CardOverTheBoard();
    ASSERT_TRUE(card);
    EXPECT_LT(card->Scale().x, 0.5f) << "the card is all there the frame it is asked for";
    Wait(0.5);
    EXPECT_EQ(card->Scale().x, 1.0f);

    Tap(GetParam().own);
    EXPECT_FALSE(CanTap(GetParam().own)) << "the going card's button answers a second tap";
    // Short enough to land in the middle of the hiding, where opacity and scale must both be
    // between their ends.
    Wait(0.05);
    ASSERT_TRUE(card->IsActiveInTree()) << "the card went in one frame";
    EXPECT_GT(card->alpha, 0.0f);
    EXPECT_LT(card->alpha, 1.0f);
    EXPECT_LT(card->Scale().x, 1.0f);
    Wait(0.5);
    EXPECT_FALSE(card->IsActiveSelf());

    // Asked for again as it goes, it comes back whole.
    Tap(GetParam().shown);
    Wait(0.5);
    // No wait between the two taps, so the second one falls into the hiding. If that hiding ran
    // on, the card would end up inactive, faint or small after the half second.
    Tap(GetParam().own);
    Tap(GetParam().shown);
    Wait(0.5);
    EXPECT_TRUE(card->IsActiveSelf());
    EXPECT_EQ(card->alpha, 1.0f);
    EXPECT_EQ(card->Scale().x, 1.0f);
    EXPECT_TRUE(CanTap(GetParam().own));
}

INSTANTIATE_TEST_SUITE_P(Cards, TierBoardCards,
                         testing::Values(Card{"MyRank", "InfoClose"}, Card{"Rename", "NameCancel"}),
                         [](const auto& info) { return std::string(info.param.shown); });

}  // namespace
