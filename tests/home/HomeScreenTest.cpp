/*
 * Plays the home screen by taps and checks what the player sees and what the save keeps. The setup
 * before each test leads to a level 27 home screen with the starter pack offer already closed, so
 * a test can tap at once. Results are read from the texts on screen or from the player's saved
 * data, and the tests about keeping a change restart the game before they look.
 */
#include <regex>

#include "harness/ScreenReader.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the tutorial, on the home screen with the cover gone.
class HomeScreenTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 27})");
        Restart();
        // The whole list is compared, so the wait goes on while the cover or any other screen is
        // still there.
        WaitUntil([this] { return Screens() == Json::Parse(R"(["ScreenMain", "PopupStarterPack"])"); });
        // A popup's buttons move while it pops in, and a tap needs its press and release on the button.
        Wait(0.5);
        TapWhenReady("PopupStarterPack/Close");
        WaitUntil([this] { return Screens() == Json::Parse(R"(["ScreenMain"])"); });
    }

    Json Screens() { return Do("screen")["screens"]; }
};

TEST_F(HomeScreenTest, StartsThroughTheCoverToTheNextLevel) {
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(ShowsText("Level 27"));
    EXPECT_TRUE(ShowsText("Home"));
}

TEST_F(HomeScreenTest, EveryLockedIconWritesItsLevelInOneForm) {
    std::vector<std::string> tags;
    for (const drive::ScreenItem& item : drive::VisibleTexts()) {
        // The filter is looser than the check below: a tag such as "Lv 40" is collected here and
        // then fails the stricter form, where it would otherwise be missed.
        if (item.text.starts_with("Lv")) tags.push_back(item.text);
    }
    // At level 27 the streak ladder, the journey and the daily bonus wait for level 40.
    EXPECT_GE(tags.size(), 3u);
    for (const std::string& tag : tags) EXPECT_TRUE(std::regex_match(tag, std::regex(R"(Lvl \d+)"))) << tag;
}

TEST_F(HomeScreenTest, AShopPackIsGrantedByAPressAndKeptAfterARestart) {
    const int before = Gold();
    Tap("BottomBar/Tab1");
    Wait(0.5);
    TapWhenReady("Handful of Gold/Get");
    // The gold is checked before the reveal is closed, so the press itself must have paid it. The
    // same sum after the restart shows that it was saved and not paid twice.
    EXPECT_EQ(Gold(), before + 300);
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    Wait(1);
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });
    // The grant took the player back to the Home tab.
    EXPECT_TRUE(ShowsText("Level 27"));
    Restart();
    Wait(1);
    EXPECT_EQ(Gold(), before + 300);
}

TEST_F(HomeScreenTest, TheStarterPackIsBoughtOnceAndItsIconGoes) {
    // The setup closed the offer without buying, so its icon is still there to open it again.
    Tap("StarterPackHomeIcon");
    Wait(0.5);
    TapWhenReady("PopupStarterPack/Starter Pack/Get it");
    EXPECT_TRUE(Do("get PlayerData")["value"]["isBoughtStarterPack"].AsBool());
    EXPECT_FALSE(CanTap("StarterPackHomeIcon"));
}

TEST_F(HomeScreenTest, SettingsAndProfileAreChangedByTapsAndKeptAfterARestart) {
    Tap("Top/Settings");
    Wait(0.5);
    Tap("PopupSetting/Sound");
    Tap("PopupSetting/Close");
    Wait(0.5);
    Tap("Top/Profile");
    Wait(0.5);
    Tap("PopupProfile/Editor/Name");
    // The field opens with the current name in it, and whatever the presses left would stand
    // before the typed text.
    for (int key = 0; key < 30; ++key) Do("key Backspace");
    Do("type Fizzy");
    Tap("PopupProfile/Editor/Avatar3");
    Tap("PopupProfile/Editor/Save");
    Wait(0.5);

    Restart();
    Wait(1);
    const Json player = Do("get PlayerData")["value"];
    EXPECT_FALSE(player["isSound"].AsBool());
    EXPECT_EQ(player["playerInfo"]["avaId"].AsInt(), 3);
    EXPECT_EQ(player["playerInfo"]["name"].AsString(), "Fizzy");
}

TEST_F(HomeScreenTest, ANameIsCutAfterTwelveCharactersNotBytes) {
    Tap("Top/Profile");
    Wait(0.5);
    Tap("PopupProfile/Editor/Name");
    for (int key = 0; key < 30; ++key) Do("key Backspace");
    // Fourteen letters are typed, each two bytes long in UTF-8. Twelve of them take 24 bytes,
    // whereas a cut at twelve bytes would leave only six.
    Do("type \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    Tap("PopupProfile/Editor/Save");
    Wait(0.5);
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += "\u00e9";
    EXPECT_EQ(Do("get PlayerData")["value"]["playerInfo"]["name"].AsString(), twelve);
}

TEST_F(HomeScreenTest, TheNameThatANewPlayerIsGivenIsSavedWhole) {
    const std::string given = Do("get PlayerData")["value"]["playerInfo"]["name"].AsString();
    Tap("Top/Profile");
    Wait(0.5);
    // Saved without an edit, the name must come back unchanged, so the limit on typed names must
    // not shorten a given one.
    Tap("PopupProfile/Editor/Save");
    Wait(0.5);
    EXPECT_EQ(Do("get PlayerData")["value"]["playerInfo"]["name"].AsString(), given);
}

TEST_F(HomeScreenTest, PlayStartsTheLevel) {
    Tap("ButtonPlay/Play");
    WaitUntil([this] { return Scene() == "Game"; });
}

}  // namespace
