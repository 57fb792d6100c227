// The world and country boards, read from the leaderboard service's stand-in: what it holds, and how its failures show.
#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "leaderboards/LeaderboardScenario.h"
#include "leaderboards/league/LeaderboardControllerV2.h"
#include "leaderboards/league/PopupLeaderboardV2.h"
#include "leaderboards/online/LeaderboardService.h"
#include "leaderboards/online/LeaderboardSession.h"
#include "leaderboards/online/LocalLeaderboardBackend.h"
#include "platform/Device.h"

namespace {

using namespace Kavri;
using namespace Kavri::Online;

constexpr std::string_view kNoConnection = "Please check your internet connection!!!";

// Fixture that starts every test at home on level 40, so the log-in with the player's score of 39
// may already have been made when a test begins. Entries, failures and delays are set on the
// backend before the tab that should meet them is opened.
class OnlineBoard : public LeaderboardScenario {
protected:
    static constexpr int kLevel = 40;

    void SetUp() override { GoHome(kLevel); }

    // Gives the backend the running session uses, so what a test sets here is what the game meets.
    // The cast to a reference throws std::bad_cast if the session holds another kind of backend,
    // which ends the test at once.
    LocalLeaderboardBackend& Backend() {
        return dynamic_cast<LocalLeaderboardBackend&>(Controllers::Get<LeaderboardSession>()->Backend());
    }

    // Goes through the bottom bar only when the popup is not up yet. A test can therefore call it
    // again to change tabs on an open board, or after CloseBoard to open the board anew.
    void OpenTab(std::string_view tab) {
        if (!Shows("PopupLeaderboardV2")) {
            Tap("BottomBar/Tab2");
            WaitUntil([this] { return Shows("PopupLeaderboardV2"); });
            Wait(0.5);
        }
        Tap(fmt::format("PopupLeaderboardV2/TabLeaderboard/{}", tab));
    }

    // Waits until the popup is gone. Without that, the next OpenTab would still see it, skip the
    // bottom bar and tap a tab on a closing board.
    void CloseBoard() {
        Tap("PopupLeaderboardV2/Close");
        WaitUntil([this] { return !Shows("PopupLeaderboardV2"); });
        Wait(0.5);
    }

    // Reads the rows the controller holds, not the texts on screen, so ids, countries and avatars
    // can be checked as well as names.
    LeagueRows Shown() { return Controllers::Get<LeaderboardControllerV2>()->WorldList(); }
};

TEST_F(OnlineBoard, WorldAndCountryShowWhatTheServiceHoldsWithThePlayersOwnRowUpToDate) {
    // Country 0 is the player's, from the device's region.
    Backend().AddEntry("FizzoraScore", "OTHER1", "Søren", 900, "5|12|IsTestData");
    // No name and a single number as metadata: the two gaps that the checks on OTHER2 below are
    // about.
    Backend().AddEntry("FizzoraScore", "OTHER2", std::nullopt, 20, "3");
    Backend().AddEntry("FizzoraScore", "OTHER3", "さくら", 500, "0|2");
    OpenTab("World");
    WaitUntil([this] { return ShowsText("Søren"); }, 10);
    EXPECT_TRUE(ShowsText("Player_OTHER2")) << "a player without a name is named after the id";
    EXPECT_TRUE(ShowsText(std::to_string(kLevel - 1))) << "the player's own score, pushed at the log-in";
    EXPECT_FALSE(ShowsText(kNoConnection));

    // Three added entries and the player make four rows. By score they are 900, 500, 39 and 20, so
    // Søren leads, and the metadata "5|12|IsTestData" has become country 5 and avatar 12.
    const LeagueRows rows = Shown();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0]->name, "Søren");
    EXPECT_EQ(rows[0]->nationalID, 5);
    EXPECT_EQ(rows[0]->avatarID, 12);
    // Looked up by id through the projection, so the check does not lean on where the row stands.
    const auto nameless = std::ranges::find(rows, std::string("OTHER2"), [](const auto& row) { return row->id; });
    EXPECT_EQ((*nameless)->nationalID, 0) << "metadata of one number gives neither country nor avatar";

    // The metadata "0|2" puts さくら in country 0 with the player, while Søren's 5 keeps him out.
    OpenTab("Country");
    Wait(1);
    EXPECT_TRUE(ShowsText("さくら"));
    EXPECT_FALSE(ShowsText("Søren"));
}

// Four openings in a row, each resting on what the one before left behind: every page fails, then
// only the later pages, then none, and at last the list is served from what was kept.
TEST_F(OnlineBoard, AFailingServiceIsReportedAndAPartialListIsShownButNotKept) {
    Backend().AddEntry("FizzoraScore", "OTHER1", "Hana", 300, "0|1");
    // The function is asked with the name of each operation. An error fails that call and nullopt
    // lets it through, so the log-in still works here and only the pages are down.
    Backend().SetFailWith([](std::string_view operation, int) -> std::optional<BackendError> {
        if (operation == "page") return BackendError{.httpCode = 500, .report = "down"};
        return std::nullopt;
    });
    OpenTab("World");
    WaitUntil([this] { return ShowsText(kNoConnection); }, 10);
    CloseBoard();

    // The first page answers, the others fail.
    Backend().SetFailWith([](std::string_view operation, int start) -> std::optional<BackendError> {
        // The second argument is where the page starts, which tells the first page from the later
        // ones.
        if (operation == "page" && start > 1) return BackendError{.httpCode = 500, .report = "down"};
        return std::nullopt;
    });
    OpenTab("World");
    WaitUntil([this] { return ShowsText("Hana"); }, 10);
    EXPECT_TRUE(Player()["cachedLeaderboardList"].IsNull()) << "a partial list is not kept";
    CloseBoard();

    // An empty function ends the failures.
    Backend().SetFailWith({});
    // Taken before the tab opens, so that the two comparisons below count only requests made from
    // here on.
    const int pages = Backend().Calls("page");
    OpenTab("World");
    WaitUntil([this] { return ShowsText("Hana"); }, 10);
    EXPECT_EQ(Backend().Calls("page"), pages + LeaderboardService::kPages) << "asked again, all ten pages";
    // Hana and the player.
    EXPECT_EQ(Player()["cachedLeaderboardList"].AsArray().size(), 2U);
    CloseBoard();

    OpenTab("World");
    WaitUntil([this] { return ShowsText("Hana"); }, 10);
    EXPECT_EQ(Backend().Calls("page"), pages + LeaderboardService::kPages) << "the kept list, without a request";
}

// The answer is due after 8 and the timeout after 5. The checks fall at 1, while the board still
// waits, and at 6, past the timeout but before the answer.
TEST_F(OnlineBoard, AnAnswerTooLateForTheTabIsDroppedAndTheTimeoutReportsIt) {
    Backend().SetDelay(8);
    OpenTab("World");
    Wait(1);
    EXPECT_TRUE(ShowsText("Loading..."));
    Wait(5);
    EXPECT_TRUE(ShowsText(kNoConnection)) << "five seconds without rows";
}

TEST_F(OnlineBoard, TooManyRequestsKeepsAnOlderListFreshForTheTimeAsked) {
    Backend().AddEntry("FizzoraScore", "OTHER1", "Hana", 300, "0|1");
    OpenTab("World");
    WaitUntil([this] { return ShowsText("Hana"); }, 10);
    CloseBoard();
    // Ages the kept list enough that the next opening asks the service again instead of showing
    // it.
    Do("clock +20000");
    Backend().SetFailWith([](std::string_view operation, int) -> std::optional<BackendError> {
        if (operation == "page") return BackendError{.httpCode = 429, .retryAfterSeconds = 30, .report = "slow down"};
        return std::nullopt;
    });
    OpenTab("World");
    WaitUntil([this] { return ShowsText(kNoConnection); }, 10);
    CloseBoard();
    // Counted after the refused request, so an unchanged number shows that the reopened board
    // asked for no page at all.
    const int pages = Backend().Calls("page");
    OpenTab("World");
    WaitUntil([this] { return ShowsText("Hana"); }, 10);
    EXPECT_EQ(Backend().Calls("page"), pages) << "the older list counts as fresh for 30 s";
}

TEST_F(OnlineBoard, APlayerOutsideTheShownRowsIsPinnedBelowThemWithoutACup) {
    // The bots score 1000 to 1119 and the player 39, which puts the player at place 121, past the
    // rows shown, and its place reads "101+".
    for (int i = 0; i < 120; ++i)
        Backend().AddEntry("FizzoraScore", fmt::format("P{:03}", i), fmt::format("p{}", i), 1000 + i, "0|0");
    OpenTab("World");
    WaitUntil([this] { return ShowsText("101+"); }, 10);
    const auto pinned = Screen<PopupLeaderboardV2>()->m_panelAllUser->m_cellMy;
    EXPECT_FALSE(pinned->m_imgCupRank->GetNode().IsActiveSelf()) << "no cup for a place not shown";
}

TEST_F(OnlineBoard, ALoginThatFailsIsTriedAgainEveryFiveSeconds) {
    Backend().SetFailWith([](std::string_view operation, int) -> std::optional<BackendError> {
        if (operation == "login") return BackendError{.httpCode = 503, .report = "no"};
        return std::nullopt;
    });
    OpenTab("World");
    WaitUntil([this] { return ShowsText(kNoConnection); }, 10);
    // The first failures happen while the message is awaited, so the count starts here. The 11
    // seconds that follow are meant to take in two more tries, five seconds apart.
    const int tries = Backend().Calls("login");
    Wait(11);
    EXPECT_EQ(Backend().Calls("login"), tries + 2);
    // A refused try must also take the logging-in state down again, not just count as made.
    EXPECT_FALSE(Controllers::Get<LeaderboardSession>()->IsLoggingIn());
}

// Not derived from OnlineBoard, whose SetUp would already have gone home: the listener has to be
// in place before the game starts.
class OnlineBoardLog : public LeaderboardScenario {};

TEST_F(OnlineBoardLog, NoLineFromTheStartToTheLoginHoldsTheIdThatLogsIn) {
    std::vector<std::string> lines;
    // Declared after the lines it writes to, so it is destroyed before them. Each line is copied,
    // as a view need not outlast the call.
    const base::LogListener listener([&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GoHome(40);
    Tap("BottomBar/Tab2");
    WaitUntil([this] { return Shows("PopupLeaderboardV2"); });
    Wait(0.5);
    Tap("PopupLeaderboardV2/TabLeaderboard/World");
    WaitUntil([] { return Controllers::Get<LeaderboardSession>()->IsLoggedIn(); }, 10);
    const std::string& id = platform::TheDevice().info.id;
    // An empty id would be found at position 0 of every line and fail them all without telling
    // why.
    ASSERT_FALSE(id.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

}  // namespace
