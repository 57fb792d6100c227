// fizzora-kills: random play on one data folder, killed again and again at random moments, saves among them. After
// each kill the store must open whole, holding the last save that was written, or the one that was being written,
// and never anything else; and the game must start on it.
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "harness/Monkey.h"
#include "platform/KeyValueStore.h"
#include "platform/SaveFlushes.h"

namespace {

using base::Json;

/// Every value of the store, as one line of JSON.
std::string Snapshot(const platform::KeyValueStore& store) {
    constexpr int kNotInt = std::numeric_limits<int>::min();
    Json values = Json::Object();
    for (const std::string& key : store.Keys()) {
        if (store.HoldsText(key)) {
            values.Set(key, store.GetString(key));
        } else if (const int number = store.GetInt(key, kNotInt); number != kNotInt) {
            values.Set(key, number);
        } else {
            values.Set(key, store.GetFloat(key));
        }
    }
    return values.Dump();
}

/// Appends whole lines to the journal with one write each, which a kill cannot cut in two within the kernel.
class Journal {
public:
    explicit Journal(const std::filesystem::path& file)
        : m_File(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)) {}
    ~Journal() { close(m_File); }
    void Write(const std::string& line) const {
        const std::string whole = line + "\n";
        (void)!write(m_File, whole.data(), whole.size());
    }

private:
    int m_File;
};

/// The journal's last finished save, and the one begun after it, if any.
struct Expected {
    std::optional<std::string> finished;
    std::optional<std::string> begun;
};

Expected ReadJournal(const std::filesystem::path& file) {
    Expected expected;
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<std::string> pending;
    // A kill in the middle of a long write leaves a line cut short, which counts for nothing.
    for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(text.data() + start, end - start);
        if (line.starts_with("begin ")) {
            pending = std::string(line.substr(6));
        } else if (line == "written" && pending) {
            expected.finished = std::exchange(pending, std::nullopt);
        }
    }
    expected.begun = pending;
    return expected;
}

/// In the child: plays until it is killed.
[[noreturn]] void Play(const drive::MonkeyOptions& options, const std::filesystem::path& journalFile) {
    // The game's log would drown the report; a fault is told on standard output.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    const Journal journal(journalFile);
    platform::ListenToFlushes([&journal](const platform::KeyValueStore& store, bool written) {
        journal.Write(written ? std::string("written") : "begin " + Snapshot(store));
    });
    drive::Monkey monkey(options);
    const std::optional<std::string> failure = monkey.Run();
    if (failure)
        fmt::print("the monkey found a fault: {}\nRepeat: fizzora-monkey {}\n", *failure, monkey.RepeatFlags());
    std::fflush(stdout);
    _exit(failure ? 3 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 1000;
    uint64_t seed = 1;
    int level = 40;
    double longestLife = 2.5;
    std::string remote;
    CLI::App commandLine("Plays Fizzora at random and kills it at random moments, checking what each kill leaves");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--rounds", rounds, "How many kills");
    commandLine.add_option("--seed", seed, "The seed of the moments and of the play");
    commandLine.add_option("--level", level, "The level that the save starts at");
    commandLine.add_option("--longest", longestLife, "The longest a run lives before its kill, in seconds");
    commandLine.add_option("--remote", remote, "A JSON object of remote values, laid over the shipped ones");
    CLI11_PARSE(commandLine, argc, argv);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("fizzora-kills-{}", getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path journal = folder / "journal";
    std::mt19937_64 random(seed);
    // What the store held after the last kill: a run killed before it saved anything must leave it so.
    std::optional<std::string> previous;
    int saves = 0;
    int midSave = 0;
    int failures = 0;

    for (int round = 0; round < rounds; ++round) {
        drive::MonkeyOptions options;
        options.seed = seed * 100'003 + static_cast<uint64_t>(round);
        options.actions = 1'000'000;
        options.level = round == 0 ? level : 0;
        options.dataFolder = folder;
        options.remote = remote;
        // A new day now and then, so that what a day brings is claimed too.
        options.start = base::DateTime::Of(2026, 12, 26, 9).AddHours(round * 5.0);
        std::filesystem::remove(journal);
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) Play(options, journal);
        const double life = std::uniform_real_distribution<double>(0.05, longestLife)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(life));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            ++failures;
            fmt::print("round {}: the play ended by itself, status {}\n", round, WEXITSTATUS(status));
            continue;
        }

        const Expected expected = ReadJournal(journal);
        if (expected.finished) ++saves;
        if (expected.begun) ++midSave;
        std::vector<std::string> errors;
        const base::LogListener listener([&errors](base::LogLevel level, std::string_view line) {
            if (level >= base::LogLevel::Error) errors.emplace_back(line);
        });
        const std::string stored = Snapshot(platform::KeyValueStore(folder / "data"));
        // The last save written in this run, or else the one that the run started from.
        const std::optional<std::string>& last = expected.finished ? expected.finished : previous;
        const bool asExpected =
            (last && stored == *last) || (expected.begun && stored == *expected.begun) || (!last && !expected.begun);
        if (!errors.empty() || !asExpected) {
            ++failures;
            fmt::print("round {} (play seed {}, killed after {:.2f} s): {}\n", round, options.seed, life,
                       !errors.empty() ? "the store did not open whole: " + errors.front()
                                       : "the store holds neither the last save written nor the one being written");
        }
        previous = stored;
    }
    std::filesystem::remove_all(folder);
    fmt::print("{} kills, {} of them after a finished save, {} in the middle of one: {} failures\n", rounds, saves,
               midSave, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
