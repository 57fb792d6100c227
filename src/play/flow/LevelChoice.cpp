/*
 * Decides which level file the player gets, loads it and puts it into the Game with its list
 * entry. PlaceInLoop first maps the player's level to a designed level or an entry of a loop's
 * name list. ChooseLevelFile turns that into a file through overrides, fall-backs and an easier
 * variant, and SetLevelDataNormal repeats the choice until a file can be played, then makes loop
 * levels harder. The daily challenge takes its file from its own record instead. The level lists
 * are read on first use and kept in shared caches until LevelLists::Reset.
 */
#include "play/flow/LevelChoice.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <set>

#include "base/Log.h"
#include "base/Record.h"
#include "board/level/LevelData.h"
#include "board/level/LoopEscalation.h"
#include "core/framework/IDataExt.h"
#include "core/record/PlayerSecret.h"
#include "core/state/DynamicLevelConfigV1.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LevelConfig.h"
#include "play/daily/DailyChallengeLevelConfig.h"
#include "play/daily/DailyChallengeRecord.h"
#include "services/assets/EncryptedAssetModule.h"

namespace Kavri {
namespace {

constexpr std::string_view kLevelPrefix = "level_";
constexpr std::string_view kHardOverrideV8 = "v8_level_";
constexpr std::string_view kOverrideV9 = "v9_level_";
constexpr std::string_view kRemoveElementPrefix = "remove_element_";
/// The prefix of loop-v9 names, before the designed level's number.
constexpr std::string_view kLoopV9NamePrefix = "v18_level_";
constexpr std::string_view kExtension = ".txt";

std::string FileOf(std::string_view prefix, int number) {
    return fmt::format("{}{}{}", prefix, number, kExtension);
}

std::string VersionPrefix(int version) {
    return fmt::format("v{}_level_", version);
}

std::string GiantPrefix(int giantVersion) {
    return fmt::format("giant_v{}_level_", giantVersion);
}

bool HasGiantOverrides(const Game& game) {
    return game.verGiantTube == 2 || game.verGiantTube == 4;
}

// The place's number is an index from 0 here, not a level number. Any set but loop v8 reads the v9
// names, so this is meant for places within a loop; an index outside the names gives null.
const std::string* LoopName(const LoopPlace& place, const GameConfig& config) {
    const auto& names = place.loopSet == LoopPlace::kLoopV8 ? config.NamesLevelLoopV8() : config.NamesLevelLoopV9();
    if (place.number < 0 || place.number >= static_cast<int>(names.size())) return nullptr;
    return &names[place.number];
}

/// The overrides, in order: a hard level's v8 or v9 version, the v9 overrides and their giant variants, the remote
/// replacement list, and the levels that teach removing an obstacle.
void ApplyOverrides(const Game& game, const PlayerSecret& player, const GameConfig& config, const FileExists& exists,
                    std::string& prefix, int& number) {
    // Here the number is still the one that PlaceInLoop gave. The v9 file is considered in this
    // step only if a v8 file exists for the same number.
    if (game.isOverrideHardLevelV8 && exists(FileOf(kHardOverrideV8, number))) {
        prefix = kHardOverrideV8;
        if (game.isOverrideLevelV9 && exists(FileOf(kOverrideV9, number))) prefix = kOverrideV9;
    }

    if (game.isOverrideLevelV9) {
        std::vector<std::string> candidates{std::string(kOverrideV9)};
        if (HasGiantOverrides(game)) candidates.push_back(GiantPrefix(game.verGiantTube));
        const auto found = std::ranges::find_if(std::views::reverse(candidates), [&](const std::string& candidate) {
            // The search goes by the player's own level, not the looped number, so a level past
            // the last designed one can still have a file of its own. The list is read backwards,
            // which puts the giant variant before the plain v9 file.
            return exists(FileOf(candidate, player.level));
        });
        if (found != std::views::reverse(candidates).end()) {
            prefix = *found;
            // The file was found under the player's level, so the number has to change along with
            // the prefix.
            number = player.level;
        } else if (game.levelDesignVer == 14 || game.levelDesignVer == 16) {
            // Designs 14 and 16 try again with the looped number, and here the plain v9 file goes
            // before the giant one.
            if (exists(FileOf(kOverrideV9, number))) {
                prefix = kOverrideV9;
            } else if (HasGiantOverrides(game) && exists(FileOf(GiantPrefix(game.verGiantTube), number))) {
                prefix = GiantPrefix(game.verGiantTube);
            }
        }
    }

    if (game.isHaveReplaceLevels) {
        // Designs 7, 2 and 1 have lists of their own and all others use the default. Only the
        // number changes: if level 40 is replaced by 57, "v7_level_40.txt" becomes
        // "v7_level_57.txt". A list that holds no value changes nothing.
        const std::optional<std::vector<LevelInfo>>* list = &player.listLevelReplaceDefault;
        if (game.levelDesignVer == 7) list = &player.listLevelReplaceV7;
        if (game.levelDesignVer == 2) list = &player.listLevelReplaceV2;
        if (game.levelDesignVer == 1) list = &player.listLevelReplaceV1;
        if (list->has_value()) {
            const auto entry = std::ranges::find(**list, number, &LevelInfo::level);
            if (entry != (*list)->end()) number = entry->level_new;
        }
    }

    // Applies to the level right after the first frozen or the first cover level. It comes last,
    // so its prefix wins over the earlier overrides, while the number they left is kept.
    if (game.isHaveUnlockElementByRA &&
        (player.level == config.firstLevelFrozen + 1 || player.level == config.firstLevelCover + 1)) {
        prefix = kRemoveElementPrefix;
    }
}

/// The file itself, or the newest design version that has one, or the original design.
std::string FindWithFallBack(const Game& game, const FileExists& exists, const std::string& prefix, int number) {
    std::string wanted = FileOf(prefix, number);
    if (exists(wanted)) return wanted;

    // Without a list of applied designs, the original design is the only one left to try.
    if (game.lstLevelDesignApply.empty()) {
        base::LogInfo("Not Found level {0} in levelDesignV{1}, Replace to V0!", number, game.levelDesignVer);
        const std::string original = FileOf(kLevelPrefix, number);
        return exists(original) ? original : std::string();
    }

    base::LogWarning("Not Found level {0}-- using apply level to replace", number);
    std::vector<std::string> candidates;
    // Walks the list from its end, so it must run from oldest to newest: 7, 10, 14 tries v14, v10,
    // v7 and then the original "level_" files.
    for (const int version : std::views::reverse(game.lstLevelDesignApply))
        candidates.push_back(VersionPrefix(version));
    candidates.emplace_back(kLevelPrefix);

    std::vector<std::string> skipped;
    for (const std::string& candidate : candidates) {
        std::string file = FileOf(candidate, number);
        if (!exists(file)) {
            skipped.push_back(file.substr(0, file.size() - kExtension.size()));
            continue;
        }
        if (skipped.empty()) {
            base::LogWarning("Not found level {0}, replace with {1}{2}", number, candidate, number);
        } else {
            base::LogWarning("Not found {0}, replace with {1}{2}", fmt::join(skipped, ","), candidate, number);
        }
        return file;
    }
    // An empty name tells the caller that no design has this level.
    return {};
}

// Without a table nothing is exempt.
bool Exempt(const IgnoreIceConfig* table, int level, int cycle) {
    const bool exempt = table && table->Exempts(level, cycle);
    if (exempt) base::LogInfo("Ignore add ice !!!");
    return exempt;
}

IgnoreIceFlags IceExceptions(const Game& game, const GameConfig& config, const LevelChoice& choice,
                             const std::string* loopName) {
    IgnoreIceFlags flags;
    const int cycle = choice.place.cycle;
    if (game.levelDesignVer == 18) {
        int number = choice.number;
        // In loop v9 the choice's number is an index into the names, while the v18 table goes by
        // designed level. The level is therefore read from the name: "v18_level_37" gives 37.
        if (choice.verLoopExtendedLevelSet == LoopPlace::kLoopV9 && loopName &&
            loopName->starts_with(kLoopV9NamePrefix)) {
            number = std::atoi(loopName->c_str() + kLoopV9NamePrefix.size());
        }
        flags.ignoreIceLevelV18 = Exempt(config.IgnoreIceV18Config(), number, cycle);
    }
    if (game.levelDesignVer == 14) flags.ignoreIceLevelV14 = Exempt(config.IgnoreIceV14Config(), choice.number, cycle);
    if (game.levelDesignVer == 16) flags.ignoreIceLevelV16 = Exempt(config.IgnoreIceV16Config(), choice.number, cycle);
    if (game.levelDesignVer == 17) flags.ignoreIceLevelV17 = Exempt(config.IgnoreIceV17Config(), choice.number, cycle);
    // Checked whatever the design, and by the index in the loop's names.
    if (choice.verLoopExtendedLevelSet == LoopPlace::kLoopV8) {
        flags.ignoreIceLoopV8 = Exempt(config.IgnoreIceLoopV8Config(), choice.number, cycle);
    }
    return flags;
}

/// After a run of losses an easier file may stand in.
void ApplyEasierVariant(const Game& game, const PlayerSecret& player, const GameConfig& config, LevelChoice& choice) {
    // Loop entries keep their file; only designed levels, first time or repeated, can be swapped.
    // A version other than 1 or 2 finds no table and changes nothing.
    if (game.verDynamicLevel <= 0 || choice.verLoopExtendedLevelSet != LoopPlace::kDesigned) return;
    const DynamicLevelConfigV1* table = nullptr;
    if (game.verDynamicLevel == 2) table = config.dynamicLevelConfigV2.record.get();
    if (game.verDynamicLevel == 1) table = config.dynamicLevelConfigV1.record.get();
    std::string asset;
    if (!table || !table->GetDynamicLevel(player.continuousLoses, choice.number, asset) || asset.empty()) return;
    // Only the file changes. The number, the place and the ice exceptions stay those of the level
    // it stands in for.
    choice.file = asset + std::string(kExtension);
    base::LogInfo("Continuous Loses: {0} => replaced with Dynamic level {1}", player.continuousLoses, asset);
}

bool HasGroupedObstacles(const LevelData& levelData) {
    return std::ranges::any_of(levelData.B, [](const auto& tube) {
        return tube->isLockBox() || tube->isIceFreeze() || tube->isSpawn() || tube->isCarpet();
    });
}

bool HasGiantTube(const LevelData& levelData) {
    return std::ranges::any_of(levelData.B, [](const auto& tube) { return tube->isBigBottle; });
}

// An index outside the list gives a default model, so the result is never null. An index inside it
// gives a copy, and changes to that don't reach the cached list.
std::shared_ptr<LevelConfigModel> ModelAt(const LevelConfig& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.levelConfigModels.size())) {
        return std::make_shared<LevelConfigModel>();
    }
    return std::make_shared<LevelConfigModel>(list.levelConfigModels[index]);
}

// Designs without a list here, 17 among them, share the general list.
const LevelConfig& ListOfDesign(int designVer) {
    if (designVer == 18) return LevelLists::LevelConfig_v18();
    if (designVer == 14) return LevelLists::LevelConfig_v14();
    if (designVer == 16) return LevelLists::LevelConfig_v16();
    return LevelLists::LevelConfig();
}

// Reads its file at the first Get and keeps the result. A missing file is kept as an empty list,
// so the warning comes once and the file is not tried again until Reset.
struct CachedList {
    std::string file;
    std::optional<LevelConfig> list;

    const LevelConfig& Get() {
        if (!list) {
            const std::optional<std::string> text = EncryptedAssetModule::LoadAsset(file);
            if (!text) base::LogWarning("The level list {0} is missing", file);
            list = text ? LevelConfig::Parse(*text, file) : LevelConfig();
        }
        return *list;
    }
};

// Has no file name yet, because LevelLists::LevelConfig derives it from the game's level tag.
CachedList s_LevelConfig;
CachedList s_LoopV8{"LevelConfig_LoopV8.txt"};
CachedList s_V14{"LevelConfig_v14.txt"};
CachedList s_V16{"LevelConfig_v16.txt"};
CachedList s_V18{"LevelConfig_v18.txt"};

}  // namespace

LoopShape LoopShapeOf(const Game& game, const GameConfig& config) {
    return {.maxLevel = game.maxLevel,
            .levelStartLoop = game.levelStartLoop,
            .isHaveLoopV8 = game.isHaveLoopV8,
            .levelDesignVer = game.levelDesignVer,
            .namesLoopV8 = static_cast<int>(config.NamesLevelLoopV8().size()),
            .namesLoopV9 = static_cast<int>(config.NamesLevelLoopV9().size())};
}

// Maps a level to its place. In the designed set the number is a level number from 1, and in the
// other sets it is an index from 0 into the loop's names, so it means nothing without loopSet.
LoopPlace PlaceInLoop(int level, const LoopShape& shape) {
    const int maxLevel = shape.maxLevel;
    const int start = shape.levelStartLoop;
    if (level <= maxLevel) return {.number = level};
    // Counts the levels past the last designed one from 0; k divided by the period gives the
    // cycle, and the remainder the place within it.
    const int k = level - maxLevel - 1;

    if (shape.isHaveLoopV8) {
        const int names = shape.namesLoopV8;
        // One cycle plays all the loop's names and then the designed levels from start to
        // maxLevel. With maxLevel 100, start 21 and 50 names the period is 130: level 101 gets
        // index 0, level 151 designed level 21, level 230 designed level 100, and level 231 index
        // 0 again in cycle 2.
        const int period = std::max(maxLevel + names - start + 1, 1);
        const int rest = k % period;
        if (rest < names) return {.number = rest, .cycle = k / period + 1, .loopSet = LoopPlace::kLoopV8};
        return {.number = start + rest - names, .cycle = k / period + 1};
    }
    if (shape.levelDesignVer == 18 && shape.namesLoopV9 > 0) {
        const int names = shape.namesLoopV9;
        // This loop plays only its names. With maxLevel 100 and 40 names, level 145 has k = 44,
        // which gives index 4 in cycle 2.
        return {.number = k % names, .cycle = k / names + 1, .loopSet = LoopPlace::kLoopV9};
    }
    // The plain loop repeats the designed levels from start on. With maxLevel 100 and start 21 the
    // period is 80, so level 181 is level 21 in cycle 2. The lower bound of 1 keeps the divisions
    // below from dividing by zero.
    const int period = std::max(start <= maxLevel ? maxLevel - start + 1 : start - 1, 1);
    return {.number = start + k % period, .cycle = k / period + 1};
}

LevelChoice ChooseLevelFile(const Game& game, const PlayerSecret& player, const GameConfig& config,
                            const FileExists& exists) {
    LevelChoice choice;
    choice.place = PlaceInLoop(player.level, LoopShapeOf(game, config));
    choice.number = choice.place.number;
    choice.verLoopExtendedLevelSet = choice.place.loopSet;

    const std::string* loopName = nullptr;
    if (choice.place.loopSet == LoopPlace::kDesigned) {
        base::LogInfo("level {0}", choice.number);
    } else {
        loopName = LoopName(choice.place, config);
        if (choice.place.loopSet == LoopPlace::kLoopV8) {
            base::LogInfo("index of loop v8 level set: {0}", choice.number);
        } else {
            base::LogInfo("index of loop v9 level set: {0}", choice.number);
        }
    }

    if (choice.place.loopSet != LoopPlace::kDesigned) {
        // Loop entries are named in full, so neither overrides nor fall-backs apply to them.
        // Without a name the file stays empty, which means that nothing was found.
        if (loopName) choice.file = *loopName + std::string(kExtension);
    } else {
        std::string prefix = game.levelDesignVer < 1 ? std::string(kLevelPrefix) : VersionPrefix(game.levelDesignVer);
        // This may change choice.number, while choice.place keeps the place as first worked out.
        ApplyOverrides(game, player, config, exists, prefix, choice.number);
        choice.file = FindWithFallBack(game, exists, prefix, choice.number);
    }

    // Needs the number as the overrides left it, since most of the tables go by that number.
    choice.ice = IceExceptions(game, config, choice, loopName);
    ApplyEasierVariant(game, player, config, choice);
    return choice;
}

bool isCanAddFrozenInLoopLevel(const LevelChoice& choice, const Game& game, const PlayerSecret& player,
                               const LevelData& levelData) {
    const int cycles = choice.place.cycle;
    const int design = game.levelDesignVer;
    if (design == 18 && HasGroupedObstacles(levelData)) return false;
    const IgnoreIceFlags& ice = choice.ice;
    if ((design == 18 && ice.ignoreIceLevelV18) || (design == 17 && ice.ignoreIceLevelV17) ||
        (design == 16 && ice.ignoreIceLevelV16) || (design == 14 && ice.ignoreIceLevelV14)) {
        return false;
    }
    // Only the loop v8 set ever raises this flag, so loop v9 entries are not held back here.
    if (choice.verLoopExtendedLevelSet != LoopPlace::kDesigned && ice.ignoreIceLoopV8) return false;
    if (design == 10 || design == 11) return false;
    if (cycles < game.numCycleCanAddFrozen) return false;

    const auto& exceptions = player.lstLevelIgnoreAddFrozenInLevelLoop;
    const auto entry = std::ranges::find(exceptions, choice.number, &InfoIgnoreAddFrozenLoopLevel::level);
    // A listed level may freeze only before its cycle: with an entry of 3, cycle 2 is still
    // allowed and cycle 3 is not. A level that isn't listed has no such limit.
    return entry == exceptions.end() || cycles < entry->cycle;
}

void EscalateLoopLevel(LevelData& levelData, const LevelChoice& choice, const Game& game, const PlayerSecret& player) {
    const int design = game.levelDesignVer;
    // These two cases leave the level exactly as its file has it, while a refusal of ice alone
    // still lets ProcessBlindWaters run.
    if ((design == 14 || design == 16) && HasGiantTube(levelData)) return;
    if (design == 18 && HasGroupedObstacles(levelData)) return;
    const LoopPace pace{.numCycleCanAddFrozen = game.numCycleCanAddFrozen,
                        .weightFrozenLoop = game.weightFrozenLoop,
                        .maxFrozenPerBottle = game.maxFrozenPerBottle};
    const bool canAddFrozen = isCanAddFrozenInLoopLevel(choice, game, player, levelData);
    ProcessBlindWaters(levelData, choice.place.cycle, choice.number, pace, canAddFrozen);
}

bool SetLevelDataNormal(Game& game, const PlayerSecret& player, const GameConfig& config, LevelChoice& choice) {
    const LevelFiles package{.exists = [](std::string_view file) { return EncryptedAssetModule::HasAsset(file); },
                             .load = [](std::string_view file) { return EncryptedAssetModule::LoadAsset(file); }};
    // The overload takes the files as functions, so the same choice can run on another source than
    // the packaged assets.
    return SetLevelDataNormal(game, player, config, choice, package);
}

bool SetLevelDataNormal(Game& game, const PlayerSecret& player, const GameConfig& config, LevelChoice& choice,
                        const LevelFiles& files) {
    // The list entry is set before any file is looked for, so it changes even if no level can be
    // loaded.
    ResetLevelModel(game, player, config);
    // A file that cannot be played counts as missing, so the choice falls back from it as from one.
    std::set<std::string, std::less<>> refused;
    // Hiding refused files makes the next ChooseLevelFile move on to the next candidate instead of
    // returning the same one.
    const FileExists exists = [&](std::string_view file) { return !refused.contains(file) && files.exists(file); };
    std::shared_ptr<LevelData> levelData;
    while (!levelData) {
        choice = ChooseLevelFile(game, player, config, exists);
        if (choice.file.empty()) break;
        if (const std::optional<std::string> text = files.load(choice.file)) {
            levelData = LevelData::ReadPlayable(*text, choice.file);
        }
        // Some files are picked without asking exists, such as loop entries and easier variants,
        // so the same one can come back. A second refusal of one file ends the search, which would
        // otherwise never stop.
        if (!levelData && !refused.insert(choice.file).second) break;
    }
    if (!levelData) {
        base::LogError("Data level is null!!!");
        // The level data from before stays in place, and the call still succeeds if there is any.
        return game.currentLevelData != nullptr;
    }
    // Cycle 0 is the first pass through the designed levels, which is never made harder. The
    // change is made before the game gets the data.
    if (choice.place.cycle > 0 && game.isLoopLevelV2) EscalateLoopLevel(*levelData, choice, game, player);
    game.currentLevelData = std::move(levelData);
    return true;
}

// Returns the time limit in seconds. Asking for the model also hands the chosen day its level and
// can start a new loop, so this call changes the player's record.
int SetLevelDataDailyChallenge(Game& game, PlayerSecret& player) {
    const DailyChallengeLevelConfigModel& model =
        player.Part<DailyChallengeRecord>().GetDailyChallengeLevelConfigModel();
    game.levelDailyChallengeName = model.seed;

    const int version = game.verDailyChallenge;
    // Versions other than 2, 4 and 5 leave the special gameplay as it was.
    if (version == 2) game.SetSpecialGameplay(SpecialGameplay::Blind);
    if (version == 4) game.SetSpecialGameplay(model.args == "ts" ? SpecialGameplay::Tap : SpecialGameplay::Blind);
    if (version == 5) {
        game.SetSpecialGameplay(model.args == "ts"  ? SpecialGameplay::Tap
                                : model.args == "g" ? SpecialGameplay::MultiGiant
                                                    : SpecialGameplay::Blind);
    }

    base::LogWarning("Daily challenge [{0}]", model.seed);
    const std::string file = model.seed + std::string(kExtension);
    // If the file is missing or can't be played, currentLevelData keeps what it held, and the
    // steps below work with that.
    if (const std::optional<std::string> text = EncryptedAssetModule::LoadAsset(file)) {
        if (std::shared_ptr<LevelData> levelData = LevelData::ReadPlayable(*text, file)) {
            // Must follow the choice of gameplay above. For Tap, the Id that the file gave is
            // replaced with kVisible before the game gets the level.
            if (game.specialGameplay == SpecialGameplay::Tap) {
                for (const auto& tube : levelData->B) {
                    for (WaterData& slot : tube->C) {
                        if (slot.BIM) slot.BIM->Id = ColorData::kVisible;
                    }
                }
            }
            game.currentLevelData = std::move(levelData);
        }
    }

    // A test level that has tubes goes before the one just loaded.
    const bool hasTest = game.currentTestLevelData && !game.currentTestLevelData->B.empty();
    const std::shared_ptr<LevelData>& source = hasTest ? game.currentTestLevelData : game.currentLevelData;
    // The copy is separate all the way down, so changes made in play don't reach the test level,
    // which can be used again.
    if (source) game.currentLevelData = std::make_shared<LevelData>(base::DeepCopy(*source));
    return model.time;
}

const LevelConfig& LevelLists::LevelConfig() {
    // The name is derived once: tag 3 gives "LevelConfigVer3.txt", and tags below 2 the plain
    // name. A later change of the tag has no effect until Reset.
    if (s_LevelConfig.file.empty()) {
        const int tagVersion = IDataExt::Game().tagLevelVer;
        s_LevelConfig.file = tagVersion >= 2 ? fmt::format("LevelConfigVer{}.txt", tagVersion) : "LevelConfig.txt";
    }
    return s_LevelConfig.Get();
}

const LevelConfig& LevelLists::LevelConfig_LoopV8() {
    return s_LoopV8.Get();
}

const LevelConfig& LevelLists::LevelConfig_v14() {
    return s_V14.Get();
}

const LevelConfig& LevelLists::LevelConfig_v16() {
    return s_V16.Get();
}

const LevelConfig& LevelLists::LevelConfig_v18() {
    return s_V18.Get();
}

void LevelLists::Reset() {
    // References handed out earlier point into these lists and must not be used after this.
    for (CachedList* cached : {&s_LevelConfig, &s_LoopV8, &s_V14, &s_V16, &s_V18}) cached->list.reset();
    // Only this name depends on the game's tag; the other four are fixed and must stay.
    s_LevelConfig.file.clear();
}

// Sets the list entry of the player's level and of the one before it. It works from the place
// alone, so overrides and replaced numbers have no part in it.
void ResetLevelModel(Game& game, const PlayerSecret& player, const GameConfig& config) {
    const LoopPlace place = PlaceInLoop(player.level, LoopShapeOf(game, config));
    int number = place.number;
    if (place.loopSet == LoopPlace::kLoopV8) {
        const LevelConfig& loop = LevelLists::LevelConfig_LoopV8();
        // Loop v8 numbers are indexes already, so nothing is subtracted here as it is for the
        // designed lists below.
        game.currentLevelModel = ModelAt(loop, number);
        // Below index 2 the old model is not touched and keeps its earlier value.
        if (number >= 2) game.oldLevelModel = ModelAt(loop, number - 1);
        return;
    }
    if (place.loopSet == LoopPlace::kLoopV9) {
        const std::string* name = LoopName(place, config);
        // A v9 entry uses the entry of the designed level in its name. Any other name gives 0,
        // which becomes index -1 below and so a default model.
        number = name && name->starts_with(kLoopV9NamePrefix) ? std::atoi(name->c_str() + kLoopV9NamePrefix.size()) : 0;
    } else if (place.cycle > 0) {
        // The list's own loop, which never runs shorter than one level.
        const int period = std::max(1, game.maxLevel - game.levelStartLoop + 1);
        // With levelStartLoop 21 and maxLevel 100, player level 181 comes back to 21.
        number = game.levelStartLoop + (player.level - game.maxLevel - 1) % period;
    }
    const LevelConfig& list = ListOfDesign(game.levelDesignVer);
    game.currentLevelModel = ModelAt(list, number - 1);
    // From level 3 on, the old model is the level before: level 3 reads index 1, which is level 2.
    // Levels 1 and 2 leave it as it was.
    if (number - 2 > 0) game.oldLevelModel = ModelAt(list, number - 2);
}

}  // namespace Kavri
