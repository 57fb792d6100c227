/*
 * Examines every level file by itself, then compares the files with each other and with the lists
 * and tables that name them. Examine parses one text, looks for faults in it and solves it, also
 * as the game's loops would change it; CheckLevel needs no more than that. CheckSet runs a
 * SetChecker, whose first pass does this on several threads and fills the maps of names and levels
 * that the later passes read. Problems in the contents become lines in the report, so one bad file
 * does not hide the faults of the next.
 */
#include "levels/authoring/Check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/state/DynamicLevelConfigV1.h"
#include "core/state/GameplayBackgroundConfig.h"
#include "core/state/LevelConfig.h"
#include "levels/authoring/Chores.h"
#include "levels/authoring/Inspection.h"
#include "levels/authoring/Sketch.h"
#include "levels/solver/Solver.h"
#include "play/daily/DailyChallengeLevelConfig.h"

namespace levels {
namespace {

using Kavri::LevelData;

/// More strictly than the game, which passes over a misspelt key.
template <class Record>
Record ParseStrictly(std::string_view text) {
    return base::FromJson<Record>(base::Json::Parse(text), base::Reading::KnownKeys);
}

/// Gives the level, unless it is malformed.
std::optional<LevelData> Examine(const std::string& name, std::string_view text, CheckReport& report) {
    const auto fault = [&](std::string_view reason) {
        report.faults.push_back(fmt::format("{}.txt: {}", name, reason));
    };
    // True only for a solved board. A solver that gave up counts as a fault too, worded apart from
    // a board that is proved unwinnable; `when` says which loop cycle it was.
    const auto solve = [&](const Position& position, std::string_view when) {
        const Verdict verdict = Solve(position).verdict;
        if (verdict == Verdict::Solved) ++report.solved;
        if (verdict == Verdict::Unsolvable) fault(fmt::format("cannot be won{}", when));
        if (verdict == Verdict::GaveUp) fault(fmt::format("no solution was found in time{}", when));
        return verdict == Verdict::Solved;
    };

    // Counted before parsing, so a malformed file is in the total as well.
    ++report.levels;
    try {
        const auto level = ParseStrictly<LevelData>(text);
        base::Require(!level.B.empty(), "B", "a level needs tubes");
        const LevelRole role = LevelRole::Of(name);
        const std::vector<std::string> faults = FindFaults(level, role);
        std::ranges::for_each(faults, fault);

        // The solver runs only on a level without faults, and the first board that fails ends the
        // work on this level, at both paces.
        bool isSound = faults.empty() && solve(role.Start(level), "");
        for (const Kavri::LoopPace* pace : {&kShippedPace, &kQuickPace}) {
            const char* const paceName = pace == &kQuickPace ? " at the quick pace" : "";
            // Cycles run from 1 to one below weightFrozenLoop, as cycle 0 is the board solved
            // above. If both paces had a value of 4, a looped level that passes would add 1 + 3 +
            // 3 = 7 to `solved`.
            for (int cycle = 1; isSound && role.IsLooped() && cycle < pace->weightFrozenLoop; ++cycle) {
                isSound = solve(role.Start(Escalated(level, cycle, *pace)),
                                fmt::format(" in loop cycle {}{}", cycle, paceName));
            }
        }
        // A level with faults is still returned, so it takes part in the search for twins and in
        // the check of introductions.
        return level;
    } catch (const std::exception& error) {
        fault(fmt::format("malformed: {}", error.what()));
        return std::nullopt;
    }
}

/// The obstacles that have an introduction page.
std::set<std::string_view> ObstaclesIn(const LevelData& level) {
    // Views are enough here, because every kind is a string literal and outlives the set.
    std::set<std::string_view> kinds;
    for (const auto& tube : level.B) {
        // The tests are independent: a frozen tube with a blind layer adds both "ice" and "hidden
        // layer".
        if (tube->isFrozen()) kinds.insert("ice");
        if (tube->isCover()) kinds.insert("cover");
        if (tube->isBlock()) kinds.insert("block");
        if (tube->isIceFreeze()) kinds.insert("tray");
        if (tube->isSpawn()) kinds.insert("spawn tube");
        if (tube->isLockBox()) kinds.insert("lock box");
        if (tube->isCarpet()) kinds.insert("carpet");
        if (std::ranges::any_of(LayersOf(*tube), &Kavri::ColorData::IsBlind)) kinds.insert("hidden layer");
    }
    return kinds;
}

class SetChecker {
public:
    explicit SetChecker(std::filesystem::path assets) : m_Assets(std::move(assets)) {}

    CheckReport Run(int jobs) {
        // Has to run first: the other passes read m_Names and m_Levels, which are filled here.
        CheckLevels(jobs);
        CheckForTwins();
        CheckIntroductions();
        CheckLevelLists();
        CheckTables();
        return m_Report;
    }

private:
    void Fault(std::string_view file, std::string_view reason) {
        m_Report.faults.push_back(fmt::format("{}: {}", file, reason));
    }

    void CheckLevels(int jobs) {
        for (const auto& file : std::filesystem::directory_iterator(m_Assets / "levels")) {
            const std::string name = file.path().stem();
            // These lie among the levels but hold lists, which CheckLevelLists reads.
            const bool isList = name.starts_with("LevelConfig") || name == "loop_v9" || name == "loopv8_name_list";
            if (file.path().extension() == ".txt" && !isList) m_Names.insert(name);
        }
        // The set is sorted, so faults come out in the order of the names, whatever order the
        // folder or the threads give.
        const std::vector names(m_Names.begin(), m_Names.end());
        std::vector<CheckReport> reports(names.size());
        std::vector<std::optional<LevelData>> levels(names.size());
        // Each index has its own slot in both vectors, so the workers need no lock. ReadText
        // throws outside Examine's try block, so a file that cannot be read ends the whole check.
        ForEachIndex(names.size(), jobs, "Checking", [&](size_t i) {
            levels[i] = Examine(names[i], ReadText(m_Assets / "levels" / (names[i] + ".txt")), reports[i]);
        });

        for (size_t i = 0; i < names.size(); ++i) {
            m_Report.levels += reports[i].levels;
            m_Report.solved += reports[i].solved;
            std::ranges::move(reports[i].faults, std::back_inserter(m_Report.faults));
            if (levels[i]) m_Levels[names[i]] = *levels[i];
        }
    }

    void CheckForTwins() {
        std::map<uint64_t, std::string> seen;
        for (const auto& [name, level] : m_Levels) {
            // emplace keeps the first name for a fingerprint, so of three equal levels the second
            // and the third are both reported against the first.
            const auto [twin, isNew] = seen.emplace(Fingerprint(level), name);
            if (!isNew) Fault(name + ".txt", fmt::format("is the same puzzle as {}.txt", twin->second));
        }
    }

    /// The game shows one introduction page to a level, and any file of a number may be the one that is played.
    void CheckIntroductions() {
        std::map<int, std::vector<std::string>> namesByNumber;
        for (const auto& [name, level] : m_Levels) {
            const LevelRole role = LevelRole::Of(name);
            // DesignSet numbers the v8 loop files from 1, so by number they would fall in with the
            // early levels.
            if (!role.IsDaily() && role.prefix != kLoopV8Prefix) namesByNumber[role.number].push_back(name);
        }
        std::set<std::string_view> known;
        for (const auto& [number, names] : namesByNumber) {
            // Files of one number are compared with what lower numbers brought in, not with each
            // other. Without this copy, the first file would make an obstacle known and its
            // sibling would pass.
            const std::set<std::string_view> knownBefore = known;
            for (const std::string& name : names) {
                std::set<std::string_view> fresh = ObstaclesIn(m_Levels[name]);
                std::erase_if(fresh, [&](std::string_view kind) { return knownBefore.contains(kind); });
                // A lone file may bring in ice, but not ice and a cover together. Where a number
                // has two files, even ice alone is a fault in each that has it.
                if (fresh.size() > 1 || (fresh.size() == 1 && names.size() > 1)) {
                    Fault(name + ".txt", fmt::format("brings in {}, but a new obstacle needs a level of its own",
                                                     fmt::join(fresh, " and ")));
                }
                // Comes after the message, since merge moves the kinds out of `fresh`. Kinds that
                // were reported become known too, so later numbers are not blamed for them.
                known.merge(fresh);
            }
        }
    }

    void ExpectLevel(std::string_view file, const std::string& name) {
        // Looks in m_Names rather than m_Levels, so a malformed file, which has its own fault
        // already, is not also called missing.
        if (!m_Names.contains(name)) Fault(file, fmt::format("names {}.txt, which is missing", name));
    }

    /// Reads a list or table and hands it to `check`, unless it is missing or malformed.
    template <class Check>
    void WithText(const std::string& file, Check check) {
        try {
            check(ReadText(m_Assets / file));
        } catch (const std::exception& error) {
            Fault(file, error.what());
        }
    }

    void CheckLevelLists() {
        for (const std::string_view version : {"", "Ver2", "_v14", "_v16", "_v18"}) {
            const std::string file = fmt::format("levels/LevelConfig{}.txt", version);
            WithText(file,
                     [&](const std::string& text) { CheckLevelList(file, ParseStrictly<Kavri::LevelConfig>(text)); });
        }
        // Zero if the list cannot be read, in which case a LevelConfig_LoopV8.txt with entries is
        // reported as well.
        const size_t loopV8Count = CheckNameList("levels/loopv8_name_list.txt", Kavri::ParseLoopV8Names);
        CheckNameList("levels/loop_v9.txt", Kavri::ParseLoopV9Names);
        WithText("levels/LevelConfig_LoopV8.txt", [&](const std::string& text) {
            base::Require(ParseStrictly<Kavri::LevelConfig>(text).levelConfigModels.size() == loopV8Count,
                          "levelConfigModels", "needs an entry for each loop name");
        });
    }

    void CheckLevelList(const std::string& file, const Kavri::LevelConfig& list) {
        // Settled before the loop, which reads entries up to kLevelCount - 1. More entries than
        // levels are allowed.
        base::Require(list.levelConfigModels.size() >= kLevelCount, "levelConfigModels",
                      "needs an entry for each level");
        for (int number = 1; number <= kLevelCount; ++number) {
            ExpectLevel(file, fmt::format("{}{}", kMainPrefix, number));
            const Kavri::LevelConfigModel& model = list.levelConfigModels[number - 1];
            // A v9 file numbered 13 bars the flag from levels 12 and 13.
            if ((model.isHard || model.isSuperHard) && (HasStandIn(number) || HasStandIn(number + 1))) {
                Fault(file, fmt::format("level {} is flagged hard, but it or the next has a v9 or giant file", number));
            }
        }
    }

    bool HasStandIn(int number) const {
        return std::ranges::any_of(std::array{kV9Prefix, kGiantV2Prefix, kGiantV4Prefix}, [&](std::string_view prefix) {
            return m_Names.contains(fmt::format("{}{}", prefix, number));
        });
    }

    size_t CheckNameList(const std::string& file, std::vector<std::string> (*parse)(std::string_view)) {
        std::vector<std::string> names;
        WithText(file, [&](const std::string& text) {
            names = parse(text);
            if (names.empty()) Fault(file, "names no level");
        });
        // Runs after WithText, so if parsing throws, `names` is still empty and the file gets a
        // single fault.
        for (const std::string& name : names) ExpectLevel(file, name);
        return names.size();
    }

    void CheckTables() {
        for (const std::string file : {"config/DynamicLevelsV1.json", "config/DynamicLevelsV2.json"}) {
            WithText(file, [&](const std::string& text) {
                for (const auto& data : ParseStrictly<Kavri::DynamicLevelConfigV1>(text).datas) {
                    for (const auto& info : data.infos) ExpectLevel(file, info.assetName);
                }
            });
        }
        for (const std::string file : {"config/GiantBackgroundsV3.json", "config/GiantBackgroundsV4.json"}) {
            WithText(file, [&](const std::string& text) {
                for (const auto& data : ParseStrictly<Kavri::GameplayBackgroundConfig>(text).datas) {
                    ExpectLevel(file, data.level);
                }
            });
        }
        for (int version = 1; version <= 5; ++version) {
            const std::string file = fmt::format("config/DailyChallengeLevels{}.json", version);
            WithText(file, [&](const std::string& text) {
                const auto list = base::FromJson<Kavri::DailyChallengeLevelConfig>(base::Json::Parse(text));
                // `seed` is looked up as the name of a level file.
                for (const auto& model : list.models) ExpectLevel(file, model.seed);
            });
        }
    }

    std::filesystem::path m_Assets;
    // Every level file found, malformed ones included; the keys of m_Levels are a subset.
    std::set<std::string> m_Names;
    std::map<std::string, LevelData> m_Levels;  ///< Those that are well formed.
    CheckReport m_Report;
};

}  // namespace

CheckReport CheckLevel(const std::string& name, std::string_view text) {
    CheckReport report;
    Examine(name, text, report);
    return report;
}

CheckReport CheckSet(const std::filesystem::path& assets, int jobs) {
    return SetChecker(assets).Run(jobs);
}

}  // namespace levels
