// fizzora-levels: makes, checks and solves the game's levels. See docs/levels.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "levels/authoring/Check.h"
#include "levels/authoring/Chores.h"
#include "levels/authoring/Curve.h"
#include "levels/authoring/LevelSet.h"
#include "levels/solver/GreedyPlayer.h"
#include "levels/solver/Solver.h"

namespace {

using namespace levels;

// One set of values for all subcommands. Each registers the fields it uses, and the others keep
// the defaults given here. An empty `plot` or `file` means that it was not given.
struct Options {
    std::filesystem::path assets = "assets";
    int jobs = 3;
    uint64_t seed = 1;
    std::filesystem::path plot;
    std::filesystem::path file;
    int cycle = 0;
    int giantVersion = 4;
};

// Faults go to stderr and the totals to stdout. The result is the exit code of the process, and a
// single fault makes it a failure.
int Report(const CheckReport& report) {
    for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
    fmt::print("{} levels, {} boards solved, {} faults\n", report.levels, report.solved, report.faults.size());
    return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunGenerate(const Options& options) {
    const LevelSet set = GenerateSet(DesignSet(), options.seed, options.jobs);
    for (const auto& [path, text] : FilesOf(set, options.jobs)) WriteText(options.assets / path, text);
    if (!options.plot.empty()) WriteText(options.plot, PlotDifficulty(set));
    // CheckSet gets the folder and not the set, so it has to run after the files are written.
    return Report(CheckSet(options.assets, options.jobs));
}

int RunCheck(const Options& options) {
    if (options.file.empty()) return Report(CheckSet(options.assets, options.jobs));
    return Report(CheckLevel(options.file.stem(), ReadText(options.file)));
}

int RunSolve(const Options& options) {
    constexpr int kGames = 200;
    const auto level = Kavri::LevelData::Parse(ReadText(options.file), options.file.string());
    if (!level) return EXIT_FAILURE;
    // Cycle 0 leaves the level as the file has it. The change must come before Start, which builds
    // the position from the level.
    if (options.cycle > 0) *level = Escalated(*level, options.cycle, kShippedPace);
    Position start = LevelRole::Of(options.file.stem().string()).Start(*level);
    // Set after Start, because the rules are part of the position that Start returns.
    start.rules.giantVersion = options.giantVersion;

    const Solution solution = Solve(start);
    if (!solution) {
        // A failed search is no proof in itself: only the verdict Unsolvable means that no win
        // exists.
        const bool isProven = solution.verdict == Verdict::Unsolvable;
        fmt::print(stderr, "{}: {}\n", options.file.string(),
                   isProven ? "cannot be won" : "no solution was found in time");
        return EXIT_FAILURE;
    }
    for (const Move& move : solution.moves) fmt::print("{}-{} ", move.from, move.to);
    // StuckRate is a share of 1, so 50 stuck games out of 200 are 0.25 and print as 25%.
    fmt::print("\n{} pours, found among {} positions. The greedy player gets stuck in {:.0f}% of games.\n",
               solution.moves.size(), solution.positionsSeen, 100 * StuckRate(start, kGames));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    base::SetPrintedLogLevel(base::LogLevel::Warning);
    Options options;
    CLI::App app("Makes, checks and solves Fizzora's levels.");
    // CLI11 hands these option defaults to a subcommand when it is added, so they must be set
    // before the first one. They make the help text show the default values taken from Options.
    // Exactly one subcommand has to be given.
    app.require_subcommand(1)->option_defaults()->always_capture_default();

    CLI::App* generate = app.add_subcommand("generate", "Write every level, list and table, then check them");
    generate->add_option("--seed", options.seed, "The same seed gives the same files");
    generate->add_option("--plot", options.plot, "Also draw difficulty against level number, as SVG");

    CLI::App* check = app.add_subcommand("check", "Inspect and solve every level, or one");
    check->add_option("file", options.file, "The one level file to check")->check(CLI::ExistingFile);

    // `solve` gets neither option, as it reads one file and searches it without jobs.
    for (CLI::App* command : {generate, check}) {
        command->add_option("--assets", options.assets, "The folder that holds levels/ and config/");
        command->add_option("--jobs", options.jobs, "How many threads to use")->check(CLI::Range(1, 256));
    }

    CLI::App* solve = app.add_subcommand("solve", "Print pours that win a level, as from-to with tubes counted from 0");
    solve->add_option("file", options.file, "A level file; its name decides the mode")
        ->required()
        ->check(CLI::ExistingFile);
    solve->add_option("--cycle", options.cycle, "Hide layers as this loop cycle does")->check(CLI::NonNegativeNumber);
    solve->add_option("--giant-version", options.giantVersion, "Whose win rule applies")->check(CLI::Range(1, 4));

    // The macro itself returns from main after a help request or a bad argument.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*generate) return RunGenerate(options);
        // A subcommand tests true if it was given. One is required, so whatever is neither
        // generate nor check is solve.
        return *check ? RunCheck(options) : RunSolve(options);
    } catch (const std::exception& error) {
        base::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
