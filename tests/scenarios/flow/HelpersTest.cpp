#include <optional>

#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the tutorial in a level whose board is ready, with gold to spend and no helpers in stock.
class HelpersTest : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
        Do(R"(set PlayerData {"level": 29})");
        Restart();
        Wait(1.5);
        Do("raise GamePlay.NEW_GAME");
        WaitUntil([this] { return IsBoardReady(); });
        Wait(1);
        Do(R"(set PlayerData {"hybridData": {"DictResource": {"Gold": 5000, "Undo": 0, "Shuffle": 0, "AddTube": 0, "Key": 0}}})");
        Do("raise GamePlay.UPDATE_RESOURCE_UI");
    }

    bool IsBoardReady() {
        const Json board = harness->Run("board");
        return board["ok"].AsBool() && board["ready"].AsBool();
    }
    int Count(std::string_view resource) {
        return Do("get PlayerData")["value"]["hybridData"]["DictResource"][resource].AsInt();
    }
    /// The tubes that take pours, locked ones left out.
    int OpenTubes() {
        int open = 0;
        const Json boardAnswer = Do("board");
        for (const Json& tube : boardAnswer["tubes"].AsArray()) {
            if (tube["kinds"].Dump().find("locked") == std::string::npos) ++open;
        }
        return open;
    }
    /// The place to tap on the first locked tube, if there is one.
    std::optional<std::string> LockedTube() {
        const Json boardAnswer = Do("board");
        for (const Json& tube : boardAnswer["tubes"].AsArray()) {
            if (tube["kinds"].Dump().find("locked") != std::string::npos) {
                return fmt::format("tap {} {}", tube["x"].AsInt(), tube["y"].AsInt());
            }
        }
        return std::nullopt;
    }
    bool IsPopupUp() { return Do("screen")["screens"].Dump().find("PopupHelper") != std::string::npos; }
    static const Kavri::GameConfig& Config() {
        static const auto config = Kavri::LoadConfig<Kavri::GameConfig>("GameConfig");
        return config;
    }

    /// Pours once by the solver's first move.
    void PourOnce() {
        const Json move = Do("solve")["moves"].AsArray().front();
        for (const Json& id : move.AsArray()) {
            WaitUntil([this] { return IsBoardReady(); });
            const Json boardAnswer = Do("board");
            for (const Json& tube : boardAnswer["tubes"].AsArray()) {
                if (tube["id"] == id) Do(fmt::format("tap {} {}", tube["x"].AsInt(), tube["y"].AsInt()));
            }
        }
        WaitUntil([this] { return IsBoardReady(); });
    }
};

TEST_F(HelpersTest, AnUndoComesFromStockAndASkippedOrFailedAdCostsNothing) {
    PourOnce();
    Do(R"(set PlayerData {"hybridData": {"DictResource": {"Undo": 2}}})");
    TapWhenReady("ScreenInGame/UndoHelper/Undo");
    WaitUntil([this] { return IsBoardReady(); });
    EXPECT_EQ(Count("Undo"), 1);

    PourOnce();
    Do(R"(set PlayerData {"hybridData": {"DictResource": {"Undo": 0}}})");
    for (const char* mode : {"skip", "fail"}) {
        Do(fmt::format("ads {}", mode));
        TapWhenReady("ScreenInGame/UndoHelper/Undo");
        WaitUntil([this] { return IsPopupUp(); });
        Wait(0.5);
        TapWhenReady("PopupHelper/Watch");
        Wait(5);
        if (CanTap("ScreenAdPlaceholder/Close")) Tap("ScreenAdPlaceholder/Close");
        Wait(1);
        EXPECT_EQ(Count("Gold"), 5000) << mode;
        EXPECT_EQ(Count("Undo"), 0) << mode;
        EXPECT_TRUE(CanTap("ScreenInGame/UndoHelper/Undo")) << mode;
    }
}

TEST_F(HelpersTest, TheShufflesGoldWaitsForItsTubeAndTheWandsIsTakenAtOnce) {
    TapWhenReady("ScreenInGame/ShuffleHelper/Shuffle");
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp(); });
    EXPECT_EQ(Count("Gold"), 5000);
    EXPECT_TRUE(ShowsText("SELECT BOTTLE TO SHUFFLE"));
    TapWhenReady("CancelShuffle");
    Wait(0.5);
    EXPECT_FALSE(ShowsText("SELECT BOTTLE TO SHUFFLE"));
    EXPECT_EQ(Count("Gold"), 5000);

    // The wand is behind its switch; a pour brings the helper bar up to date.
    Do(R"(set Game {"isHaveHelperKey": true})");
    PourOnce();
    ASSERT_TRUE(CanTap("ScreenInGame/MagicWandHelper/MagicWand"));
    Tap("ScreenInGame/MagicWandHelper/MagicWand");
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp(); });
    EXPECT_EQ(Count("Gold"), 5000 - Config().priceGoldHelperKey);
    EXPECT_EQ(Count("Key"), 1);
}

TEST_F(HelpersTest, AnAddedTubeIsPaidForWithGold) {
    const int open = OpenTubes();
    // The locked tube on the board, or else the helper's button, offers the extra tube.
    if (const auto locked = LockedTube()) {
        Do(*locked);
    } else {
        TapWhenReady("ScreenInGame/AddTubeHelper/AddTube");
    }
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp() && IsBoardReady(); });
    EXPECT_EQ(Count("Gold"), 5000 - Config().priceGoldHelperAddNormalTube);
    EXPECT_EQ(OpenTubes(), open + 1);
}

}  // namespace
