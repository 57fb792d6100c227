/*
 * Drives the cheat panel from outside with taps and typed text, and from inside by running the
 * actions of its entries. The tests reach one panel through Panel() and find entries by their
 * button text. An action may rewrite that text, so a test holds on to the entry it found, or
 * counts by prefix, to follow it past the change.
 */
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "services/ServicesScenario.h"

using namespace Kavri;
using _KavriModules::CheatCode;
using _KavriModules::ShowCheatCodeState;

class CheatCodeTest : public ServicesScenario {
protected:
    // Alternates between the top right and bottom left corners, starting top right. The pause is
    // in seconds and follows each tap.
    void TapCorners(int count, double pause = 0) {
        for (int i = 0; i < count; ++i) {
            Do(i % 2 ? "tap 10 950" : "tap 530 10");
            if (pause > 0) Do(fmt::format("wait {}", pause));
        }
    }
    static CheatCode& Panel() { return *CheatPanel(); }
};

TEST_F(CheatCodeTest, EightCornerTapsAndTheDailyCodeOpenThePanel) {
    StartGame();
    // Seven is one tap short of the eight that open the panel. The tap in the middle of the screen
    // then parts this run from the next.
    TapCorners(7);
    EXPECT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::Hide);
    Do("tap 270 480");
    // Corner taps far apart, such as the close buttons of popup after popup, never add up to it.
    TapCorners(9, 1.5);
    // Nine taps would be more than enough, so only the 1.5 seconds between them keep the panel
    // shut.
    EXPECT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::Hide);
    Do("tap 270 480");
    TapCorners(8);
    ASSERT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::ShowPasswordInput);
    Do("wait 0.2");
    Do("tap 270 85");
    // The code is typed with a blank on each side and must be accepted all the same.
    Do("type  " + CheatCode::GetOTPPassword() + " ");
    Do("wait 0.2");
    EXPECT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::ShowCheatCode);
    if (const char* shot = std::getenv("FIZZORA_PANEL_SHOT")) Do(std::string("shot ") + shot);

    // Once the code is known, three taps open it again, and taps in between do not close it.
    Panel().SetCheatCodeState(ShowCheatCodeState::Hide);
    TapCorners(3);
    EXPECT_EQ(Panel().showCheatCodeState(), ShowCheatCodeState::ShowCheatCode);
}

TEST_F(CheatCodeTest, EntriesReplaceByTextAndTheSearchIgnoresCase) {
    StartGame();
    auto first = Panel().AddCheatCodeButton("Set Level", {});
    Panel().AddCheatCodeButton("Set Level", {});
    EXPECT_EQ(Panel().Entries().back()->buttonText, "Set Level");
    EXPECT_EQ(std::ranges::count(Panel().Entries(), std::string("Set Level"),
                                 [](const auto& entry) { return entry->buttonText; }),
              1);
    // The lookup by text minds the case, unlike the search below.
    EXPECT_FALSE(Panel().GetCheatCodeParam("set level"));
    std::vector<std::string> found;
    for (const auto& entry : Panel().Filtered("set")) found.push_back(entry->buttonText);
    // "set" also matches inside "RESET", so the search looks for the text anywhere in an entry and
    // not only at its start.
    EXPECT_NE(std::ranges::find(found, "RESET Player Data!!!!!"), found.end());
    EXPECT_NE(std::ranges::find(found, "Set Level"), found.end());
}

TEST_F(CheatCodeTest, TheFieldEditorKeepsOneEntryPerFieldAndRefusesBadInput) {
    StartGame();
    Kavri::Game& game = IDataExt::Game();
    for (int opening = 0; opening < 2; ++opening) Panel().AddCheatCodeFromObject("Game", game, {});
    // A switch that no experiment or remote value sets.
    auto flag = Panel().GetCheatCodeParam("Game/isTestVibration: False");
    ASSERT_TRUE(flag);
    flag->action(*flag);
    EXPECT_TRUE(game.isTestVibration);
    EXPECT_EQ(flag->buttonText, "Game/isTestVibration: True");
    // The entry's text now ends in True. Registering the object again must still recognise the
    // field, or a second entry for it would appear beside the first.
    Panel().AddCheatCodeFromObject("Game", game, {});
    EXPECT_EQ(
        std::ranges::count_if(Panel().Entries(),
                              [](const auto& entry) { return entry->buttonText.starts_with("Game/isTestVibration"); }),
        1);

    auto number = Panel().GetCheatCodeParam("Game/maxLevel");
    ASSERT_TRUE(number);
    const int maxLevel = game.maxLevel;
    // Text that is no number leaves the field alone, and the same entry still accepts 300
    // afterwards.
    number->inputParams[0].value = "not a number";
    number->action(*number);
    EXPECT_EQ(game.maxLevel, maxLevel);
    number->inputParams[0].value = "300";
    number->action(*number);
    EXPECT_EQ(game.maxLevel, 300);

    auto toggle = Panel().GetCheatCodeParam("Toggle Game Params");
    ASSERT_TRUE(toggle);
    toggle->action(*toggle);
    EXPECT_FALSE(Panel().GetCheatCodeParam("Game/maxLevel"));
    EXPECT_TRUE(toggle->buttonText.ends_with("False"));
}
