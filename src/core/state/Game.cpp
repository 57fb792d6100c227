/*
 * Times the level being played, rates its difficulty and maps it into the loop of designed levels.
 * The ratings come from the level's model unless a packaged override file stands in, and the
 * player's level numbers come from PlayerSecret in Pool.
 */
#include "core/state/Game.h"

#include <fmt/format.h>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/LevelConfig.h"
#include "core/state/PackagedFiles.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

constexpr std::string_view kOverridePrefix = "v9_level_";
constexpr std::string_view kGiantOverridePrefix = "giant_v2_level_";

bool HasLevelFile(std::string_view prefix, int level) {
    return PackagedFiles::Has(fmt::format("{0}{1}.txt", prefix, level));
}

// SuperHard wins when both flags are set; no model counts as Normal.
LevelDifficulty DifficultyOf(const std::shared_ptr<LevelConfigModel>& model) {
    if (model && model->isSuperHard) return LevelDifficulty::SuperHard;
    return model && model->isHard ? LevelDifficulty::Hard : LevelDifficulty::Normal;
}

/// Only two designs bring their override files round again in the loop.
int OverrideLevel(const Game& game) {
    return game.levelDesignVer == 14 || game.levelDesignVer == 16 ? game.CalcLoopedLevel()
                                                                  : Pool::Get<PlayerSecret>().level;
}

bool IsOverridden(const Game& game, int level, bool countGiants) {
    if (!game.isOverrideLevelV9) return false;
    return HasLevelFile(kOverridePrefix, level) || (countGiants && HasLevelFile(kGiantOverridePrefix, level));
}

}  // namespace

void Game::SetTimeStartLevel() {
    _elapsedPlayTime = 0;
    // ResumeTimeLevel returns early while tracking, so without this a restart would keep the old
    // start time.
    _isTrackingTime = false;
    ResumeTimeLevel();
}

void Game::PauseTimeLevel() {
    // A second pause must not add the same span again.
    if (!_isTrackingTime) return;
    _elapsedPlayTime += engine::Time::Real() - _lastResumeTime;
    _isTrackingTime = false;
}

void Game::ResumeTimeLevel() {
    if (_isTrackingTime) return;
    _lastResumeTime = engine::Time::Real();
    _isTrackingTime = true;
}

LevelDifficulty Game::LevelDifficulty() const {
    if (!isHaveTagLevel || IsOverridden(*this, OverrideLevel(*this), verGiantTube == 2)) return LevelDifficulty::Normal;
    return DifficultyOf(currentLevelModel);
}

LevelDifficulty Game::DifficultyOldLevel() const {
    // The level before, hence the 1 less; giant files count here whatever verGiantTube is.
    if (!isHaveTagLevel || IsOverridden(*this, OverrideLevel(*this) - 1, true)) return LevelDifficulty::Normal;
    return DifficultyOf(oldLevelModel);
}

// Looks up the player's own level, not the looped one, and leaves giant files out.
LevelDifficulty Game::GetRawLevelDifficulty() const {
    return IsOverridden(*this, Pool::Get<PlayerSecret>().level, false) ? LevelDifficulty::Normal
                                                                       : DifficultyOf(currentLevelModel);
}

int Game::CalcLoopedLevel() const {
    const int level = Pool::Get<PlayerSecret>().levelTracking;
    const int cycleLength = maxLevel >= levelStartLoop ? maxLevel - levelStartLoop + 1 : levelStartLoop - 1;
    // Without a valid range the level passes unchanged, and the remainder below never divides by
    // zero.
    const bool hasLoop = maxLevel >= 1 && levelStartLoop >= 1 && cycleLength >= 1;
    if (!hasLoop || level <= maxLevel) return level;
    // With levelStartLoop 51 and maxLevel 100 the cycle is 50: level 101 gives 51, 150 gives 100
    // and 151 gives 51 again.
    return levelStartLoop + (level - maxLevel - 1) % cycleLength;
}

float Game::ratioScreen() {
    return 1 / engine::TheWorld().GetViewport().Aspect();
}

void Game::SetGameMode(GameMode mode) {
    gameMode = mode;
    specialGameplay = SpecialGameplay::None;
}

}  // namespace Kavri
