#include "core/state/GameConfig.h"
#include "support/Scenario.h"

namespace {

using base::Json;

/// A player past the tutorial in a level whose board is ready, with gold to spend and no helpers in stock.
class HelpersTest : public Scenario {
protected:
    void SetUp() override {
        StartOnLevel(29);
        EnterLevel();
        Wait(1);
        Do(R"(set PlayerData {"hybridData": {"DictResource": {"Gold": 5000, "Undo": 0, "Shuffle": 0, "AddTube": 0, "Key": 0}}})");
        Do("raise GamePlay.UPDATE_RESOURCE_UI");
    }

    /// The tubes that take pours, locked ones left out.
    int OpenTubes() { return static_cast<int>(Tubes("!locked").size()); }
    bool IsPopupUp() { return Shows("PopupHelper"); }
    static const Kavri::GameConfig& Config() {
        static const auto config = Kavri::LoadConfig<Kavri::GameConfig>("GameConfig");
        return config;
    }

    /// Pours once by the solver's first move.
    void PourOnce() {
        TapSolversMoves(1);
        WaitUntil([this] { return IsBoardReady(); });
    }
};

TEST_F(HelpersTest, AnUndoComesFromStockAndASkippedOrFailedAdCostsNothing) {
    PourOnce();
    Do(R"(set PlayerData {"hybridData": {"DictResource": {"Undo": 2}}})");
    TapWhenReady("ScreenInGame/UndoHelper/Undo");
    WaitUntil([this] { return IsBoardReady(); });
    EXPECT_EQ(Stock("Undo"), 1);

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
        EXPECT_EQ(Stock("Gold"), 5000) << mode;
        EXPECT_EQ(Stock("Undo"), 0) << mode;
        EXPECT_TRUE(CanTap("ScreenInGame/UndoHelper/Undo")) << mode;
    }
}

TEST_F(HelpersTest, TheShufflesGoldWaitsForItsTubeAndTheWandsIsTakenAtOnce) {
    TapWhenReady("ScreenInGame/ShuffleHelper/Shuffle");
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp(); });
    EXPECT_EQ(Stock("Gold"), 5000);
    EXPECT_TRUE(ShowsText("SELECT BOTTLE TO SHUFFLE"));
    TapWhenReady("CancelShuffle");
    Wait(0.5);
    EXPECT_FALSE(ShowsText("SELECT BOTTLE TO SHUFFLE"));
    EXPECT_EQ(Stock("Gold"), 5000);

    // The wand is behind its switch; a pour brings the helper bar up to date.
    Do(R"(set Game {"isHaveHelperKey": true})");
    PourOnce();
    ASSERT_TRUE(CanTap("ScreenInGame/MagicWandHelper/MagicWand"));
    Tap("ScreenInGame/MagicWandHelper/MagicWand");
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp(); });
    EXPECT_EQ(Stock("Gold"), 5000 - Config().priceGoldHelperKey);
    EXPECT_EQ(Stock("Key"), 1);
}

TEST_F(HelpersTest, AnAddedTubeIsPaidForWithGold) {
    const int open = OpenTubes();
    // The locked tube on the board, or else the helper's button, offers the extra tube.
    if (const std::vector<Json> locked = Tubes("locked"); !locked.empty()) {
        TapAt(locked.front());
    } else {
        TapWhenReady("ScreenInGame/AddTubeHelper/AddTube");
    }
    WaitUntil([this] { return IsPopupUp(); });
    Wait(0.5);
    TapWhenReady("PopupHelper/Gold");
    WaitUntil([this] { return !IsPopupUp() && IsBoardReady(); });
    EXPECT_EQ(Stock("Gold"), 5000 - Config().priceGoldHelperAddNormalTube);
    EXPECT_EQ(OpenTubes(), open + 1);
}

}  // namespace
