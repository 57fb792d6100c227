// One picture every two seconds of game time, written to the data folder's "screenshots".
#include "devtools/LevelScreenshots.h"

#include <algorithm>

#include "core/Kavri.h"
#include "core/framework/EventList.h"
#include "core/framework/IDataExt.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "engine/render/ScreenCapture.h"
#include "platform/Device.h"
#include "play/daily/DailyChallengeConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"

namespace Kavri {

namespace {

// Has to stay above kDailyCaptureAfter: with 2 and 1.8, a daily picture is requested 0.2 seconds
// before the next level starts.
constexpr float kSecondsPerLevel = 2;
/// A daily level is captured this long after it was started, once its intro is over.
constexpr float kDailyCaptureAfter = 1.8f;

void StartLevelAgain() {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, {.p0 = false});
}

void Capture(const std::string& name) {
    const std::filesystem::path folder = platform::TheDevice().options.dataFolder / "screenshots";
    std::error_code error;
    // A folder that already exists is no error, so this can run before each picture.
    std::filesystem::create_directories(folder, error);
    if (error) return LogError("No folder for screenshots at {}: {}", folder.string(), error.message());
    TheScreenCapture().Request(folder / name);
}

}  // namespace

// Schedules the whole run up front. Each step restarts the game at the player's current level,
// requests the picture and only then moves the level on, so the name matches the level just
// started. With levelStart 5 and levelEnd 7 the steps fall at 2, 4 and 6 seconds and name Level_5,
// Level_6 and Level_7, and the player record ends at level 8.
void TakeLevelScreenshots(GamePlayGroup& play) {
    IDataExt::PlayerData().level = play.levelStart;
    StartLevelAgain();
    for (int i = 1; i <= play.levelEnd - play.levelStart + 1; ++i) {
        TweenControl::DelayCall(play, static_cast<float>(i) * kSecondsPerLevel, [] {
            StartLevelAgain();
            PlayerSecret& player = IDataExt::PlayerData();
            Capture(fmt::format("Level_{}.png", player.level));
            ++player.level;
        });
    }
}

void TakeDailyLevelScreenshots(GamePlayGroup& play) {
    for (int i = 0; i <= play.levelEnd - play.levelStart; ++i) {
        const int level = play.levelStart + i;
        const float at = static_cast<float>(i) * kSecondsPerLevel;
        TweenControl::DelayCall(play, at, [&play, level] {
            IDataExt::Game().SetGameMode(GameMode::DailyChallenge);
            const int count =
                static_cast<int>(GetDailyChallengeLevelConfig(IDataExt::Game().verDailyChallenge).models.size());
            // The inner max keeps the upper bound from falling below 1, which std::clamp requires,
            // when the config has no models. With 10 models, level 12 becomes 10.
            play.levelCheatDailyChallenge = std::clamp(level, 1, std::max(count, 1));
            StartLevelAgain();
        });
        TweenControl::DelayCall(play, at + kDailyCaptureAfter,
                                [level] { Capture(fmt::format("Level_Daily_{}.png", level)); });
    }
}

}  // namespace Kavri
