// fizzora-monkey: random play on a fresh data folder. It prints how to repeat a failure, and writes every line it ran.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "harness/Monkey.h"

int main(int argc, char** argv) {
    drive::MonkeyOptions options;
    std::string replay;
    std::filesystem::path log = "monkey.log";
    CLI::App commandLine("Plays Fizzora at random on the driver's harness and checks it as it goes");
    // Defaults set here reach only the options added after this line, so it has to come first; the
    // help then shows each variable's starting value.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--seed", options.seed, "The seed of the monkey and of the game");
    commandLine.add_option("--actions", options.actions, "How many actions to take");
    commandLine.add_option("--level", options.level, "The level that the save starts at; 0 is a new install");
    commandLine.add_option("--remote", options.remote, "A JSON object of remote values, laid over the shipped ones");
    commandLine
        .add_option("--replay", replay,
                    "Runs the lines of this file instead, a log of an earlier run, and prints their answers")
        ->option_text("FILE");
    commandLine.add_option("--log", log, "Where to write the lines that were run");
    std::string now;
    // CLI11 takes an empty answer from a check as a pass and any other text as the error to show.
    // The check runs only when --now is given.
    commandLine.add_option("--now", now, "The local time at the first start")->check([](const std::string& text) {
        return base::DateTime::Parse(text) ? "" : "not a time like 2026-12-26T12:00:00";
    });
    std::filesystem::path from;
    commandLine.add_option("--from", from, "Plays on a copy of this data folder, as one that fizzora-kills kept")
        ->option_text("FOLDER");
    // Returns from main on a bad flag or on --help, before any folder or log is touched.
    CLI11_PARSE(commandLine, argc, argv);

    if (!now.empty()) options.start = base::DateTime::Parse(now);
    options.dataFolder = std::filesystem::temp_directory_path() / fmt::format("fizzora-monkey-{}", getpid());
    // A process id can come round again, and the copy below throws on a file that already exists,
    // so whatever an earlier run left goes first.
    std::filesystem::remove_all(options.dataFolder);
    if (!from.empty()) std::filesystem::copy(from, options.dataFolder, std::filesystem::copy_options::recursive);

    std::ofstream written(log);
    // std::endl flushes each line, so the log is complete up to the last line even if the process
    // dies. The callback holds a reference to `written`, which therefore has to be declared before
    // the monkey.
    options.onLine = [&written](const std::string& line) { written << line << std::endl; };
    drive::Monkey monkey(options);
    // First, so that a run that a sanitizer ends still says how to repeat it.
    fmt::print("Playing --seed {} --actions {} --level {}{}, writing {}\n", options.seed, options.actions,
               options.level, options.remote.empty() ? "" : fmt::format(" --remote '{}'", options.remote),
               log.string());
    // Piped output waits in a buffer that an aborted process never writes out.
    std::fflush(stdout);
    std::optional<std::string> failure;
    if (replay.empty()) {
        failure = monkey.Run();
    } else {
        std::ifstream in(replay);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        failure = monkey.Replay(lines, [](const base::Json& answer) { std::cout << answer.Dump() << std::endl; });
    }
    std::filesystem::remove_all(options.dataFolder);

    if (!failure) {
        fmt::print("{} actions, {} levels won, no fault found\n", monkey.ActionsDone(), monkey.LevelsWon());
        return EXIT_SUCCESS;
    }
    const auto& lines = monkey.Commands();
    // Keeps the start of the range inside the list: 40 lines give the last 25, 10 lines give all
    // 10.
    const size_t tail = std::min<size_t>(lines.size(), 25);
    fmt::print(
        "FAILED after {} actions: {}\nThe last lines:\n  {}\nRepeat: fizzora-monkey {}\n   or: fizzora-monkey {} "
        "--replay "
        "{}\n",
        monkey.ActionsDone(), *failure, fmt::join(lines.end() - static_cast<std::ptrdiff_t>(tail), lines.end(), "\n  "),
        monkey.RepeatFlags(), monkey.ReplayFlags(), log.string());
    return EXIT_FAILURE;
}
