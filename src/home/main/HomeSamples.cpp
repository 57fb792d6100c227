// The home screen in its states.
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/LevelConfig.h"
#include "home/main/ButtonPlay.h"
#include "home/main/ScreenMain.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/GroupFx.h"
#include "ui/gallery/Gallery.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/resources/ResourceUI.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"

namespace Kavri {

namespace {

/// The play button in the look of a hard or super-hard level.
void ShowDifficulty(bool isSuperHard) {
    Game& game = IDataExt::Game();
    game.isHaveTagLevel = true;
    game.currentLevelModel = std::make_shared<LevelConfigModel>();
    game.currentLevelModel->isHard = !isSuperHard;
    game.currentLevelModel->isSuperHard = isSuperHard;
    const Ref<ButtonPlay> play = Screen<ScreenMain>()->m_BtnPlay;
    play->CacheDifficulty();
    play->UpdateState();
}

void FiveTabs() {
    IDataExt::Game().isHaveCardCollection = true;
}

}  // namespace

void AddHomeSamples(Samples& samples) {
    samples.push_back({"ScreenMain", Stage::Home, [] {}});
    samples.push_back({"ScreenMain.Shop", Stage::Home, [] { Screen<ScreenMain>()->ShowIAPShop(); }});
    samples.push_back({"ScreenMain.Hard", Stage::Home, [] { ShowDifficulty(false); }});
    samples.push_back({"ScreenMain.SuperHard", Stage::Home, [] { ShowDifficulty(true); }});
    samples.push_back({.name = "ScreenMain.FiveTabs", .stage = Stage::Home, .show = [] {}, .prepare = FiveTabs});
    samples.push_back({.name = "ScreenMain.FiveTabs.Shop",
                       .stage = Stage::Home,
                       .show = [] { Screen<ScreenMain>()->ShowIAPShop(); },
                       .prepare = FiveTabs});
    // Caught in the middle of its swell into the next level.
    samples.push_back({.name = "ScreenMain.NextLevel",
                       .stage = Stage::Home,
                       .show = [] { Screen<ScreenMain>()->m_BtnPlay->OnAnimNextLevel({}); },
                       .seconds = 0.35f});
    // Caught in the air.
    samples.push_back({.name = "GroupFxCoin",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               // A flight only shows what the wallet has been given already.
                               IDataExt::PlayerData().hybridData.AddResource(ResourceType::Gold, 25);
                               // The gold bar, which shows, is where they land.
                               Screen<GroupFxCoin>()->RunFXAddCoin(25, Vec2(0), {});
                           },
                       .seconds = 0.45f});
    samples.push_back({.name = "ConfettiGroup",
                       .stage = Stage::Home,
                       .show = [] { Pool::Find<ConfettiGroup>()->ShowConfetti(); },
                       .seconds = 0.8f});
    samples.push_back(
        {.name = "MoneyPanel", .stage = Stage::Level, .show = [] { Screen<MoneyPanel>()->Show(); }, .staysUp = true});
}

}  // namespace Kavri
