// Random play: a seeded player who taps anything, pours well enough to get on, and checks the game as it goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace drive {

struct MonkeyOptions {
    uint64_t seed = 1;
    int64_t actions = 1000;
    /// The level that the save starts at; 0 plays a new install from its first start.
    int level = 0;
    /// Remote values laid over the shipped ones, which is how other variants of the experiments are forced.
    std::string remote;
    std::filesystem::path dataFolder;
    /// The local time at the first start, if not the harness's own.
    std::optional<base::DateTime> start;
    /// Hears each line as it is run, so that a log survives a run that a sanitizer ends.
    std::function<void(const std::string& line)> onLine;
};

/// Whether counts taken on the home screen after each level grow by more than `share` of the first ones plus `margin`.
bool GrowsFromLevelToLevel(const std::vector<int64_t>& samples, double share, int64_t margin);

/// Every line it runs is a driver command, apart from `restart` (quit and start again on the same folder) and `kill`
/// (start again without quitting). The same options give the same run, so the seed and the number of actions repeat a
/// failure; Replay() runs a written list of lines.
class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    /// Empty if the whole run went well; otherwise what went wrong.
    std::optional<std::string> Run();
    /// Runs the lines as they stand, handing over each answer. Empty if none of them met an exception.
    std::optional<std::string> Replay(const std::vector<std::string>& lines,
                                      const std::function<void(const base::Json&)>& answered);

    const std::vector<std::string>& Commands() const { return m_Commands; }
    int64_t ActionsDone() const { return m_ActionsDone; }
    int LevelsWon() const { return m_LevelsWon; }
    /// How the flags of fizzora-monkey repeat this run.
    std::string RepeatFlags() const;
    /// The flags that Replay() needs besides the lines: the game's seed and remote values.
    std::string ReplayFlags() const;

private:
    struct Failure {
        std::string what;
    };

    void Start();
    base::Json Do(const std::string& line);
    void PrepareSave();
    void Act();
    bool Chance(double probability);
    int Below(int count);
    double Between(double low, double high);
    base::Vec2 RandomPoint();

    void TapButton(const base::Json& screen);
    void TapTube(const base::Json& board);
    void DoubleTap(const base::Json& screen, const base::Json& board);
    void PourWell(const base::Json& board);
    void Drag();
    /// Waits for the board to come to rest; false when what it waits on stays the same for limitSeconds.
    bool WaitForRest(double limitSeconds);

    void CheckLiquid(const base::Json& before, const base::Json& after);
    void CheckGrowth(const base::Json& screen);
    void CheckNotStuck(const base::Json& screen);
    std::string Fingerprint(const base::Json& screen);

    MonkeyOptions m_Options;
    HarnessOptions m_HarnessOptions;
    std::optional<Harness> m_Harness;
    std::mt19937_64 m_Random;
    std::vector<std::string> m_Commands;
    int64_t m_ActionsDone = 0;
    int m_LevelsWon = 0;
    int m_LastLevel = -1;
    std::vector<int64_t> m_HomeNodes;
    std::vector<int64_t> m_HomeMotions;
    std::string m_LastFingerprint;
    int m_SameFor = 0;
};

}  // namespace drive
