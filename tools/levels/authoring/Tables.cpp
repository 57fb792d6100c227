// The files that go with the levels: their lists in levels/, and the tables in config/ that name them.
#include <fmt/format.h>

#include <algorithm>

#include "core/state/DynamicLevelConfigV1.h"
#include "core/state/GameplayBackgroundConfig.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LevelConfig.h"
#include "levels/authoring/Chores.h"
#include "levels/authoring/Curve.h"
#include "levels/authoring/LevelSet.h"
#include "levels/authoring/LevelText.h"
#include "levels/solver/Solver.h"
#include "play/daily/DailyChallengeLevelConfig.h"

namespace levels {
namespace {

using Levels = std::vector<const MadeLevel*>;

template <class Record>
void AddTable(Files& files, std::string_view name, const Record& table) {
    files[fmt::format("config/{}.json", name)] = Listing(base::ToJson(table));
}

// Entries keep the order of `levels`. A normal level has neither isHard nor isSuperHard in its
// entry, because WithoutBlanks drops members that are false.
std::string ListText(const Levels& levels) {
    Kavri::LevelConfig list;
    for (const MadeLevel* level : levels) {
        list.levelConfigModels.push_back({.levelIndex = level->Role().number,
                                          .isHard = level->grade == Grade::Hard,
                                          .isSuperHard = level->grade == Grade::SuperHard,
                                          .bottleCount = static_cast<int>(level->data.B.size()),
                                          .difficulty = level->Difficulty()});
    }
    return Listing(WithoutBlanks(base::ToJson(list)));
}

void AddLevelLists(Files& files, const LevelSet& set) {
    Levels numbered = Series(set, kMainPrefix);
    // These four lists get the same text, the main series alone. They must be written before the
    // loop below appends the v9 series to `numbered`, which then becomes the longer v18 list.
    for (const char* name : {"LevelConfig", "LevelConfigVer2", "LevelConfig_v14", "LevelConfig_v16"}) {
        files[fmt::format("levels/{}.txt", name)] = ListText(numbered);
    }

    int line = 0;
    for (const MadeLevel* level : Series(set, kLoopV9Prefix)) {
        // Each line pairs a place, counted from 1, with a level number. `+=` on a new key starts
        // from an empty string, so an empty series leaves no file at all.
        files["levels/loop_v9.txt"] += fmt::format("{}, {}\n", ++line, level->Role().number);
        numbered.push_back(level);
    }
    files["levels/LevelConfig_v18.txt"] = ListText(numbered);

    const Levels loopV8 = Series(set, kLoopV8Prefix);
    for (const MadeLevel* level : loopV8) files["levels/loopv8_name_list.txt"] += level->name + "\n";
    files["levels/LevelConfig_LoopV8.txt"] = ListText(loopV8);
}

// Groups the variants by level number in a single pass that looks back at the last entry alone.
// Variants of one level must therefore stand together in the set, or the level gets a second
// entry. With losses of 3 and 2, a level with three variants gets infos with 3, 2 and 2.
Kavri::DynamicLevelConfigV1 VariantTable(const LevelSet& set, int lossesBeforeFirst, int lossesBeforeNext) {
    Kavri::DynamicLevelConfigV1 table;
    for (const MadeLevel& level : set) {
        const LevelRole role = level.Role();
        if (!role.isVariant) continue;
        // Worked out before the push below, after which the last entry would match in either case.
        const bool isFirst = table.datas.empty() || table.datas.back().level != role.number;
        if (isFirst) table.datas.push_back({.level = role.number});
        table.datas.back().infos.push_back({isFirst ? lossesBeforeFirst : lossesBeforeNext, level.name});
    }
    return table;
}

// Adds an entry for each giant tube, so a level with two of them is named twice. Series leaves the
// easier variants out, so they get no entry.
Kavri::GameplayBackgroundConfig BackgroundTable(const LevelSet& set, std::initializer_list<std::string_view> prefixes) {
    enum Background { kGiant, kRescue, kFloors };
    Kavri::GameplayBackgroundConfig table;
    for (const std::string_view prefix : prefixes) {
        for (const MadeLevel* level : Series(set, prefix)) {
            for (const auto& tube : level->data.B) {
                if (!tube->isBigBottle) continue;
                const Background withoutAnimal = HasFloors(tube->bigBottleShapeId) ? kFloors : kGiant;
                // An animal outranks the shape: a tube with floors and an animal is stored as
                // kRescue. The order of the enumerators sets the numbers in the table.
                table.datas.push_back({tube->propIndex >= 0 ? kRescue : withoutAnimal, level->name});
            }
        }
    }
    return table;
}

/// The first loop cycle whose ice leaves the solver without a solution.
std::optional<int> FirstCycleSpoiltByIce(const MadeLevel& level, const Kavri::LoopPace& pace) {
    // The game seeds the ice of a level from a name list with its place in that list.
    const LevelRole role = level.Role();
    // Two of the series count places from 0: number 1 of the v8 series and number kLevelCount + 1
    // of the v9 series both give seed 0. Main levels use their number as it stands.
    int iceSeed = role.number;
    if (role.prefix == kLoopV8Prefix) iceSeed -= 1;
    if (role.prefix == kLoopV9Prefix) iceSeed -= kLevelCount + 1;

    // Cycles are tried in rising order, so the first failure is the lowest one. A search that
    // stops at the position limit without an answer counts as a failure too.
    for (int cycle = pace.numCycleCanAddFrozen; cycle <= Kavri::kLastFrozenCycle; ++cycle) {
        const Position start = Position::AtStart(Escalated(level.data, cycle, pace, true, iceSeed));
        if (!Solve(start, kAuthoringPositionLimit)) return cycle;
    }
    return std::nullopt;
}

/// Covers the levels numbered from `first` to `last`. An easier variant is played under its level's entry.
Kavri::IgnoreIceConfig IceTable(const LevelSet& set, std::initializer_list<std::string_view> prefixes, int first,
                                int last, const Kavri::LoopPace& pace, int jobs) {
    // Each index has a slot of its own, so the jobs never write to the same element. The table is
    // built afterwards in the order of the set, whichever job finishes first.
    std::vector<std::optional<int>> spoilt(set.size());
    ForEachIndex(set.size(), jobs, "Trying ice", [&](size_t index) {
        const LevelRole role = set[index].Role();
        // Levels skipped here keep an empty slot, just like levels that no tried cycle spoils.
        if (std::ranges::count(prefixes, role.prefix) == 0 || role.number < first || role.number > last) return;
        spoilt[index] = FirstCycleSpoiltByIce(set[index], pace);
    });

    Kavri::IgnoreIceConfig table;
    std::vector<Kavri::IgnoreIceData>& entries = table.LstLevelIgnore;
    for (size_t index = 0; index < set.size(); ++index) {
        if (!spoilt[index]) continue;
        const LevelRole role = set[index].Role();
        // Entries for the v8 series hold the place counted from 0, the others the level number.
        const int level = role.prefix == kLoopV8Prefix ? role.number - 1 : role.number;
        // Only the last entry is compared, so a variant shares its level's entry only if the two
        // are neighbours among the spoilt levels. The lower cycle is kept: a level spoilt at 9 and
        // a variant spoilt at 7 give one entry with 7.
        if (entries.empty() || entries.back().level != level) entries.push_back({level, *spoilt[index]});
        entries.back().cycle = std::min(entries.back().cycle, *spoilt[index]);
    }
    return table;
}

void AddIceTables(Files& files, const LevelSet& set, int jobs) {
    // The ranges are the levels that each design loops.
    constexpr int kNoEnd = 10 * kLevelCount;
    AddTable(files, "IgnoreIceV14", IceTable(set, {kMainPrefix}, 120, 333, kQuickPace, jobs));
    AddTable(files, "IgnoreIceV17", IceTable(set, {kMainPrefix}, 118, 230, kShippedPace, jobs));
    // The v9 numbers start above kLevelCount, so the upper bound has to lie well beyond it.
    AddTable(files, "IgnoreIceV18", IceTable(set, {kMainPrefix, kLoopV9Prefix}, 146, kNoEnd, kQuickPace, jobs));
    AddTable(files, "IgnoreIceLoopV8", IceTable(set, {kLoopV8Prefix}, 1, kNoEnd, kQuickPace, jobs));
}

Kavri::DailyChallengeLevelConfigModel DailyModel(const MadeLevel& level) {
    // A pour takes under two seconds; the rest is for thought, and for a player who takes the long way round.
    constexpr int kSecondsToLook = 30;
    constexpr int kRoundedTo = 15;
    const LevelRole role = level.Role();
    const Mode mode = role.GetRules().mode;
    const int secondsPerMove = mode == Mode::Blind ? 8 : mode == Mode::Tap ? 7 : 5;
    const int seconds = kSecondsToLook + level.moves * secondsPerMove;
    const char* args = mode == Mode::Tap ? "ts" : role.prefix == kDailyGiantPrefix ? "g" : "";
    // Rounds up to a multiple of 15: 22 moves at 5 seconds make 30 + 110 = 140, and (140 + 14) /
    // 15 * 15 is 150. A multiple of 15 stays as it is.
    return {level.name, (seconds + kRoundedTo - 1) / kRoundedTo * kRoundedTo, args};
}

// Walks the set itself, so the models come in the order of the set and not in that of `prefixes`.
// Unlike Series, it does not filter out variants.
Kavri::DailyChallengeLevelConfig DailyList(const LevelSet& set, std::initializer_list<std::string_view> prefixes) {
    Kavri::DailyChallengeLevelConfig list;
    for (const MadeLevel& level : set) {
        if (std::ranges::count(prefixes, level.Role().prefix) > 0) list.models.push_back(DailyModel(level));
    }
    return list;
}

/// With too few levels for each loop to have its own, the loops overlap.
Kavri::DailyChallengeLevelConfigV4 InLoops(Kavri::DailyChallengeLevelConfig list) {
    // The size must be read before the list is moved from. The list needs at least kDaysInLoop
    // models, or the later starts turn negative.
    const int lastStart = static_cast<int>(list.models.size()) - kDaysInLoop;
    Kavri::DailyChallengeLevelConfigV4 loops{std::move(list), {}, {0, 50, 80}};
    for (int loop = 0; loop < kDailyLoops; ++loop) {
        // Spreads the starts evenly from 0 to lastStart, so the last loop ends on the last model.
        // With a lastStart of 70 and four loops they would be 0, 23, 46 and 70.
        const int start = lastStart * loop / (kDailyLoops - 1);
        loops.loopValues.push_back({start, start + kDaysInLoop - 1});
    }
    return loops;
}

void AddDailyLists(Files& files, const LevelSet& set) {
    AddTable(files, "DailyChallengeLevels1", DailyList(set, {kDailyPlainPrefix}));
    AddTable(files, "DailyChallengeLevels2", DailyList(set, {kDailyBlindPrefix}));
    AddTable(files, "DailyChallengeLevels3", DailyList(set, {kDailyPlainPrefix}));
    AddTable(files, "DailyChallengeLevels4", InLoops(DailyList(set, {kDailyBlindPrefix, kDailyTapPrefix})));
    AddTable(files, "DailyChallengeLevels5",
             InLoops(DailyList(set, {kDailyBlindPrefix, kDailyTapPrefix, kDailyGiantPrefix})));
}

}  // namespace

Files FilesOf(const LevelSet& set, int jobs) {
    Files files;
    // Level files, those of variants included, share the levels/ folder with the lists. The lists
    // are added later and would replace a level file of the same name.
    for (const MadeLevel& level : set) files[fmt::format("levels/{}.txt", level.name)] = LevelText(level.data);
    AddLevelLists(files, set);
    AddTable(files, "DynamicLevelsV1", VariantTable(set, 3, 2));
    AddTable(files, "DynamicLevelsV2", VariantTable(set, 2, 1));
    AddTable(files, "GiantBackgroundsV3", BackgroundTable(set, {kV9Prefix}));
    AddTable(files, "GiantBackgroundsV4", BackgroundTable(set, {kV9Prefix, kGiantV4Prefix}));
    AddIceTables(files, set, jobs);
    AddDailyLists(files, set);
    return files;
}

}  // namespace levels
