/*
 * Answers questions about the current level and its gold from the authored values and the live
 * state in Pool, and reads the loop lists from the level package. Each list is parsed on first use
 * and kept in a mutable member.
 */
#include "core/state/GameConfig.h"

#include <charconv>

#include "base/Log.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "core/state/LevelConfig.h"
#include "core/state/PackagedFiles.h"
#include "core/util/Utils.h"

namespace Kavri {
namespace {

std::string ReadPackagedList(const std::string& file) {
    const auto text = PackagedFiles::Read(file);
    if (!text) base::LogError("The level package has no {}", file);
    return text ? *text : std::string();
}

// For "12, 15,,x" this keeps 12 and 15, skips the empty piece and logs x.
std::vector<int> ParseLoopExceptions(std::string_view text) {
    std::vector<int> levels;
    while (!text.empty()) {
        std::string piece(text.substr(0, text.find(',')));
        // Must come before the spaces go, since it skips the piece at its raw length plus the
        // comma; the last piece has no comma, so min keeps the count within the text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // from_chars does not skip leading spaces, and isspace needs an unsigned char to be
        // defined for bytes above 127.
        std::erase_if(piece, [](unsigned char c) { return std::isspace(c); });
        int level = 0;
        if (std::from_chars(piece.data(), piece.data() + piece.size(), level).ec == std::errc()) {
            levels.push_back(level);
        } else if (!piece.empty()) {
            base::LogError("The loop exception \"{}\" is not a level number", piece);
        }
    }
    return levels;
}

}  // namespace

bool GameConfig::isTutorial() const {
    return Pool::Get<PlayerSecret>().level < levelAutoNextLevel;
}

bool GameConfig::isLevelTutRemoveElement() const {
    const int previous = Pool::Get<PlayerSecret>().level - 1;
    // One level after each introduction: with the defaults 3 and 6, that is levels 4 and 7.
    return previous == firstLevelFrozen || previous == firstLevelCover;
}

bool GameConfig::isFirstLevelFrozenOrCover() const {
    const int level = Pool::Get<PlayerSecret>().level;
    return level == firstLevelFrozen || level == firstLevelCover;
}

int GameConfig::priceGoldHelperAddTube(bool isMiniTube) const {
    return isMiniTube ? priceGoldHelperAddMiniTube : priceGoldHelperAddNormalTube;
}

int GameConfig::baseGoldEndGame() const {
    if (Pool::Get<Game>().gameMode == GameMode::DailyChallenge)
        return dailyChallengeGoldReward ? dailyChallengeGoldReward() : 0;
    // LevelDifficulty() is Normal while tags are off, so a hard level then pays goldRewardNormal.
    switch (Pool::Get<Game>().LevelDifficulty()) {
        case LevelDifficulty::SuperHard: return goldRewardSupperHard;
        case LevelDifficulty::Hard: return goldRewardHard;
        case LevelDifficulty::Normal: break;
    }
    return goldRewardNormal;
}

int GameConfig::goldPlayOn() const {
    return Utils::SafeIndex(lstGoldPlayOn, Pool::Get<GamePlayGroup>()->timePlayOn);
}

const std::vector<std::string>& GameConfig::NamesLevelLoopV8() const {
    if (namesLevelLoopV8.empty()) namesLevelLoopV8 = ParseLoopV8Names(ReadPackagedList("loopv8_name_list.txt"));
    return namesLevelLoopV8;
}

const std::vector<std::string>& GameConfig::NamesLevelLoopV9() const {
    if (namesLevelLoopV9.empty()) namesLevelLoopV9 = ParseLoopV9Names(ReadPackagedList("loop_v9.txt"));
    return namesLevelLoopV9;
}

const std::vector<int>& GameConfig::LevelV18LoopExceptions() const {
    // Empty also means not read yet, so a list that parses to nothing is read again on the next
    // call.
    if (levelV18LoopExceptions.empty()) {
        levelV18LoopExceptions = ParseLoopExceptions(ReadPackagedList("level_v18_loop_exception.txt"));
    }
    return levelV18LoopExceptions;
}

}  // namespace Kavri
