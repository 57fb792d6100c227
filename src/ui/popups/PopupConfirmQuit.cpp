#include "ui/popups/PopupConfirmQuit.h"

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

bool IsWinStreakActive() {
    const PlayerSecret& player = IDataExt::PlayerData();
    return IDataExt::Game().isHaveWinstreak && player.level >= Authored<StreakLadderConfig>().levelUnlock &&
           player.Part<StreakLadderRecord>().countWinStreak > 0;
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
    const bool isStreakAtStake = IsWinStreakActive();
    isCanQuit = !hasLives || !isStreakAtStake || isDaily;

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
    const bool isStreakAtStake = IsWinStreakActive();
    SetActive(animBallonbreak, isStreakAtStake);
    animLivesBreak->SetActive(!isStreakAtStake);
    if (!isStreakAtStake) return;
    animBallonbreak->SetAnimation("Idle", true);
    txtCountStreak->SetText(fmt::format("{}/{}", PlayerPart<StreakLadderRecord>().countWinStreak,
                                        Authored<StreakLadderConfig>().MileStoneStreakNearest()));
    txtStatus->SetText("You will lose your streak!");
}

void PopupConfirmQuit::OnQuitClick() {
    Tick();
    if (!std::exchange(isCanQuit, true)) return ShowStreakPage();
    Hide();
    PlayerPart<StreakLadderRecord>().countWinStreak = 0;
    if (const Action action = onQuitAction) action();
}

}  // namespace Kavri
