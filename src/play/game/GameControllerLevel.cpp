// The start, end, continue and leaving of a level, and the books kept around them.
#include <algorithm>

#include "board/order/SlotOrder.h"
#include "board/tube/TubeModel.h"
#include "core/audio/SoundController.h"
#include "core/feature/Features.h"
#include "core/framework/FeatureEvents.h"
#include "core/motion/TemplateHelper.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/state/HybridConfig.h"
#include "play/board/InGameGroup.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/flow/LevelChoice.h"
#include "play/game/GameController.h"
#include "play/screens/ScreenInGame.h"
#include "play/screens/ScreenLevelLose.h"
#include "play/screens/ScreenLevelWin.h"
#include "services/ads/AdsController.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

/// Levels whose wins count for a daily task of their own.
constexpr int kMilestoneLevels[] = {50, 75};

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// May be null, so callers test the result before they use it.
Ref<InGameGroup> Level() {
    return Pool::Find<InGameGroup>();
}

/// A level's board is up: the scene of play is loaded and its board shows.
bool IsInLevel() {
    const Ref<InGameGroup> level = Level();
    return level && level->GetNode().IsActiveInTree();
}

/// Tubes and order bags made ready at start-up, enough for the busiest board.
constexpr int kPooledTubes = 30;
constexpr int kPooledSlots = 4;

Template prefabBottle() {
    return InGameGroup::BottleTemplate(TubeModel::Ordinary);
}

Template prefabLongBottle10() {
    return InGameGroup::BottleTemplate(TubeModel::Long10);
}

Template prefabLongBottle16() {
    return InGameGroup::BottleTemplate(TubeModel::Long16);
}

Template prefabLongBottle20() {
    return InGameGroup::BottleTemplate(TubeModel::Long20);
}

/// The same template as the bags of the level are made from.
Template prefabSlotOrder() {
    return Template::Of<SlotOrder>();
}

void HideBannerForResult() {
    if (!IDataExt::Game().isHaveBannerAds) return;
    IDataExt::Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, false, false);
    AdsController::UpdateWhiteBannerSize(false, false);
}

}  // namespace

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    namespace GamePlay = EventList::GamePlay;
    // Only these three results are held back outside a level. NEXT_TUTORIAL also books a win, but
    // it does not pass through this check.
    const bool isLevelResult =
        gameEvent == GamePlay::LEVEL_WIN || gameEvent == GamePlay::LEVEL_LOSE || gameEvent == GamePlay::LEVEL_SKIP;
    if (isLevelResult && !IsInLevel()) {
        // A result is a level's: heard at home, it neither books a level nor shows a result screen.
        return LogInfo("{} heard outside a level, and passed over", gameEvent);
    }
    if (gameEvent == GamePlay::NEW_GAME) {
        Kavri::GamePlayGroup& play = *IDataExt::GamePlay();
        if (IDataExt::Game().IsDailyChallenge()) {
            OnNewGameDailyChallenge();
            play.isInGamePlay = true;
        } else {
            // A normal level left unfinished counts as a loss at the next start.
            if (Game().verDynamicLevel > 0) PlayerData().SetIsPlayingNormalMode(true);
            OnNewGame();
            play.isInGamePlay = true;
            PlayerData().isPlayedGame = false;
        }
        // OnLevelContinue counts up from this zero, so the value is the number of continues in the
        // current level.
        play.timePlayOn = 0;
        if (const Ref<InGameGroup> level = Level()) level->isGameOver = false;
        Game().goldRewardEndGame = 0;
        // The features are told last, when the level's start is booked and the counters of the
        // previous level are cleared.
        for (Feature* feature : Features()) feature->OnLevelStart();
    } else if (gameEvent == GamePlay::LEVEL_WIN) {
        OnLevelWin();
    } else if (gameEvent == GamePlay::LEVEL_LOSE) {
        OnLevelLose();
    } else if (gameEvent == GamePlay::LEVEL_CONTINUE) {
        OnLevelContinue();
    } else if (gameEvent == GamePlay::LEVEL_SKIP) {
        // A skip ends the play without OnGameOver, so this branch neither advances the player's
        // level nor books a win or a loss.
        IDataExt::GamePlay()->SetFinishPlay();
    } else if (gameEvent == GamePlay::NEXT_TUTORIAL) {
        // The win is booked first because OnGameOver advances the player's level, and the new game
        // raised next has to start on that level.
        OnGameOver(true);
        EventController::RaiseEvent(GamePlay::NEW_GAME, {.p0 = false});
    } else if (gameEvent == GamePlay::GO_MAIN) {
        OnGoHome(param);
    } else if (gameEvent == EventList::Service::COUNT_ONE_SEC) {
        UpdateTimeLifePerSec();
    } else if (gameEvent == EventList::Service::PUSH_SHOW_INTER) {
        const auto count = param.p0.As<int64_t>();
        // Only the counts in the list are reported, so an empty list reports none. With 5 and 10
        // in it, the fifth raise's count of 5 goes out as "inter_5" and a count of 6 is passed
        // over.
        if (Contains(ListEventInterAdjust, static_cast<int>(count)))
            Services()->PushEvent(fmt::format("inter_{}", count));
    } else if (gameEvent == EventList::Service::REMOTE_CONFIG_LOADED) {
        OnRemoteConfigLoaded();
    }
}

void GameController::OnNewGameDailyChallenge() {
    // A daily challenge only starts its clock here. The play counts, level events and lives
    // countdown of OnNewGame belong to the normal levels.
    Game().SetTimeStartLevel();
}

void GameController::OnNewGame() {
    PlayerSecret& player = PlayerData();
    HybridData& wallet = player.hybridData;
    const int lives = wallet.GetResourceCount(ResourceType::Live);
    IDataExt::GamePlay()->isAnimOrderV2 = Game().isAnimOrderV2;
    Screen<MoneyPanel>()->Hide();
    // Raised but never lowered here. A level not yet lost starts with the flag equal to its
    // number, which a win reads as a first try. After a loss the flag is already one higher, and
    // this line leaves it so.
    if (player.flagCheckTryWins < player.level) player.flagCheckTryWins = player.level;
    Game().SetTimeStartLevel();
    m_IsPlayWithUnlimitedLives = player.IsUnlitmitedLives();
    // At full lives the countdown waits: it starts afresh whenever it has work again.
    if (!m_IsPlayWithUnlimitedLives && lives == m_LifeConfig().maxLife)
        wallet.timeRefillLeft = m_LifeConfig().timeRefill;
    PushPlayLevelEvent();
}

bool GameController::IsRoundLevel(int level) {
    if (level <= 0) return false;
    int power = 1;
    while (power <= level / 10) power *= 10;
    // `power` is now the largest power of ten not above the level, so the remainder is zero only
    // when all digits after the first are zero. For 300 it is 100 and the remainder 0; for 250 it
    // is 100 and the remainder 50; for 7 it is 1, which divides everything.
    return level % power == 0;
}

void GameController::PushPlayLevelEvent() {
    PlayerSecret& player = PlayerData();
    ++player.countPlayLevel;
    player.levelTracking = player.level;
    Services()->PushEvent(TrackingEvent::LevelStart());

    // True at the first start of a level and false at its replays, so the count goes 1, 2, 3 over
    // three starts of the same level. It must run after the increment above, which it overrides
    // with 1.
    if (player.levelTracking != player.levelFirstTime) {
        player.levelFirstTime = player.levelTracking;
        player.countPlayLevel = 1;
        player.sessionStartLevel = player.session;
        Services()->PushEvent(TrackingEvent::PlayLevelFirstTime());
        if (Contains(m_ListLevelFirstTimeAdjust, player.level)) {
            Services()->PushEvent(fmt::format("play_level_first_time_{}", player.level));
        }
        Services()->SetUserProperty("Level", std::to_string(player.level));
    }
    Services()->PushEvent(TrackingEvent::PlayLevel());
    Services()->SetUserProperty("last_status", "playing");
    // One condition for both sources, so a level that is round and also in the list, such as 20,
    // is reported once.
    if (IsRoundLevel(player.level) || Contains(m_ListLevelAdjust, player.level)) {
        Services()->PushEvent(fmt::format("play_level_{}", player.level));
    }
    // Raised after the counters above have changed, so that a save made on it includes them.
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GameController::OnLevelWin() {
    HideBannerForResult();
    PlayerSecret& player = PlayerData();
    if (IDataExt::Game().IsDailyChallenge()) {
        ++Game().countWinDailyChallenge;
        OnGameDailyChallengeOver(true);
        Screen<ScreenLevelWin>()->PayBaseGold();
        Screen<ScreenLevelWin>()->Show();
    } else {
        if (Game().verDynamicLevel > 0) {
            player.SetIsPlayingNormalMode(false);
            player.ResetContinuousLoses();
        }
        // Must come before OnGameOver, which advances player.level; after that the flag would be
        // compared with the next level's number.
        if (player.flagCheckTryWins == player.level) ++player.firstTryWins;
        OnGameOver(true);
        player.isPlayedGame = false;
        // Paid before a feature can take over the presentation, so the gold does not depend on
        // when the win screen opens.
        Screen<ScreenLevelWin>()->PayBaseGold();
        // A feature may show something first, as the rescued animal, and the win screen waits for it.
        const Action showWin = [] { Screen<ScreenLevelWin>()->Show(); };
        const auto presents = [&showWin](Feature* feature) { return feature->PresentWin(showWin); };
        // any_of stops at the first feature that answers true, and the later ones are not asked.
        // That feature then has to call showWin itself; when none answers true, the win screen
        // opens at once.
        if (!std::ranges::any_of(Features(), presents)) showWin();
    }
    soundController()->PlaySound(Config().soundConfig->GetLevelWin(), 1, false);
}

void GameController::StopPlayTime() {
    IDataExt::Game().SetTimeEndLevel();
}

void GameController::OnGameOver(bool isVictory) {
    // The clock stops before any event or feature is told of the end, so the time taken by the
    // books is not counted as play.
    StopPlayTime();
    IDataExt::GamePlay()->IsWin = isVictory;
    PlayerSecret& player = PlayerData();
    const Kavri::Game& game = Game();
    if (isVictory) {
        if (Contains(m_ListLevelCompleteAdjust, player.levelTracking)) {
            Services()->PushEvent(fmt::format("complete_level_first_time_{}", player.levelTracking));
        }
        Services()->PushEvent(TrackingEvent::LevelComplete());
        EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_WIN);
        if (player.flagCheckTryWins == player.level) {
            EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_WIN_FIRST_TIME);
        }
        if (game.LevelDifficulty() != LevelDifficulty::Normal) {
            EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_WIN_HARD);
        }
        if (std::ranges::find(kMilestoneLevels, player.level) != std::end(kMilestoneLevels)) {
            EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_COMPLETE_LVL);
        }
        // The checks above are about the level just played, so they all stand before this call. A
        // win on level 50 must meet the milestone test while player.level is still 50.
        player.AddLevel();
        player.wasShownRate = false;
        Services()->SetUserProperty("last_status", "win");
        TryUnlockEndlessPortal();
    } else {
        Services()->SetUserProperty("last_status", "lose");
    }
    // The offers and the races each book their part of the level's end.
    for (Feature* feature : Features()) feature->OnGameOver(isVictory);
    EventController::RaiseEvent(EventList::SAVE_DATA);

    Services()->PushEvent(TrackingEvent::GameOver());
    SetActive(UI()->bottleFake, false);
}

// The counterpart of OnGameOver for a daily challenge. The player's level, the daily task progress
// and the "last_status" property stay as they are, and the features get a call of their own.
void GameController::OnGameDailyChallengeOver(bool isVictory) {
    StopPlayTime();
    IDataExt::GamePlay()->IsWin = isVictory;
    for (Feature* feature : Features()) feature->OnDailyChallengeOver(isVictory);
    SetActive(UI()->bottleFake, false);
}

void GameController::OnLevelLose() {
    HideBannerForResult();
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>()) screen->Hide();
    if (IDataExt::Game().IsDailyChallenge()) {
        Screen<ScreenLevelLose>()->Show();
        OnGameDailyChallengeOver(false);
    } else {
        // One above the level marks it as lost. After a loss on 12 the flag is 13: a retry of 12
        // keeps 13, and a win there does not count as a first try. When level 13 starts, flag and
        // level are equal again, so it gets its own first try.
        PlayerData().flagCheckTryWins = PlayerData().level + 1;
        Screen<ScreenLevelLose>()->Show();
        OnGameOver(false);
    }
    soundController()->PlaySound(Config().soundConfig->GetLevelLose(), 1, false);
}

void GameController::OnLevelContinue() {
    if (Game().isHaveBannerAds) {
        // The banner returns on a continue only for players without the no-ads flag; the result
        // had hidden it for everyone.
        Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, !PlayerData().isNoAds, false);
        AdsController::UpdateWhiteBannerSize(false, false);
    }
    if (const Ref<ScreenInGame> screen = Screen<ScreenInGame>()) screen->ShowWithAnimation(false);
    const Ref<InGameGroup> level = Level();
    // Without a level there is no tube or clock to restore, and the continue is neither counted
    // nor passed on to the features.
    if (!level) return;
    if (IDataExt::Game().IsDailyChallenge()) {
        // The help matches the reason for the loss: when time ran out the clock is set to the
        // configured full time, otherwise the board gets one more tube. The countdown is started
        // again in both cases.
        if (Game().loseReason == LoseReason::OutOfTime) {
            level->timeLeft = DailyChallengeConfig::Current().timePlayOn;
        } else {
            level->AddTube();
        }
        level->CreateCountDownTimeLeftRoutine();
    } else {
        level->AddTube();
    }
    level->isFinishGame = false;
    ++IDataExt::GamePlay()->timePlayOn;
    level->isGameOver = false;
    for (Feature* feature : Features()) feature->OnLevelContinue();
}

void GameController::OnGoHome(const EventParam& param) {
    IDataExt::GamePlay()->isInGamePlay = false;
    PlayerData().isPlayedGame = false;
    if (const Ref<UIHome> home = Screen<UIHome>()) home->GetNode().SetActive(true);
    Services()->SetActiveBanner(AdsEnum::BANNER_BOTTOM, false, false);
    bool isTakenOver = false;
    // The call stands left of the `||` so that every feature hears of going home, even after one
    // has taken over. With the operands swapped, the first true would silence the rest.
    for (Feature* feature : Features()) isTakenOver = feature->OnGoHome(param) || isTakenOver;
    // A feature that takes over also keeps the "home" status from being reported; the flags, home
    // screen and banner above are already set by then.
    if (isTakenOver) return;
    Services()->SetUserProperty("last_status", "home");
}

void GameController::BehaviourPauseApp(bool isPause) {
    // Pausing only stops the level's clock. The lives earned while away are worked out on the
    // return, when the length of the absence is known.
    if (isPause) return Game().PauseTimeLevel();
    // Also outside a level: the next level start resets the total.
    Game().ResumeTimeLevel();
    UpdateTimeLeftApplicationResume();
}

void GameController::SetupPrefabs() {
    // A level is built out of these: a recycled tube or bag is set up afresh by its level rather than built anew. They
    // are made over the frames after start-up's busiest, while the start's cover shows.
    TemplateHelper::SetUpTemplateOverFrames(prefabBottle(), kPooledTubes);
    TemplateHelper::SetUpTemplateOverFrames(prefabSlotOrder(), kPooledSlots);
    TemplateHelper::SetUpTemplate(prefabLongBottle10());
    TemplateHelper::SetUpTemplate(prefabLongBottle16());
    TemplateHelper::SetUpTemplate(prefabLongBottle20());
    // The spawn tubes' tiny glass and the giant shapes.
    for (const TubeModel model : {TubeModel::Tiny, TubeModel::Flask, TubeModel::Heart, TubeModel::Aquarium,
                                  TubeModel::TwoFloors, TubeModel::ThreeFloors}) {
        TemplateHelper::SetUpTemplate(InGameGroup::BottleTemplate(model));
    }
}

void GameController::TryUnlockEndlessPortal() {
    // The endless portal opens its first window from its feature's OnGameOver.
}

// The return type is written with its namespace because inside the class the plain name means this
// function. The five accessors keep no lists of their own and hand on those of LevelLists, so both
// ways of asking give the same object.
const Kavri::LevelConfig& GameController::LevelConfig() {
    return LevelLists::LevelConfig();
}

const Kavri::LevelConfig& GameController::LevelConfig_LoopV8() {
    return LevelLists::LevelConfig_LoopV8();
}

const Kavri::LevelConfig& GameController::LevelConfig_v14() {
    return LevelLists::LevelConfig_v14();
}

const Kavri::LevelConfig& GameController::LevelConfig_v16() {
    return LevelLists::LevelConfig_v16();
}

const Kavri::LevelConfig& GameController::LevelConfig_v18() {
    return LevelLists::LevelConfig_v18();
}

void GameController::ResetLevelModel() {
    // The qualified name is needed: unqualified, it would find this member, which takes no
    // arguments, and hide the free function that does the work.
    Kavri::ResetLevelModel(IDataExt::Game(), IDataExt::PlayerData(), IDataExt::Config());
}

}  // namespace Kavri
