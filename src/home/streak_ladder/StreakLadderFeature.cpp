#include "home/streak_ladder/StreakLadderFeature.h"

#include "core/Kavri.h"
#include "core/feature/HomeChain.h"
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/streak_ladder/BalloonStreakControl.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

void AddStreakLadderSamples(std::vector<Sample>& samples);

namespace {

int LevelUnlock() {
    return Authored<StreakLadderConfig>().levelUnlock;
}

/// Due while a reward waits, a streak is new, or the win screen asked for it. After it the pass goes on in its short
/// form.
engine::Routine ShowLadder(std::shared_ptr<HomePass> pass) {
    StreakLadderRecord& ladder = PlayerPart<StreakLadderRecord>();
    const bool isDue = IDataExt::Game().isHaveWinstreak && IDataExt::PlayerData().level >= LevelUnlock() &&
                       (ladder.IsHaveRewardNotCollect() || ladder.needShowPopupWinStreak || ladder.isNewWinstreak);
    const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>();
    if (!isDue || !popup) co_return;
    ladder.needShowPopupWinStreak = false;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    const HomeSignal closed;
    popup->AddCallBack(closed.Raise()).Show();
    pass->Shows();
    co_await closed.Raised();
}

}  // namespace

void StreakLadderFeature::AddHomeSteps(HomeSteps& steps) {
    steps.Add("streak ladder", ShowLadder, [] { return std::vector<Ref<ScreenUI>>{Screen<PopupStreakLadder>()}; });
}

void StreakLadderFeature::BuildHomeIcons(HomeIcons& icons) {
    icons.left.push_back(Make<StreakHomeIcon>().Inactive().Bind(homeIcon));
}

void StreakLadderFeature::CheckHomeIcons(Node& /*home*/) {
    if (!homeIcon) return;
    homeIcon->CheckState();
    const Ref<GamePlayGroup> play = IDataExt::GamePlay();
    if (play && play->isShowAnimUpStreak) {
        play->isShowAnimUpStreak = false;
        if (homeIcon->GetNode().IsActiveSelf()) homeIcon->DoEffectFuelUpIcon();
    }
}

void StreakLadderFeature::OnLevelStart() {
    // The popup lasts the whole run: a level started from under it takes it away.
    if (const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>(); popup && popup->IsShow()) popup->Hide();
}

void StreakLadderFeature::BuildWinStrips(std::vector<Layout>& strips) {
    // At the foot, under the next level's name.
    strips.push_back(Make<BalloonStreakControl>().Dock(anchor::kBottom).At(0, 14).Inactive().Bind(winStrip));
}

void StreakLadderFeature::ShowWinStrips(ScreenLevelWin& /*screen*/) {
    if (winStrip && IDataExt::PlayerData().level >= LevelUnlock()) winStrip->ActiveBalloonStreak(0, false);
}

void StreakLadderFeature::ShowGiveUpStrips(Node& /*card*/, bool isFail) {
    if (winStrip && isFail) winStrip->ActiveBalloonStreak(0, true);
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
        // The icon rises at home with the step just won.
        if (const Ref<GamePlayGroup> play = IDataExt::GamePlay()) play->isShowAnimUpStreak = true;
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
