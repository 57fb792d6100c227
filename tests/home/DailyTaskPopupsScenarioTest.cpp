// The daily tasks' popups as a player meets them: the win that unlocks them goes home and opens the weekly missions,
// claims pay once however fast the taps come, and the daily version's chest pays once, before its reveal.
#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/state/Game.h"
#include "engine/render/Image.h"
#include "home/daily_task/DailyTaskController.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/PopupDailyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "support/Scenario.h"

namespace {

using Kavri::DailyTaskController;
using Kavri::DailyTaskSaveData;
using Kavri::DailyTaskV1SaveData;
using Kavri::Pool;
using Kavri::SaveTaskData;
using Kavri::TypeTask;

// The weekly and daily tasks open at this level. The tests start one level below and win, or start
// well above it.
constexpr int kUnlockLevel = 23;

// Drives the running game by taps and waits, and reads the pool's records directly to see what was
// booked. Texts and buttons come from the driver's view of the screen.
class DailyTaskPopups : public Scenario {
protected:
    // Asks the pool on each call, so a test that restarts the game reads the record loaded
    // afterwards and not a reference kept from before.
    static DailyTaskV1SaveData& Weekly() { return Pool::Get<DailyTaskV1SaveData>(); }
    static DailyTaskSaveData& Daily() { return Pool::Get<DailyTaskSaveData>(); }
    static DailyTaskController& Tasks() { return *Kavri::Controllers::Get<DailyTaskController>(); }

    /// Wins the level below the unlock one and comes home, where the chain runs.
    void WinIntoTheTasks() {
        // One win from here brings the player to the unlock level, so the unlocking happens inside
        // the test.
        StartOnLevel(kUnlockLevel - 1, R"({"isBoughtStarterPack": true})");
        EnterLevel();
        TapSolversMoves();
        TapWhenReady("ScreenLevelWin/Next");
        WaitUntil([this] { return Scene() == "Main"; }, 60);
    }

    /// A player past the tasks' level with the daily version, its popup open.
    Kavri::Ref<Kavri::PopupDailyTask> OpenDailyVersion() {
        // Level 30 is past the unlock level, so no win is needed before the popup can be used.
        StartAndGoHome(30);
        Do(R"(set Game {"isDailyTaskVer": 0})");
        WaitUntil([this] { return Shows("ScreenMain"); });
        Wait(2);
        // Shown directly and not through the home screen's chain, so the tests of its rows don't
        // depend on what else the home screen opens.
        const Kavri::Ref<Kavri::PopupDailyTask> popup = Kavri::Screen<Kavri::PopupDailyTask>();
        popup->Show();
        Wait(1);
        return popup;
    }

    // The claim button of the first row as the driver lists it, with its rectangle. Gives a null
    // value if the button isn't on screen, so wait for CanTap first.
    base::Json ClaimButton() {
        for (const base::Json& button : Do("screen")["buttons"].AsArray())
            if (button["path"].AsString().ends_with("PopupDailyTaskV1/Task1/Claim")) return button;
        return {};
    }
};

TEST_F(DailyTaskPopups, TheWinAtTheUnlockLevelGoesHomeWhereTheWeeklyMissionsOpenAndAClaimPaysOnce) {
    WinIntoTheTasks();
    WaitUntil([this] { return Shows("PopupDailyTaskV1"); }, 60);
    EXPECT_FALSE(Weekly().isNeverOpenedPopup);
    // A start tick of zero would mean a week that never began, and the day list read below would
    // be empty.
    ASSERT_GT(Weekly().cycleStartTick, 0);

    // The game's start counted nothing below the unlock level; the popup's opening counts today's log-in.
    WaitUntil([this] { return CanTap("PopupDailyTaskV1/Task1/Claim"); });
    // Gold and points are noted before the taps, so what is compared later is the change and not a
    // shipped amount.
    const int gold = Gold();
    const int points = Tasks().GetTotalPointProgress();
    // Two taps as fast as the driver goes: the second finds the claim gone.
    const auto& rect = ClaimButton()["rect"].AsArray();
    // The text is built once, so both taps hit the same point, 10 in from the button's corner,
    // even if the row changes after the first.
    const std::string tap = fmt::format("tap {} {}", rect.at(0).AsInt() + 10, rect.at(1).AsInt() + 10);
    Do(tap);
    Do(tap);
    Wait(2);
    EXPECT_TRUE(Weekly().dayTasks[0].listDataTask[0].isClaim);
    const int paid = Gold() - gold;
    // Shows that the claim paid at all. The exact sum is compared after the restart, where a
    // second payment would show as a larger difference.
    EXPECT_GT(paid, 0);
    EXPECT_GT(Tasks().GetTotalPointProgress(), points);

    KillAndRestart();
    // The records hold the saved state only once the save is loaded, so reading them earlier could
    // show a fresh player.
    WaitUntilSaveLoaded();
    EXPECT_TRUE(Weekly().dayTasks[0].listDataTask[0].isClaim);
    EXPECT_EQ(Gold() - gold, paid) << "the claim was written at once and pays nothing again";
}

TEST_F(DailyTaskPopups, TheRemoteApplyListForcesTheDailyVersionWhichOpensByItselfAfterTheUnlockWin) {
    // Comes before WinIntoTheTasks, which starts the game, so the list is there when the
    // experiments are applied.
    SetRemote(base::Json::Parse(R"({"FZR_Apply_AB_Remote": ["AB_20260630_v1", "AB_20260802_v1"]})"));
    WinIntoTheTasks();
    WaitUntil([this] { return Shows("PopupDailyTask"); }, 60);
    // The weekly popup must stay away as well: one version takes the place of the other.
    EXPECT_FALSE(Shows("PopupDailyTaskV1"));
    const base::Json game = Do("get Game")["value"];
    EXPECT_TRUE(game["isHaveDailyTask"].AsBool());
    EXPECT_EQ(game["isDailyTaskVer"].AsInt(), 0);
    EXPECT_TRUE(game["isHaveLeaderboard"].AsBool()) << "the list's other entries still apply";
    // The daily list must have been made by the time the popup shows, as its rows are built from
    // it.
    EXPECT_FALSE(Daily().listDataTask.empty());
}

TEST_F(DailyTaskPopups, ARewardOtherThanGoldFliesFromItsRowAndIsGrantedOnce) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    ASSERT_FALSE(popup->listInfo.empty());
    // The first task pays thirty minutes of unlimited lives.
    auto& config = const_cast<Kavri::DailyTaskConfig&>(*Kavri::DailyTaskController::dailyTaskConfig());
    // Changes the tables in the pool, finding the task by its id because a row's position in the
    // popup is not its position in the easy pool.
    for (Kavri::InfoTask& task : config.listTaskEasy) {
        if (task.id == popup->listInfo[0].id)
            task.rewards = {{.rewardAmount = 30, .typeReward = Kavri::BonusDataReward::UnlimitedLive}};
    }
    // Progress is raised straight to the target, which makes the task claimable without playing
    // for it.
    Daily().listDataTask[0].curent = Daily().listDataTask[0].max;
    // Builds the rows again, so they take up the changed reward and progress. Without it the popup
    // would still show what it read on opening.
    popup->InitTask();
    WaitUntil([this] { return CanTap("PopupDailyTask/Task1/Claim"); });
    // The stored value is in seconds, so a reward of 30 has to add 30 * 60 = 1800.
    const int lives = Player()["hybridData"]["DictResource"]["UnlimitedLive"].AsInt();
    Tap("PopupDailyTask/Task1/Claim");
    // Short enough to catch the icon in flight. After the further second below, its copy must be
    // gone.
    Wait(0.25);
    // Counts by the ending of the node's name, which marks the flying copies. A match adds 1,
    // since a bool counts as 0 or 1.
    const auto copies = [] {
        int count = 0;
        for (const Kavri::Ref<Kavri::Image>& image : Kavri::FindAll<Kavri::Image>())
            count += image->GetNode().Name().ends_with("_Fx");
        return count;
    };
    EXPECT_EQ(copies(), 1) << "the icon's copy is on its way";
    Wait(1);
    EXPECT_EQ(copies(), 0);
    // The row must let go of its animating state at the end, not just remove the copy.
    EXPECT_FALSE(popup->listTask[0]->IsAnimatingTask());
    // Less the second that has run since.
    EXPECT_NEAR(Player()["hybridData"]["DictResource"]["UnlimitedLive"].AsInt() - lives, 30 * 60, 2);
}

TEST_F(DailyTaskPopups, ATasksGoldFliesOnlyOnceItsCardsHaveBeenShown) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    ASSERT_FALSE(popup->listInfo.empty());
    auto& config = const_cast<Kavri::DailyTaskConfig&>(*Kavri::DailyTaskController::dailyTaskConfig());
    // Gold first and cards second, so the order of the display can't simply follow the order of
    // the rewards.
    for (Kavri::InfoTask& task : config.listTaskEasy) {
        if (task.id == popup->listInfo[0].id)
            task.rewards = {{.rewardAmount = 30, .typeReward = Kavri::BonusDataReward::Gold},
                            {.rewardAmount = 2, .typeReward = Kavri::BonusDataReward::Card}};
    }
    Daily().listDataTask[0].curent = Daily().listDataTask[0].max;
    popup->InitTask();
    WaitUntil([this] { return CanTap("PopupDailyTask/Task1/Claim"); });
    const int gold = Gold();
    Tap("PopupDailyTask/Task1/Claim");
    // Read with no wait after the tap: the balance is booked at once, and the coins that fly later
    // are for show.
    EXPECT_EQ(Gold() - gold, 30) << "paid at the tap";
    const Kavri::Ref<Kavri::ItemDaillyTask> row = popup->listTask[0];
    WaitUntil([this] { return Shows("PopupOpenCard"); }, 2);
    Wait(1);
    // A full second with the card popup open, long enough for a flight that did not wait to be
    // noticed.
    EXPECT_FALSE(row->isRewardFxPlaying) << "the coins wait while the cards show";
    TapWhenReady("PopupOpenCard/Close");
    // Waits for the start and then for the end. Waiting for the end alone would also pass if the
    // coins never flew.
    WaitUntil([&] { return row->isRewardFxPlaying; }, 5);
    WaitUntil([&] { return !row->IsAnimatingTask(); }, 5);
}

TEST_F(DailyTaskPopups, AClaimKilledJustAfterItsTapKeepsItsMarkAndItsGoldTogether) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    ASSERT_FALSE(Daily().listDataTask.empty());
    Daily().listDataTask[0].curent = Daily().listDataTask[0].max;
    popup->InitTask();
    WaitUntil([this] { return CanTap("PopupDailyTask/Task1/Claim"); });
    const int gold = Gold();
    Tap("PopupDailyTask/Task1/Claim");
    // Read before the game is killed, so it is the amount the player has already been shown as
    // paid.
    const int paid = Gold() - gold;
    ASSERT_GT(paid, 0) << "the shipped first task pays gold";
    // Killed while its coins fly, before anything else saves.
    KillAndRestart();
    WaitUntilSaveLoaded();
    // Mark and gold must be saved together. The mark alone would cost the player the reward, and
    // the gold alone would let the task be claimed again.
    EXPECT_TRUE(Daily().listDataTask[0].isClaim);
    EXPECT_EQ(Gold() - gold, paid);
}

TEST_F(DailyTaskPopups, TheDailyChestPaysOnceBeforeItsRevealAndAKillDuringTheRevealLosesNothing) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    ASSERT_FALSE(Daily().listDataTask.empty());
    // The final chest is ready once all tasks are claimed, so the marks are set here without their
    // payments and the gold below is the chest's alone.
    for (SaveTaskData& task : Daily().listDataTask) task.curent = task.max, task.isClaim = true;
    // A chest of cards alone has nothing that it pays here: it is skipped, and left unmarked.
    auto& config = const_cast<Kavri::DailyTaskConfig&>(*Kavri::DailyTaskController::dailyTaskConfig());
    // A copy, since the next line overwrites the list in the shared record. It is put back before
    // the real chest is opened.
    const std::vector<Kavri::Reward> shipped = config.taskFinal.rewards;
    config.taskFinal.rewards = {{.rewardAmount = 2, .typeReward = Kavri::BonusDataReward::Card}};
    EXPECT_FALSE(popup->TryShowFinalRewardWhenReady());
    // Leaving the mark off matters: the same chest is opened below with its shipped rewards.
    EXPECT_FALSE(Daily().finalTask.isClaim);
    config.taskFinal.rewards = shipped;

    const int gold = Gold();
    const auto reveal = popup->TryShowFinalRewardWhenReady();
    ASSERT_TRUE(reveal);
    EXPECT_FALSE(popup->TryShowFinalRewardWhenReady()) << "a second call while it shows opens nothing";
    // The mark is already set while the reveal is still showing, which is why a kill at this point
    // can't lead to a second payment.
    EXPECT_TRUE(Daily().finalTask.isClaim);
    // Taken while the reveal still runs, so payment can't be waiting for its end.
    const int paid = Gold() - gold;
    EXPECT_GT(paid, 0) << "the shipped chest's first reward is gold";

    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_TRUE(Daily().finalTask.isClaim);
    EXPECT_EQ(Gold() - gold, paid);
}

TEST_F(DailyTaskPopups, RowsShowOnlyWhereBothTheTablesAndTheSavedListHaveTheirTask) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    // A list saved short, as older tables made it.
    Daily().listDataTask.resize(2);
    // The tables give five tasks and the save now has two entries. Rows are made for the two, and
    // reading a third entry would run past the list.
    popup->InitTask();
    Wait(0.5);
    // A popup that broke off halfway through building would not have a working close button.
    EXPECT_TRUE(CanTap("PopupDailyTask/Close"));
    EXPECT_TRUE(Shows("PopupDailyTask"));
    // Rows are counted by their progress labels, which carry a slash between progress and target.
    // The slash is looked for in the text itself, as the path has slashes of its own.
    int rows = 0;
    for (const base::Json& text : Do("screen")["texts"].AsArray())
        if (text["path"].AsString().find("PopupDailyTask/") != std::string::npos &&
            text["text"].AsString().find('/') != std::string::npos)
            ++rows;
    EXPECT_EQ(rows, 2) << "one progress label to a shown row";
}

TEST_F(DailyTaskPopups, ADayClaimedWholeMovesTheNextDayOnToTheDrawnListAndOneLeftOpenKeepsTheFirstDays) {
    const Kavri::Ref<Kavri::PopupDailyTask> popup = OpenDailyVersion();
    const std::vector<Kavri::InfoTask> firstDay = popup->listInfo;
    // A full first day, so the loop below leaves exactly the fifth task unclaimed.
    ASSERT_EQ(firstDay.size(), 5u);
    EXPECT_EQ(firstDay.front().id, 101);

    // One left unclaimed: the next day starts the first day's list again, fresh.
    for (size_t i = 0; i + 1 < Daily().listDataTask.size(); ++i) Daily().listDataTask[i].isClaim = true;
    // 86400 seconds are one day, so the clock lands on the next date at the same time of day.
    Do("clock +86400");
    popup->InitTask();
    // Four claims out of five are not a completed day, so the count that chooses the list stays at
    // zero.
    EXPECT_EQ(Daily().completedDayCount, 0);
    EXPECT_EQ(popup->listInfo.front().id, 101);
    // The same tasks come back but their old marks must not, or the new day would start as good as
    // finished.
    EXPECT_FALSE(Daily().listDataTask.front().isClaim);

    // All claimed: the day after, the list is drawn for day two.
    for (SaveTaskData& task : Daily().listDataTask) task.isClaim = true;
    // A second day passes, this time with the whole list claimed, so the next InitTask may count
    // the day.
    Do("clock +86400");
    popup->InitTask();
    // The count goes up when the new date is noticed, one for the finished day, and not at the
    // last claim.
    EXPECT_EQ(Daily().completedDayCount, 1);
    EXPECT_NE(popup->listInfo.front().id, 101);
    EXPECT_FALSE(Daily().finalTask.isClaim);
}

}  // namespace
