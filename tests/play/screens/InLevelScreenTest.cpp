// What the in-level screen shows a player as levels start one after another, played in the real game.
#include "board/level/LevelData.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "scenarios/board/BoardScenario.h"
#include "services/assets/EncryptedAssetModule.h"

namespace {

using namespace Kavri;

class InLevelScreen : public BoardScenario {
protected:
    /// Starts this shipped file as the next level, leaving whatever opens over it open.
    void StartFile(const std::string& name) {
        const auto text = EncryptedAssetModule::LoadAsset(name + ".txt");
        ASSERT_TRUE(text) << name;
        auto level = LevelData::Parse(*text, name + ".txt");
        ASSERT_TRUE(level) << name;
        level->LId = name;
        Pool::Get<Game>().currentTestLevelData = level;
        StartLevel();
    }
};

TEST_F(InLevelScreen, TheSettingsButtonComesWithTheSecondLevelThoughTheSceneStays) {
    StartPlayer(1);
    EXPECT_FALSE(CanTap("ScreenInGame/Setting"));
    WinBySolver();
    // The way a player goes on: by the win screen's button, straight into the next board.
    TapWhenReady("ScreenLevelWin/Next", 60);
    WaitUntil([this] { return Board()["level"].AsInt() == 2 && !Board()["finished"].AsBool() && IsBoardReady(); }, 60);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_TRUE(CanTap("ScreenInGame/Setting"));
}

TEST_F(InLevelScreen, AnObstacleIsIntroducedAtTheStartOfTheFirstLevelThatHoldsItAndNeverAgain) {
    StartPlayer(6);
    Pool::Get<PlayerSecret>().isShowedItemCover = false;
    StartFile("level_6");
    WaitUntil([this] { return CanTap("PopupNewItem/Close"); }, 5);
    EXPECT_TRUE(ShowsText("Complete the color order correctly to unlock the tube!"));
    EXPECT_TRUE(Pool::Get<PlayerSecret>().isShowedItemCover);
    Tap("PopupNewItem/Close");
    WaitUntil([this] { return !Shows("PopupNewItem"); }, 5);

    StartFile("level_6");
    Wait(1);
    EXPECT_FALSE(Shows("PopupNewItem"));
}

}  // namespace
