// The magic streak in the running game: a run of wins by the multiplier, a loss, the streak's end, and what a restart
// keeps of it.
#include "core/feature/Features.h"
#include "core/framework/Controllers.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/magic_streak/FakeMagicStreakController.h"
#include "leaderboards/magic_streak/MagicStreakFeature.h"
#include "leaderboards/magic_streak/MagicStreakRules.h"
#include "leaderboards/magic_streak/PopupMagicStreak.h"
#include "play/screens/PopupGiveUp.h"
#include "play/screens/ScreenLevelWin.h"
#include "support/Scenario.h"
#include "ui/popups/MultiplierBar.h"
#include "ui/popups/PopupConfirmQuit.h"

namespace {

using namespace Kavri;

static_assert(MagicStreak::TrophiesOfStep(0) == 1 && MagicStreak::TrophiesOfStep(4) == 100);
static_assert(MagicStreak::ShownMultiplier(2) == 5 && MagicStreak::ShownMultiplier(0) == 1);

class MagicStreakScenario : public Scenario {
protected:
    static constexpr int kLevel = 20;

    SimulatedBoardRecord& Streak() { return PlayerPart<SimulatedBoardRecord>(); }
    int Trophies() { return Player()["userDataMagicStreak"]["trophy"].AsInt(); }
    int Step() { return Player()["coefficientsMagicStreak"].AsInt(); }
    void Win() { MagicStreakFeature::AddRankMagicStreak(false); }
    void Lose() { MagicStreakFeature::AddRankMagicStreak(true); }
    void Home() {
        StartAndGoHome(kLevel);
        WaitUntil([this] { return CanTap("MagicStreak"); }, 60);
        Wait(3);
    }
};

TEST_F(MagicStreakScenario, ARunOfWinsPaysByTheMultiplierAndALossResetsItButKeepsTheTrophies) {
    Home();
    ASSERT_NE(Streak().tickTimeEndMagicStreak, 0) << "the home icon starts the first streak";
    const int start = Trophies();
    for (int i = 0; i < 5; ++i) Win();
    EXPECT_EQ(Trophies(), start + 141);
    EXPECT_EQ(Step(), 5);
    Win();
    EXPECT_EQ(Trophies(), start + 241);
    EXPECT_EQ(Player()["streakCupWins"].AsInt(), start + 241);

    Lose();
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Trophies(), start + 241);

    // The board is drawn anew at every start; the player's row and step stay in the player's record.
    Win();
    Do("quit");
    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Trophies(), start + 242);
    EXPECT_EQ(Step(), 1);
    const auto& podium = *Controllers::Get<FakeMagicStreakController>()->leaderDataSave.top3MagicStreak;
    EXPECT_EQ(podium.front()->trophy, 620);
    EXPECT_EQ(podium.back()->trophy, 1120);
    for (const auto& bot : *Controllers::Get<FakeMagicStreakController>()->leaderDataSave.otherPlayersMagicStreak) {
        EXPECT_LT(bot->trophy, 620);
    }

    // Over, the streak takes no more trophies and the step stands.
    Do("clock +90000");
    Win();
    EXPECT_EQ(Trophies(), start + 242);
    EXPECT_EQ(Step(), 1);
}

TEST_F(MagicStreakScenario, AWonLevelEarnsItsTrophyAndTheNextStreakPaysThePlaceReached) {
    Home();
    const int start = Trophies();
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    // The streak's trophies come with the win screen's reward.
    TapWhenReady("ScreenLevelWin/Skip");
    EXPECT_EQ(Trophies(), start + 1);
    EXPECT_EQ(Step(), 1);

    // The day after the streak ends, home opens its popup; its button pays the place and starts the next.
    Do("clock +100000");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main"; }, 60);
    const int gold = Gold();
    Streak().userDataMagicStreak->trophy = 700;
    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return CanTap("PopupMagicStreak/Continue"); }, 60);
    Wait(1);
    Tap("PopupMagicStreak/Continue");
    EXPECT_EQ(Gold(), gold + 200) << "place 3 of the shipped board pays 200";
    EXPECT_EQ(Trophies(), 0);
    EXPECT_FALSE(Streak().isFinishStreak());
    // The gold shows over the popup, which has turned to the streak just begun, and closes as a running one does.
    EXPECT_TRUE(Shows("PopupRewardItem"));
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return CanTap("PopupMagicStreak/Close"); });
    EXPECT_FALSE(CanTap("PopupMagicStreak/Continue"));
    Tap("PopupMagicStreak/Close");
    WaitUntil([this] { return !Shows("PopupMagicStreak"); });
    // Its home button counts the new streak down at once.
    const auto icons = FindAll<MagicStreakHomeIcon>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_NE(icons.front()->timeLabelText->GetText(), "Finished");
    EXPECT_EQ(icons.front()->txtTrophies->GetText(), "0");
}

TEST_F(MagicStreakScenario, TheWinScreenBooksTheWinAsItsRewardsShowAndShowsNoBlock) {
    Home();
    Streak().coefficientsMagicStreak = 2;
    const int start = Trophies();
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    TapWhenReady("ScreenLevelWin/Skip");
    const auto shown = [] {
        return std::ranges::count_if(FindAll<MagicStreakEndGame>(),
                                     [](const auto& block) { return block->GetNode().IsActiveInTree(); });
    };
    EXPECT_EQ(Trophies(), start + 10);
    EXPECT_EQ(Streak().coefficientsMagicStreak, 3);
    EXPECT_EQ(shown(), 0);

    // Over, the streak books nothing.
    Do("clock +90000");
    Screen<ScreenLevelWin>()->Show();
    Screen<ScreenLevelWin>()->OnShowReward();
    Wait(1);
    EXPECT_EQ(Trophies(), start + 10);
}

TEST_F(MagicStreakScenario, ThePopupListsTheBoardBestFirstAndOpensTwoRowsAboveThePlayer) {
    Home();
    Streak().userDataMagicStreak->trophy = 141;
    const Ref<PopupMagicStreak> popup = Screen<PopupMagicStreak>();
    popup->Show();
    Wait(1);
    const auto& rows = popup->Datas();
    const auto mine = std::ranges::find_if(rows, [](const auto& row) { return row && row->isMe; });
    ASSERT_NE(mine, rows.end());
    const int count = static_cast<int>(rows.size());
    const int listRow = count - 1 - static_cast<int>(mine - rows.begin());
    ASSERT_GE(listRow, 2) << "the board has two rows above the player here";
    EXPECT_EQ(popup->listView->FirstVisibleIndex(), listRow - 2);
    const Ref<Node> cell = popup->listView->CellAt(listRow);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Get<LineMagicStreak>()->m_txtName->GetText(), Streak().userDataMagicStreak->name);
    // Best first: the row above the player's has more trophies.
    const Ref<Node> above = popup->listView->CellAt(listRow - 1);
    ASSERT_TRUE(above);
    EXPECT_GE(std::stoi(above->Get<LineMagicStreak>()->m_txtScore->GetText()), 141);
}

TEST_F(MagicStreakScenario, AMultiplierAtStakeDrainsOnTheQuitAndGiveUpWarnings) {
    Home();
    Streak().coefficientsMagicStreak = 3;
    EnterLevel();
    const auto caption = [] {
        const auto bars = FindAll<MultiplierBar>();
        return bars.size() == 1 ? bars.front()->txtMultiplier->GetText() : std::string("none");
    };

    // Without lives the multiplier is the first page, and one press quits.
    Pool::Get<Game>().isHaveLive = false;
    bool isLeft = false;
    Screen<PopupConfirmQuit>()->Show([&isLeft] { isLeft = true; });
    Wait(1.4);
    EXPECT_EQ(caption(), "x1") << "drained";
    Tap("PopupConfirmQuit/Quit");
    EXPECT_TRUE(isLeft);
    Pool::Get<Game>().isHaveLive = true;

    // The life first, then the multiplier, which stands at what the last win paid and drains to nothing, over and over.
    bool isQuit = false;
    Screen<PopupConfirmQuit>()->Show([&isQuit] { isQuit = true; });
    Wait(1);
    EXPECT_TRUE(ShowsText("You will lose 1 life!"));
    EXPECT_EQ(caption(), "none");
    Tap("PopupConfirmQuit/Quit");
    EXPECT_FALSE(isQuit);
    EXPECT_TRUE(ShowsText("You will lose your streak!"));
    Wait(0.5);
    EXPECT_EQ(caption(), "x10");
    Wait(0.9);
    EXPECT_EQ(caption(), "x1");
    Wait(0.7);
    EXPECT_EQ(caption(), "x10") << "and again";
    Tap("PopupConfirmQuit/Quit");
    EXPECT_TRUE(isQuit);
    Wait(0.5);  // the question fades out
    EXPECT_EQ(caption(), "none");

    // The give-up warning shows it at once; its cross turns it into the plain warning.
    Screen<PopupGiveUp>()->ShowWithType(PopupGiveUp::TypePopup::LoseLife);
    Wait(1);
    EXPECT_TRUE(ShowsText("You will lose your streak!"));
    EXPECT_NE(caption(), "none");
    Tap("PopupGiveUp/Close");
    EXPECT_TRUE(ShowsText("You will lose 1 life!"));
    EXPECT_EQ(caption(), "none");

    // The failed level's page books the loss at once, and its block shows the multiplier falling to its first step.
    Tap("PopupGiveUp/Close");
    EXPECT_EQ(Step(), 0);
    const auto blocks = FindAll<MagicStreakEndGame>();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->coefficientsBar->txtCoefficients->GetText(), "x10");
    Wait(4);
    EXPECT_EQ(blocks.front()->coefficientsBar->txtCoefficients->GetText(), "x1");

    // The first step puts nothing at stake.
    Streak().coefficientsMagicStreak = 1;
    EXPECT_FALSE(MultiplierInLevel());
}

TEST_F(MagicStreakScenario, TheWinThatReachesItsLevelIntroducesItAtHome) {
    StartOnLevel(kLevel);
    // Its level is the next one here, for a level that plays without an introduction.
    const_cast<FakeLeaderboard::FakeLeaderboardDataConfig&>(FakeMagicStreakController::Config()).levelUnlockFeature =
        kLevel + 1;
    Streak().tickTimeEndMagicStreak = 0;
    EnterLevel();
    TapSolversMoves();
    WaitUntil([this] { return Shows("ScreenLevelWin"); });
    TapWhenReady("ScreenLevelWin/Skip");
    TapWhenReady("ScreenLevelWin/Next");
    WaitUntil([this] { return Scene() == "Main" && Shows("PopupMagicStreak") && Shows("Tutorial"); }, 60);
    EXPECT_FALSE(Streak().isFinishStreak()) << "its first streak runs";
}

}  // namespace
