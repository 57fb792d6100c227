/*
 * Tests the command harness itself on a small menu built in SetUp, so that no game screen can
 * influence the results. Commands go in as text lines and answers come back as JSON: Do is used
 * where a command should succeed, and harness->Run where the failure itself is examined. The later
 * tests turn to time and storage, and to what outlives a kill.
 */
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace {

using namespace engine;

/// A small scene of its own on a 540x960 screen, where a pixel is two canvas units.
class HarnessTest : public Scenario {
protected:
    void SetUp() override {
        StartEmpty();
        // Six buttons, each with a reason to be there: two share a name, Far lies off the screen
        // and Covered sits under a panel that takes the pointer. That leaves the four that the
        // listing test expects.
        Canvas(Layer::Ui)
            .Named("Menu")
            .Children(Key("Play").At(0, 400).Bind(play), Key("AutoPlay").At(0, 0), Key("Twin").At(-300, 0),
                      Key("Twin").At(300, 0), Key("Far").At(2000, 0), Key("Covered").At(0, -400),
                      Fill(kBlack).Named("Cover").Size(300, 300).At(0, -400).BlocksPointer(),
                      Label("Faded", {}).Alpha(0))
            .Spawn();
        play->onClick.Subscribe(*play, [this] { ++plays; });
        Wait(0.1);
    }

    static Layout Key(const std::string& name) {
        // The bold tags are part of the label, yet the listing must show the bare name.
        return Fill(kWhite).Named(name).Size(200, 100).AsButton().Children(Label("<b>" + name + "</b>", {}).Stretch());
    }

    Ref<Button> play;
    int plays = 0;
};

TEST_F(HarnessTest, ListsAndTapsWhatAPlayerCouldReach) {
    const Json buttons = Do("screen")["buttons"];
    ASSERT_EQ(buttons.AsArray().size(), 4U) << buttons.Dump();
    // The canvas is 1080 by 1920 with its origin in the centre and y pointing up. The left edge is
    // (540 - 100) / 2 = 220, the top is (960 - 400 - 50) / 2 = 255, and the size is halved to 100
    // by 50.
    EXPECT_EQ(buttons.AsArray()[0],
              Json::Parse(R"({"path": "Menu/Play", "text": "Play", "rect": [220, 255, 100, 50]})"));
    EXPECT_TRUE(ShowsText("AutoPlay"));
    EXPECT_FALSE(ShowsText("Faded"));
    EXPECT_FALSE(ShowsText("Far"));

    // Three clicks count: by name, by position, and as press and release. The last tap at y 340
    // lies below the button, which ends at 305.
    for (const char* line : {"tap Play", "tap 270 280", "press 270 280", "release", "tap 270 340"}) Do(line);
    EXPECT_EQ(plays, 3);
}

TEST_F(HarnessTest, ABadCommandSaysWhyAndRunsNoFrame) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "Unknown command"},
        {"wait", "Expected"},
        {"wait nan", "Expected"},
        {"wait -1", "0 seconds or more"},
        {"wait 3601", "up to an hour"},
        {"wait 1e12", "up to an hour"},
        {"tap 5", "for Y"},
        {"tap 1 2 3", "Unexpected"},
        {"tap Stop", "No button"},
        {"tap Twin", "Several"},
        {"tap Covered", "lands on Menu/Cover"},
        {"tap Far", "off the screen"},
        {"key Nonesuch", "no key"},
        {"clock 2026-13-01", "Expected a time"},
    };
    // Equal stats before and after show that no refused command ran a frame.
    const Json before = Do("stats");
    for (const auto& [line, reason] : cases) {
        const Json answer = harness->Run(line);
        EXPECT_FALSE(answer["ok"].AsBool()) << line;
        EXPECT_NE(answer.Dump().find(reason), std::string::npos) << answer.Dump();
    }
    EXPECT_EQ(Do("stats"), before);
}

TEST_F(HarnessTest, ACaughtExceptionFailsOnlyItsOwnCommand) {
    const LogCapture expected(LogLevel::Exception);
    play->onClick.Subscribe(*play, [] { throw std::runtime_error("oops"); });
    EXPECT_EQ(harness->Run("tap Play"), Json::Parse(R"({"ok": false, "exception": "oops"})"));
    Do("wait 1");
}

TEST_F(HarnessTest, TheClocksGoOnInTheBackgroundButTheGameDoesNot) {
    Do("clock 2027-01-01T00:00:00");
    Do("wait 1");
    Do("clock -0.5");
    const int64_t frames = Time::Frame();
    for (const char* line : {"background", "wait 600", "foreground"}) Do(line);
    EXPECT_EQ(Time::Frame(), frames);
    Do("background");
    EXPECT_NE(harness->Run("wait 4e7").Dump().find("up to a year"), std::string::npos);
    Do("foreground");
    // One second forward, half a second back and 600 seconds in the background make ten minutes
    // and a half second.
    EXPECT_EQ(Time::Now().ToString(), DateTime::Parse("2027-01-01T00:10:00.5")->ToString());
    harness->Frame();
    EXPECT_GT(Time::Real(), 601);
    EXPECT_LT(Time::Game(), 2);
}

TEST_F(HarnessTest, PausingAndQuittingSaveWhatTheirListenersStored) {
    // Looks the store up on each use, so that no reference is held across a restart.
    const auto store = []() -> auto& {
        return platform::TheDevice().store;
    };
    TheWorld().paused.Subscribe(TheWorld(), [&](bool) { store().SetInt("paused", 1); });
    Do("background");
    // Written after the pause has saved, and the kill follows with no further save, so this key
    // must be missing from the final list.
    store().SetInt("lost", 1);
    KillAndRestart();

    TheWorld().quitting.Subscribe(TheWorld(), [&] { store().SetInt("quit", 1); });
    platform::TheDevice().RequestQuit(3);
    EXPECT_TRUE(Do("wait 1")["quit"].AsBool());
    EXPECT_EQ(harness->App().ExitCode(), 3);
    KillAndRestart();
    EXPECT_EQ(store().Keys(), (std::vector<std::string>{"paused", "quit"}));
}

}  // namespace
