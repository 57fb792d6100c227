/*
 * Presses the panel's entries with typed fields and checks what they do to the stored records, the
 * time scale, the analytics and the board. Most tests go through Press, which fills an entry's
 * fields and runs its action, and then read the result back with harness commands instead of from
 * the panel. Records() gives a snapshot to compare where nothing may change. Tests about resets
 * and desktop keys also restart the game, so what they read afterwards has come through storage.
 */
#include "core/framework/IDataExt.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "services/ServicesScenario.h"
#include "support/LogCapture.h"

using namespace Kavri;
using _KavriModules::CheatCode;
using _KavriModules::ShowCheatCodeState;

class CheatCommandsTest : public ServicesScenario {
protected:
    static CheatCode& Panel() { return *CheatPanel(); }

    /// Presses the entry of that text with these field texts, as a tester would.
    static void Press(std::string_view text, std::vector<std::string> fields = {}) {
        // A missing entry ends only this helper, not the test that called it. Fields that are not
        // given keep the value they had, and giving more fields than the entry has throws from
        // at().
        const CheatCode::Entry entry = Panel().GetCheatCodeParam(text);
        ASSERT_TRUE(entry) << "no entry \"" << text << "\"";
        for (size_t i = 0; i < fields.size(); ++i) entry->inputParams.at(i).value = fields[i];
        entry->action(*entry);
    }

    /// What the entries may change, as stored.
    base::Json Records() {
        // Refused input is judged by these records alone. An entry that writes to another record
        // needs its key added here, or a wrong write to it would go unnoticed.
        base::Json records;
        for (const char* key : {"PlayerData", "Game", "EGG_CRAZE_SAVE_DATA", "SUMMER_OCEAN_SAVE_DATA",
                                "DAILY_TASK_SECRET", "DAILY_TASK_V1_SECRET", "LUCKY_WHEEL_SAVE_DATA", "ServiceData"}) {
            records.Set(key, Do(std::string("get ") + key)["value"]);
        }
        return records;
    }
};

TEST_F(CheatCommandsTest, EveryFeatureListsItsEntriesOnThePanel) {
    StartGame();
    for (const char* text : {"Test level json",
                             "Vibration",
                             "RESET Player Data but same AB test",
                             "Set user property",
                             "Add Gold",
                             "Add Score Leaderboard",
                             "Set Star",
                             "Set Chest (first = 0)",
                             "Set time (s) endless portal",
                             "Apply Level V18",
                             "Add Day Complete Daily Challenge",
                             "Get Current Daily Challenge Loop Stats",
                             "Complete All Weekly Task Today",
                             "V1 Complete Task By ID",
                             "Add Score Magic Streak",
                             "Set Level",
                             "Set Bot Trophy Weekly",
                             "Set Stage & Progress MountainRace",
                             "Set time left (s) MountainRace",
                             "Set Tier & Gold Piggy Bank",
                             "Set GiftBoxLevel",
                             "Set TotalGold GiftBoxLevel",
                             "Push AdjustInfo",
                             "Set Count Streak",
                             "TurnOff id bottle UI",
                             "Set Index Data RewardDaily Cheat",
                             "Set Bonus MagicStreak",
                             "Toggle NoAds",
                             "Send Feedback",
                             "Vazuv Odirirad Stage",
                             "Complete Vazuv Odirirad Stage",
                             "ZaruzeDizez Ticket",
                             "Claim ZaruzeDizez Milestone Reward",
                             "Lucky Wheel Add Energy",
                             "Add Card Collection",
                             "Set Rev all ad"}) {
        // An expectation and not an assertion, so one run names every missing entry.
        EXPECT_TRUE(Panel().GetCheatCodeParam(text)) << text;
    }
    // Each reset stands once, at the game's place in the list rather than the panel's own.
    const auto& entries = Panel().Entries();
    // Gives the index of an entry, or the size of the list when the text is absent. An absent text
    // would therefore rank behind all others, which is why the comparison leans on the loop above
    // having looked for both texts.
    const auto place = [&](std::string_view text) {
        return std::ranges::find(entries, text, [](const auto& entry) { return entry->buttonText; }) - entries.begin();
    };
    EXPECT_GT(place("RESET Player Data but same AB test"), place("Set Rev all ad"));
    EXPECT_EQ(std::ranges::count(entries, std::string("RESET Player Data!!!!!"),
                                 [](const auto& entry) { return entry->buttonText; }),
              1);
}

TEST_F(CheatCommandsTest, TheServicesListTheirOwnEntriesAndThePressesReachThem) {
    StartGame();
    const auto& entries = Panel().Entries();
    // Matched by their beginnings, because these entries carry a current value or further text
    // behind the label.
    for (const std::string_view start : {"AB Test Config", "AB Test Version", "Firebase AB: ", "Firebase Token: "}) {
        EXPECT_TRUE(std::ranges::any_of(entries, [&](const auto& entry) {
            return entry->buttonText.starts_with(start);
        })) << start;
    }
    const CheatCode::Entry versions = Panel().GetCheatCodeParam("AB Test Version");
    ASSERT_TRUE(versions);
    EXPECT_FALSE(versions->dropdownParam.options.empty());
    // The text holds the state, so the press that sets isTester also turns False into True, and
    // the entry is then found under its new text only.
    Press("Firebase Tester: False");
    EXPECT_TRUE(IDataExt::PlayerData().isTester);
    EXPECT_TRUE(Panel().GetCheatCodeParam("Firebase Tester: True"));
}

TEST_F(CheatCommandsTest, TextThatDoesNotReadChangesNothingAndLogsOneLine) {
    StartGame();
    // One player serves all the cases. Since a refused entry changes nothing, no case needs the
    // record set again.
    Do(R"(set PlayerData {"level": 30})");
    struct Case {
        const char* entry;
        std::string text;
    };
    // The cases cover text that is no number, numbers out of range, and lists of the wrong shape.
    // For example, 99999999999 does not fit a 32-bit int, "3,,4" has an empty part, day 32 is in
    // no month, and "1;1000" uses a separator other than the comma. "nan" and "inf" can be read as
    // floating-point numbers, so they need a refusal of their own.
    const std::vector<Case> cases{
        {"Set GiftBoxLevel", "0"},
        {"Set GiftBoxLevel", "-4"},
        {"Set Level", "0"},
        {"Set Level", "1.5"},
        {"Set Level", ""},
        {"Add Gold", "99999999999"},
        {"Add Gold", "-999999"},
        {"Set Star", "-5"},
        {"Set Chest (first = 0)", "0"},
        {"Set time unlimited lives", "-1"},
        {"Reduce Time UnLimitedLives (minues)", "10"},
        {"Amplitude Vibration", "300"},
        {"Druation Vibration", "ten"},
        {"Set user property", "no bar here"},
        {"Add Day Complete Daily Challenge", "3,x"},
        {"Add Day Complete Daily Challenge", "3,,4"},
        {"Add Day Complete Daily Challenge", "32"},
        {"Set Stage & Progress MountainRace", "2"},
        {"Set Stage & Progress MountainRace", "1,2,3"},
        {"Set Stage & Progress MountainRace", "1,-2"},
        {"Set Tier & Gold Piggy Bank", "1;1000"},
        {"Set Bot Trophy Weekly", "bot_name,1"},
        {"Set Count Streak", "-1"},
        {"Complete Daily Task Complete (Selected Type)", "99"},
        {"Set Time Left Daily Challenge", "10"},
        {"Set Level Daily Challenge", "x"},
        {"Test level json", "{\"B\": [oops"},
        {"Vazuv Odirirad Shovel", "many"},
        {"Vazuv Odirirad Stage", "2.5"},
        {"ZaruzeDizez Ticket", "-1"},
        {"Set time (s) endless portal", "-3"},
        {"Set time left (s) MountainRace", "soon"},
        {"Add Card Collection", "0"},
        {"Lucky Wheel Add Energy", "x"},
        {"Time Scale", "nan"},
        {"Time Scale", "-1"},
        {"Set Rev all ad", "inf"},
        {"Set count inter ad", "x"},
    };
    for (const Case& bad : cases) {
        const base::Json before = Records();
        // A new capture for each case, made after the first snapshot, so lines of earlier cases
        // are not counted. The second snapshot is taken while it listens, so reading the records
        // must not log a warning either.
        LogCapture log(base::LogLevel::Warning);
        Press(bad.entry, {bad.text});
        EXPECT_EQ(Records().Dump(), before.Dump()) << bad.entry << " with \"" << bad.text << "\"";
        EXPECT_EQ(log.lines.size(), 1u) << bad.entry << " with \"" << bad.text << "\"";
        // The one line must name the entry, so that a tester can tell which press was refused.
        EXPECT_TRUE(log.Contains(bad.entry)) << bad.entry;
    }
    // The time scale is not part of the records, so the "nan" and "-1" cases for it are checked
    // here.
    EXPECT_EQ(engine::Time::Scale(), 1);
    // The panel goes on working after them.
    Press("Set GiftBoxLevel", {"3"});
    EXPECT_EQ(Player()["giftBoxLevel"].AsInt(), 3);
}

TEST_F(CheatCommandsTest, EntriesKeepTheirRangesAsTestersTypeThem) {
    StartGame();
    Do(R"(set PlayerData {"level": 60})");
    // Day 9 is the cycle's last, day 7.
    Press("V1 Complete All Task In Day", {"9"});
    const base::Json days = Do("get DAILY_TASK_V1_SECRET")["value"]["dayTasks"];
    ASSERT_EQ(days.AsArray().size(), 7u);
    const base::Json::Array& lastDay = days.AsArray().back()["listDataTask"].AsArray();
    // Without a task the loop below would pass without checking anything.
    ASSERT_FALSE(lastDay.empty());
    for (const base::Json& task : lastDay) EXPECT_EQ(task["curent"].AsInt(), task["max"].AsInt());
    // The second 4 is dropped and the typed order stays, so the stored list is [4,2] and not
    // sorted.
    Press("Add Day Complete Daily Challenge", {"4,2,4"});
    EXPECT_EQ(Player()["dailyChallengeCompletedDays"].Dump(), "[4,2]");

    Press("Set Stage & Progress MountainRace", {"0,500"});
    // The stage is taken as typed, while a streak of 500 is cut to something lower. Too large a
    // number is thus limited here, whereas the negative one in "1,-2" is refused.
    const base::Json race = Player();
    EXPECT_EQ(race["mountainRaceCurrentStageIndex"].AsInt(), 0);
    EXPECT_LT(race["mountainRaceWinStreak"].AsInt(), 500);

    // Pressed as it stands, the piggy bank's field moves the tier one down and caps the gold at that tier's top.
    Do(R"(set PlayerData {"piggyBankTier": 1})");
    Press("Set Tier & Gold Piggy Bank", {"1,999999"});
    EXPECT_EQ(Player()["piggyBankTier"].AsInt(), 0);
    EXPECT_LT(Player()["piggyBankGold"].AsInt(), 999999);

    // A 0 is raised to level 1, unlike the text "x", which is refused with a warning.
    Press("Set Level Daily Challenge", {"0"});
    EXPECT_EQ(IDataExt::GamePlay()->levelCheatDailyChallenge, 1);

    Do("events");
    Press("Push AdjustInfo", {"spring|ads"});
    const base::Json analytics = Do("events")["analytics"];
    const auto pushed = std::ranges::find_if(
        analytics.AsArray(), [](const base::Json& event) { return event["name"].AsString() == "adjust_info"; });
    ASSERT_NE(pushed, analytics.AsArray().end());
    const std::string params = (*pushed)["params"].Dump();
    // The field is split at the bar, so "ads" must stand as a value of its own. What the two typed
    // parts do not supply is sent as "unknown".
    EXPECT_NE(params.find("\"ads\""), std::string::npos) << params;
    EXPECT_NE(params.find("unknown"), std::string::npos) << params;
}

TEST_F(CheatCommandsTest, TheResetThatKeepsTheTestEmptiesFiveRecordsAndQuitsWithoutSaving) {
    StartGame();
    Do(R"(set PlayerData {"level": 44})");
    Do(R"(set SUMMER_OCEAN_SAVE_DATA {"shovelCount": 77})");
    Do(R"(set EGG_CRAZE_SAVE_DATA {"ticketCount": 55})");
    // The edits must be in storage before the reset is pressed. Otherwise the values read after
    // the restart would say nothing about what the reset emptied.
    Do("raise SAVE_DATA");
    Wait(0.2);
    // Kept as text, to compare with the record after the restart: the date of the test must come
    // through the reset unchanged.
    const std::string assignment = Do("get ServiceData")["value"]["curAbTestDate"].Dump();

    Press("RESET Player Data but same AB test");
    Wait(0.2);
    // The new run knows only what storage holds, so a late save of the old state would show up as
    // level 44 below.
    KillAndRestart();
    WaitUntilSaveLoaded();
    // Level 1 is that of a new player. The ticket count must be gone too, while the shovel count
    // of 77 stays, as its record is not among those emptied.
    EXPECT_EQ(Player()["level"].AsInt(), 1);
    EXPECT_NE(Do("get EGG_CRAZE_SAVE_DATA")["value"]["ticketCount"].AsInt(), 55);
    EXPECT_EQ(Do("get SUMMER_OCEAN_SAVE_DATA")["value"]["shovelCount"].AsInt(), 77);
    EXPECT_EQ(Do("get ServiceData")["value"]["curAbTestDate"].Dump(), assignment);
}

TEST_F(CheatCommandsTest, EntriesThatRewriteTheirTextAreReplacedNotAddedAgain) {
    StartGame();
    // Counts by prefix, since the end of such a text changes with each press.
    const auto count = [](std::string_view prefix) {
        return std::ranges::count_if(Panel().Entries(),
                                     [&](const auto& entry) { return entry->buttonText.starts_with(prefix); });
    };
    // Each opening registers the field editor's toggle again, after a press has rewritten its text.
    for (int opening = 0; opening < 2; ++opening) {
        Panel().SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
        const auto toggle = std::ranges::find_if(
            Panel().Entries(), [](const auto& entry) { return entry->buttonText.starts_with("Toggle Game Params"); });
        // Guards the dereference that follows. The entry is searched for anew on each opening, as
        // its text may end in True or False by then.
        ASSERT_NE(toggle, Panel().Entries().end());
        (*toggle)->action(**toggle);
        Panel().SetCheatCodeState(ShowCheatCodeState::Hide);
    }
    EXPECT_EQ(count("Toggle Game Params"), 1);
    // What the first opening's press held back does not come back beside the fields' new entries.
    EXPECT_LE(count("Game/maxLevel"), 1);
    // The press rewrites the text to start with "NoAds: True", so the count looks for that and not
    // for the text that was pressed.
    Press("Toggle NoAds");
    EXPECT_EQ(count("NoAds: True"), 1);
    EXPECT_TRUE(Player()["isNoAds"].AsBool());
}

TEST_F(CheatCommandsTest, AFingerScrollsTheListWithoutPressingWhatItDrags) {
    StartGame();
    Do("events");
    Panel().SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    Wait(0.2);
    // Opening the panel reports an event of its own.
    EXPECT_NE(Do("events")["analytics"].Dump().find("unlock_cheat"), std::string::npos);
    // Read before the drag, so that an entry pressed by accident would show as a changed level.
    const int level = Player()["level"].AsInt();
    Do("press 270 800");
    // Thirteen moves of 40 pixels or less carry the finger from 800 up to 300. The small steps
    // make it a drag, and the list must have followed by more than 100 when it ends.
    for (int y = 780; y >= 300; y -= 40) Do(fmt::format("move 270 {}", y));
    Do("release");
    Wait(0.2);
    EXPECT_GT(Panel().ScrollPosition().y, 100);
    EXPECT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::ShowCheatCode);
    EXPECT_EQ(Player()["level"].AsInt(), level);
}

TEST_F(CheatCommandsTest, TheBoardShowsItsTubesIdsAndLosesItsIceAndCoversAtOnce) {
    StartOnLevel(60);
    EnterLevel();
    Press("TurnOn id bottle UI");
    Wait(0.1);
    const std::vector<base::Json> tubes = Tubes();
    ASSERT_FALSE(tubes.empty());
    // The ids come from the board's own report and are then looked for as visible text, so the
    // labels must agree with the tubes they mark.
    for (const base::Json& tube : tubes) EXPECT_TRUE(ShowsText(std::to_string(tube["id"].AsInt())));
    // Takes a picture only when the variable is set. A popup that offers "Later" is closed first,
    // as it would cover the board.
    if (const char* shot = std::getenv("FIZZORA_IDS_SHOT")) {
        if (CanTap("Later")) Tap("Later");
        Wait(1);
        Do(std::string("shot ") + shot);
    }
    Press("TurnOff id bottle UI");
    Wait(0.1);
    // The last tube's id stands for all of them here.
    EXPECT_FALSE(ShowsText(std::to_string(tubes.back()["id"].AsInt())));

    Press("UNLOCK ALL ICE AND COVER");
    Wait(1);
    EXPECT_TRUE(Tubes("frozen").empty());
    EXPECT_TRUE(Tubes("cover").empty());
}

TEST_F(CheatCommandsTest, TheRunsStateEditsTheStateThatStandsAfterATestReplacedIt) {
    StartGame();
    Panel().SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    // As choosing another test from the panel does while it shows.
    Pool::Set(std::make_shared<Game>());
    // The entry was registered while the former Game was in place. It must write to the object
    // that the pool holds now, or the edit would land in a state that is no longer read.
    Press("Game/maxLevel", {"321"});
    EXPECT_EQ(IDataExt::Game().maxLevel, 321);
}

// Adds nothing to the fixture; it only gives the key tests a suite name of their own.
class DesktopKeysTest : public CheatCommandsTest {};

TEST_F(DesktopKeysTest, ThePlayersBuildIgnoresThemAndAnAuthoringRunUsesThem) {
    StartGame();
    Do(R"(set PlayerData {"level": 12})");
    Do("key Right");
    Do("key S");
    EXPECT_EQ(Player()["level"].AsInt(), 12);
    EXPECT_EQ(engine::Time::Scale(), 1);

    // The option is changed before the restart and the player's record outlives it, so the level
    // is still 12 when the first key is pressed.
    options.device.authoring = true;
    Restart();
    WaitUntilSaveLoaded();
    Wait(1);
    Do("key Right");
    EXPECT_EQ(Player()["level"].AsInt(), 13);
    // Two steps down from 13 give 11.
    Do("key Left");
    Do("key Left");
    EXPECT_EQ(Player()["level"].AsInt(), 11);
    Do("key S");
    // The first press slows the game to a tenth and the second brings it back to exactly 1. The
    // slow value is compared as a float because 0.1 has no exact binary form.
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.1f);
    Do("key S");
    EXPECT_EQ(engine::Time::Scale(), 1);

    // The keys that follow act on a level in play, so each waits for what it builds on: the board
    // before W, and the win screen before T.
    WaitUntil([&] { return IsBoardReady(); });
    Do("key W");
    WaitUntil([&] { return Shows("ScreenLevelWin"); });
    Do("key T");
    WaitUntil([&] { return Shows("PopupStreakLadder"); });
    EXPECT_TRUE(Player()["isDownStreak"].AsBool());
}

TEST_F(CheatCommandsTest, AScreenshotRunKeepsAPictureOfEveryLevelInItsRange) {
    StartOnLevel(20);
    // The range includes both ends and does not depend on the player's level of 20. The run moves
    // the player through the levels it shows, so it leaves them on 5, one past the last.
    Do("screenshots 3 4");
    Wait(5);
    for (const char* file : {"Level_3.png", "Level_4.png"}) {
        EXPECT_TRUE(std::filesystem::exists(options.device.dataFolder / "screenshots" / file)) << file;
    }
    EXPECT_EQ(Player()["level"].AsInt(), 5);
}
