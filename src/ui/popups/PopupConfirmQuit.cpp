/*
 * Fills the quit confirmation and decides how many presses it takes to leave. Show picks the first
 * page: the one about the life or the daily challenge where lives count, and the streak page where
 * they don't. It also sets isCanQuit, which OnQuitClick reads to either turn to the streak page or
 * quit.
 */
#include "ui/popups/PopupConfirmQuit.h"

#include "core/feature/Features.h"
#include "core/state/Game.h"
#include "ui/popups/MultiplierBar.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

bool IsWinStreakActive() {
    return StakeInLevel().has_value();
}

void PopupConfirmQuit::OnStart() {
    SetEvent(btnQuit, [this] { OnQuitClick(); });
}

void PopupConfirmQuit::Show(Action quitAction) {
    onQuitAction = std::move(quitAction);
    Show();
}

void PopupConfirmQuit::Show() {
    const bool isDaily = Game().gameMode == GameMode::DailyChallenge;
    const bool hasLives = Game().isHaveLive;
    const bool isStreakAtStake = IsWinStreakActive() || MultiplierInLevel().has_value();
    // A second page is due when lives count, something is at stake and the level is not the daily
    // challenge. A normal level with a streak thus takes two presses, and the daily challenge one.
    isCanQuit = !hasLives || !isStreakAtStake || isDaily;
    // The bar may still be draining from an earlier showing, and ShowStreakPage starts it again
    // only if there is a multiplier.
    coefficientMagicStreak->Stop();

    if (hasLives) {
        txtStatus->SetText(isDaily ? "Challenge will be failed!" : "You will lose 1 life!");
        SetActive(animBallonbreak, false);
        animLivesBreak->SetActive(!isDaily);
    } else {
        ShowStreakPage();
    }
    // One picture at a time: without lives, the text is about the streak even in the daily challenge.
    animDailyChallenge->SetActive(isDaily && hasLives);

    const LevelDifficulty difficulty = Game().LevelDifficulty();
    groupNormal->SetActive(difficulty == LevelDifficulty::Normal);
    groupHard->SetActive(difficulty == LevelDifficulty::Hard);
    groupSuperHard->SetActive(difficulty == LevelDifficulty::SuperHard);
    BasePopup::Show();
}

void PopupConfirmQuit::ShowStreakPage() {
    const std::optional<LevelStake> stake = StakeInLevel();
    const std::optional<LevelMultiplier> multiplier = MultiplierInLevel();
    SetActive(animBallonbreak, stake.has_value());
    animLivesBreak->SetActive(!stake && !multiplier);
    if (multiplier) coefficientMagicStreak->ShowDraining(*multiplier);
    if (stake) {
        animBallonbreak->SetAnimation("Idle", true);
        txtCountStreak->SetText(fmt::format("{}/{}", stake->count, stake->goal));
    }
    if (stake || multiplier) txtStatus->SetText("You will lose your streak!");
}

void PopupConfirmQuit::OnQuitClick() {
    Tick();
    // The exchange reads the old value and sets the flag in one step, so the press after the
    // streak page quits.
    if (!std::exchange(isCanQuit, true)) return ShowStreakPage();
    Hide();
    QuitLevel(false);
    // A copy is called, so the action can give this popup a new action without destroying the one
    // that is running.
    if (const Action action = onQuitAction) action();
}

}  // namespace Kavri
