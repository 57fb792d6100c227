#include "home/streak_ladder/StreakLadderFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"

namespace Kavri {

void AddStreakLadderSamples(std::vector<Sample>& samples);

namespace {

int LevelUnlock() {
    return Authored<StreakLadderConfig>().levelUnlock;
}

/// Due while a reward waits, a streak is new, or the win screen asked for it. TODO(streak ladder): PopupStreakLadder,
/// whose showing (pass->Shows()) has the pass go on in its short form.
engine::Routine ShowLadder(std::shared_ptr<HomePass> /*pass*/) {
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    const bool isDue = IDataExt::Game().isHaveWinstreak && IDataExt::PlayerData().level >= LevelUnlock() &&
                       (ladder.IsHaveRewardNotCollect() || ladder.needShowPopupWinStreak || ladder.isNewWinstreak);
    if (isDue) ladder.needShowPopupWinStreak = false;
    co_return;
}

}  // namespace

void StreakLadderFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("streak ladder", ShowLadder);
}

void StreakLadderFeature::OnGameStart() {
    // A level left unfinished breaks the streak; a streak past the ladder's end starts it again.
    if (!IDataExt::Game().isHaveWinstreak) return;
    const StreakLadderConfig& config = Authored<StreakLadderConfig>();
    PlayerSecret& player = IDataExt::PlayerData();
    if (player.level < config.levelUnlock) return;
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    if (player.isPlayedGame) {
        ladder.countWinStreak = 0;
    } else if (ladder.IsFinishBalloonStreak() ||
               (!config.lstLevelHaveReward.empty() && ladder.countWinStreak >= config.lstLevelHaveReward.back())) {
        ladder.ResetStreakLadder();
    }
}

void StreakLadderFeature::OnGameOver(bool isVictory) {
    // The level has risen already: the win counts from the ladder's unlock level on.
    const int levelWon = IDataExt::PlayerData().level - 1;
    if (isVictory && IDataExt::Game().isHaveWinstreak && levelWon >= LevelUnlock()) {
        ++PlayerPart<StreakLadderRecord>().countWinStreak;
    }
}

void StreakLadderFeature::OnWinScreenShown(ScreenLevelWin& /*screen*/) {
    // The win that reaches the ladder's unlock level introduces it at home.
    if (IDataExt::Game().isHaveWinstreak && LevelUnlock() == IDataExt::PlayerData().levelTracking + 1) {
        IDataExt::Game().isAutoShowTutorialBalloonStreak = true;
        PlayerPart<StreakLadderRecord>().needShowPopupWinStreak = true;
    }
}

bool StreakLadderFeature::IsNeedToGoHome() {
    // A milestone's reward waits on the ladder.
    return PlayerPart<StreakLadderRecord>().IsHaveRewardNotCollect();
}

std::optional<LevelStake> StreakLadderFeature::StakeInLevel() {
    const StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    if (!IDataExt::Game().isHaveWinstreak || IDataExt::PlayerData().level < LevelUnlock() || ladder.countWinStreak <= 0)
        return std::nullopt;
    return LevelStake{.count = ladder.countWinStreak, .goal = Authored<StreakLadderConfig>().MileStoneStreakNearest()};
}

void StreakLadderFeature::OnLevelQuit(bool isFromLoseScreen) {
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    ladder.countWinStreak = 0;
    // Left from the lose screen, the ladder shows its fall at home.
    if (isFromLoseScreen) ladder.needShowPopupWinStreak = true;
}

void StreakLadderFeature::AddSamples(std::vector<Sample>& samples) {
    AddStreakLadderSamples(samples);
}

}  // namespace Kavri
