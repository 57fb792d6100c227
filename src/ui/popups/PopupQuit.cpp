/*
 * Fills the page of a failed level from the player's record and the level's difficulty, and leads
 * home from it. Each button in lstBtnClose runs OnCloseLosePopup, which raises the loading cover
 * and then GO_MAIN.
 */
#include "ui/popups/PopupQuit.h"

#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

constexpr float kCoverSeconds = 0.5f;

// Any difficulty other than Hard and SuperHard gets the normal reward.
int GoldFor(LevelDifficulty difficulty) {
    const GameConfig& config = IDataExt::Config();
    if (difficulty == LevelDifficulty::SuperHard) return config.goldRewardSupperHard;
    return difficulty == LevelDifficulty::Hard ? config.goldRewardHard : config.goldRewardNormal;
}

}  // namespace

void PopupQuit::OnStart() {
    for (const Ref<Button>& button : lstBtnClose) SetEvent(button, [this] { OnCloseLosePopup(); });
}

void PopupQuit::Show() {
    BasePopup::Show();
    const LevelDifficulty difficulty = Game().LevelDifficulty();
    txtLevel->SetText(fmt::format("LEVEL {}", PlayerData().level));
    objFailedHaveLife->SetActive(!PlayerData().IsOutOfLives());
    objHardHaveLife->SetActive(difficulty == LevelDifficulty::Hard);
    objSupperHardHaveLife->SetActive(difficulty == LevelDifficulty::SuperHard);
    rewardGift->SetActive(difficulty == LevelDifficulty::SuperHard);
    txtRewardGold->SetNumber(GoldFor(difficulty));
}

void PopupQuit::OnCloseLosePopup() {
    // The cover goes up first, so that the popup closes and the scene changes behind it. No
    // callback is passed, so nothing here takes the cover down again.
    Screen<ScreenLoading>()->ShowLoading(kCoverSeconds, false, false);
    Hide();
    EventController::RaiseEvent(EventList::GamePlay::GO_MAIN);
    SetActive(UI()->bottleFake, false);
}

}  // namespace Kavri
