// fizzora-kills: random play on one data folder, killed again and again at random moments, saves among them. After
// each kill the store must open whole, holding the last save that was written, or the one that was being written,
// and never anything else; and the game must start on it. Some rounds take one of the claims that pay instead and are
// killed in its middle: the game started again and taken through the same claim must then hold what a run without the
// kill holds, neither paid twice nor lost.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "harness/Monkey.h"
#include "kills/Claims.h"
#include "platform/Files.h"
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
    // The lines played, so that a fault can be replayed on a copy of the folder as it was.
    const Journal lines(journalFile.parent_path() / "lines");
    drive::MonkeyOptions own = options;
    own.onLine = [&lines](const std::string& line) { lines.Write(line); };
    drive::Monkey monkey(own);
    const std::optional<std::string> failure = monkey.Run();
    if (failure)
        fmt::print("the monkey found a fault: {}\nRepeat: fizzora-monkey {}\n", *failure, monkey.RepeatFlags());
    std::fflush(stdout);
    _exit(failure ? 3 : 0);
}

/// The local time at which every run of a claim starts, and how much later its second reference and its run after a
/// kill start: the same day, so that what the day makes due stays due.
const base::DateTime kClaimDay = base::DateTime::Of(2026, 12, 26, 12);
constexpr double kSecondReferenceLater = 60;
constexpr double kResumeLater = 120;

/// Runs `body` in a child process that ends with its status; the parent waits for it. Its log goes nowhere, and a
/// fault is told on standard output.
int InChild(const std::function<int()>& body) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        int status = 1;
        try {
            status = body();
        } catch (const std::exception& error) {
            fmt::print("{}\n", error.what());
        }
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

drive::HarnessOptions ClaimOptions(const std::filesystem::path& folder, double later) {
    drive::HarnessOptions options;
    options.device.dataFolder = folder / "data";
    options.device.simulatedStart = kClaimDay.AddSeconds(later);
    return options;
}

void WriteJson(const std::filesystem::path& file, const Json& value) {
    std::ofstream(file) << value.Dump();
}

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::Parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

/// Every value that is not an object, by its path.
void Leaves(const Json& value, const std::string& path, std::map<std::string, Json>& leaves) {
    if (!value.IsObject()) {
        leaves[path] = value;
        return;
    }
    for (const auto& [key, inner] : value.AsObject()) Leaves(inner, path.empty() ? key : path + "/" + key, leaves);
}

/// A claim made due on a folder of its own, and what taking it, with no kill, pays and marks.
struct PreparedClaim {
    const kills::Claim* claim;
    std::filesystem::path saved;
    std::string savedStore;
    /// Frames from the first tap of the claim to the end of its lines.
    int frames = 0;
    /// The saves written in that time, and the most of them in one frame.
    int saves = 0;
    int mostSavesInFrame = 0;
    /// The time that the taking took, for a kill from another thread to land within it.
    double seconds = 0;
    /// The values that the claim changes, as the run without a kill leaves them, by path.
    std::map<std::string, Json> ledger;
    /// The same values before the claim.
    std::map<std::string, Json> ledgerBefore;
    /// The counts of the wallet before and after the claim.
    std::map<std::string, Json> walletBefore;
    std::map<std::string, Json> walletAfter;
};

/// The count of cards owned, as a claim's mark.
constexpr std::string_view kCards = "COLLECTION_SECRET/albumCardCollected#";

/// The gold that a card drawn again pays, from the shipped table.
int64_t DuplicateGold() {
    static const int64_t gold = [] {
        std::ifstream in(platform::AssetFolder() / "config/CollectionConfig.json");
        std::string text;
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("//")) text += line + "\n";
        }
        return Json::Parse(text)["duplicateGoldPrice"].AsInt();
    }();
    return gold;
}

/// What the wallet gained or lost from `before` to `after`, by resource.
std::map<std::string, int64_t> Paid(const std::map<std::string, Json>& before,
                                    const std::map<std::string, Json>& after) {
    std::map<std::string, int64_t> paid;
    for (const auto& [path, count] : before) {
        const auto found = after.find(path);
        const int64_t now = found != after.end() && found->second.IsNumber() ? found->second.AsInt() : 0;
        const int64_t was = count.IsNumber() ? count.AsInt() : 0;
        if (now != was) paid[path.substr(kills::kWallet.size())] = now - was;
    }
    return paid;
}

/// Whether the wallet was paid as the claim pays. A claim that draws its reward may draw another after a new start,
/// so a resource may differ, but not how many are paid, nor what is paid of one that both runs pay.
bool IsPaidAlike(const std::map<std::string, int64_t>& paid, const std::map<std::string, int64_t>& expected) {
    // Unlimited lives are seconds that run down from the payment on, which comes later after a new start.
    constexpr std::string_view kRunsDown = "UnlimitedLive";
    constexpr int64_t kSecondsAfter = 600;
    if (paid.size() != expected.size()) return false;
    return std::ranges::all_of(paid, [&](const auto& entry) {
        const auto found = expected.find(entry.first);
        if (found == expected.end() || found->second == entry.second) return true;
        return entry.first == kRunsDown && std::abs(found->second - entry.second) <= kSecondsAfter;
    });
}

/// Takes the claim from its save with no kill: the values before and after, and the frames that the taking ran.
Json TakeWithoutKill(const PreparedClaim& prepared, const std::filesystem::path& folder, double later) {
    const bool isSecond = later > 0;
    std::filesystem::remove_all(folder);
    std::filesystem::copy(prepared.saved, folder, std::filesystem::copy_options::recursive);
    const int status = InChild([&] {
        drive::Harness game(ClaimOptions(folder, later));
        kills::ClaimRunner runner(game, true);
        // The second takes longer to come, so that what counts the time differs.
        if (isSecond) runner.Run({"wait 2"});
        runner.Run(prepared.claim->reach);
        const Json before = runner.Read(prepared.claim->marks);
        const int start = runner.Frames();
        // The saves of the taking, by frame.
        std::map<int, int> saves;
        platform::ListenToFlushes([&](const platform::KeyValueStore&, bool written) {
            if (written) ++saves[runner.Frames()];
        });
        const auto began = std::chrono::steady_clock::now();
        runner.Run(prepared.claim->take);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        platform::ListenToFlushes({});
        int total = 0;
        int most = 0;
        for (const auto& [frame, count] : saves) total += count, most = std::max(most, count);
        WriteJson(folder / "taken.json", Json::Object{{"before", before},
                                                      {"after", runner.Read(prepared.claim->marks)},
                                                      {"frames", runner.Frames() - start},
                                                      {"saves", total},
                                                      {"mostSavesInFrame", most},
                                                      {"seconds", seconds}});
        game.Quit();
        return 0;
    });
    if (status != 0) throw std::runtime_error(fmt::format("taking \"{}\" failed", prepared.claim->name));
    return ReadJson(folder / "taken.json");
}

PreparedClaim Prepare(const kills::Claim& claim, const std::filesystem::path& folder) {
    PreparedClaim prepared{.claim = &claim, .saved = folder / "saved"};
    std::filesystem::create_directories(prepared.saved / "data");
    // Copied with the save into every run's folder, where each start reads it.
    if (!claim.remote.empty()) std::ofstream(prepared.saved / "data" / "remote.json") << claim.remote;
    const int status = InChild([&] {
        drive::Harness game(ClaimOptions(prepared.saved, 0));
        kills::ClaimRunner(game, true).Run(claim.save);
        game.Quit();
        return 0;
    });
    if (status != 0) throw std::runtime_error(fmt::format("the save for \"{}\" could not be made", claim.name));
    prepared.savedStore = Snapshot(platform::KeyValueStore(prepared.saved / "data"));

    const Json first = TakeWithoutKill(prepared, folder / "first", 0);
    const Json second = TakeWithoutKill(prepared, folder / "second", kSecondReferenceLater);
    prepared.frames = static_cast<int>(first["frames"].AsInt());
    prepared.saves = static_cast<int>(first["saves"].AsInt());
    prepared.mostSavesInFrame = static_cast<int>(first["mostSavesInFrame"].AsInt());
    prepared.seconds = first["seconds"].AsDouble();
    std::map<std::string, Json> before, after, later;
    Leaves(first["before"], "", before);
    Leaves(first["after"], "", after);
    Leaves(second["after"], "", later);
    // What the claim changed, apart from what depends on the moment: time played, ticks and the like.
    for (const auto& [path, value] : after) {
        if (later[path] != value) continue;
        if (path.starts_with(kills::kWallet)) {
            prepared.walletBefore[path] = before[path];
            prepared.walletAfter[path] = value;
        } else if (before[path] != value) {
            prepared.ledger[path] = value;
            prepared.ledgerBefore[path] = before[path];
        }
    }
    if ((claim.isMarked && prepared.ledger.empty()) || prepared.walletBefore == prepared.walletAfter) {
        std::vector<std::string> changed;
        for (const auto& [path, value] : after) {
            if (before[path] != value) changed.push_back(path);
        }
        throw std::runtime_error(fmt::format("\"{}\" {} nothing; what changed: {}", claim.name,
                                             prepared.ledger.empty() ? "marked" : "paid", fmt::join(changed, " ")));
    }
    return prepared;
}

/// Where in a claim's taking a kill lands.
struct KillMoment {
    enum class Kind {
        /// Before the frame of that number, between two frames.
        BetweenFrames,
        /// As the save of that number begins to write, inside the frame that asked for it.
        SaveBegun,
        /// Just after the save of that number is written, before whatever the same frame does next.
        SaveWritten,
        /// From another thread, after that many seconds, wherever the frame's work is then.
        Thread,
    };
    Kind kind = Kind::BetweenFrames;
    int frame = 0;
    int save = 0;
    double seconds = 0;

    bool IsInFrame() const { return kind != Kind::BetweenFrames; }
    std::string ToString() const {
        switch (kind) {
            case Kind::BetweenFrames: return fmt::format("at frame {}", frame);
            case Kind::SaveBegun: return fmt::format("as save {} began", save);
            case Kind::SaveWritten: return fmt::format("just after save {} was written", save);
            case Kind::Thread: return fmt::format("from a thread after {:.4f} s", seconds);
        }
        return {};
    }
};

struct ClaimOutcome {
    bool isMidSave = false;
    bool isAfterSave = false;
    /// Whether the claim paid more than it does once, or less.
    bool isPaidTwice = false;
    bool isLost = false;
    std::optional<std::string> failure;
};

/// Takes the claim, killed at `moment`; then checks the store, starts again, takes the claim again where it is still
/// due, and compares with the ledger.
ClaimOutcome KillInClaim(const PreparedClaim& prepared, const std::filesystem::path& folder, const KillMoment& moment) {
    using Kind = KillMoment::Kind;
    std::filesystem::remove_all(folder);
    std::filesystem::copy(prepared.saved, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path journal = folder / "journal";
    const int status = InChild([&] {
        const Journal written(journal);
        bool isTaking = false;
        int saves = 0;
        platform::ListenToFlushes([&](const platform::KeyValueStore& store, bool done) {
            written.Write(done ? std::string("written") : "begin " + Snapshot(store));
            if (!isTaking) return;
            const Kind now = done ? Kind::SaveWritten : Kind::SaveBegun;
            if (moment.kind == now && moment.save == saves) kill(getpid(), SIGKILL);
            saves += done ? 1 : 0;
        });
        drive::Harness game(ClaimOptions(folder, 0));
        kills::ClaimRunner runner(game, true);
        runner.Run(prepared.claim->reach);
        const int start = runner.Frames();
        isTaking = true;
        runner.beforeFrame = [&](int frame) {
            if (moment.kind == Kind::BetweenFrames && frame - start >= moment.frame) kill(getpid(), SIGKILL);
        };
        if (moment.kind == Kind::Thread) {
            std::thread([seconds = moment.seconds] {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                kill(getpid(), SIGKILL);
            }).detach();
        }
        runner.Run(prepared.claim->take);
        kill(getpid(), SIGKILL);
        return 0;
    });
    ClaimOutcome outcome;
    if (status != -SIGKILL) {
        outcome.failure = fmt::format("the run before the kill ended with {}", status);
        return outcome;
    }
    const Expected expected = ReadJournal(journal);
    outcome.isAfterSave = expected.finished.has_value();
    outcome.isMidSave = expected.begun.has_value();
    const std::string stored = Snapshot(platform::KeyValueStore(folder / "data"));
    const std::string& last = expected.finished ? *expected.finished : prepared.savedStore;
    if (stored != last && !(expected.begun && stored == *expected.begun)) {
        outcome.failure = "the store holds neither the last save written nor the one being written";
        return outcome;
    }

    const int resumed = InChild([&] {
        drive::Harness game(ClaimOptions(folder, kResumeLater));
        kills::ClaimRunner runner(game, false);
        runner.Run(prepared.claim->reach);
        if (prepared.claim->isMarked) runner.Run(prepared.claim->take);
        WriteJson(folder / "resumed.json", runner.Read(prepared.claim->marks));
        game.Quit();
        return 0;
    });
    if (resumed != 0) {
        outcome.failure = fmt::format("the start after the kill ended with {}", resumed);
        return outcome;
    }
    std::map<std::string, Json> now;
    Leaves(ReadJson(folder / "resumed.json"), "", now);
    std::map<std::string, Json> wallet;
    for (const auto& [path, count] : prepared.walletBefore) wallet[path] = now[path];
    const std::map<std::string, int64_t> paid = Paid(prepared.walletBefore, wallet);
    const std::map<std::string, int64_t> due = Paid(prepared.walletBefore, prepared.walletAfter);
    const auto describe = [](const std::map<std::string, int64_t>& counts) {
        std::vector<std::string> parts;
        for (const auto& [resource, count] : counts) parts.push_back(fmt::format("{} {:+}", resource, count));
        return parts.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(parts, ", "));
    };
    if (!prepared.claim->isMarked) {
        // All of it or none of it.
        const auto isAll = [&](const std::map<std::string, Json>& values) {
            return std::ranges::all_of(values, [&](const auto& entry) { return now[entry.first] == entry.second; });
        };
        const bool isNone = isAll(prepared.ledgerBefore) && paid.empty();
        const bool isWhole = isAll(prepared.ledger) && IsPaidAlike(paid, due);
        if (!isNone && !isWhole) {
            outcome.isLost = true;
            outcome.failure =
                fmt::format("the start after the kill holds part of what the claim changes: paid {}", describe(paid));
        }
        return outcome;
    }
    std::vector<std::string> differences;
    std::map<std::string, int64_t> alike = paid;
    std::string cards;
    for (const auto& [path, value] : prepared.ledger) {
        if (path == kCards && now[path].IsNumber() && value.IsNumber()) {
            // Cards are drawn, and a card drawn again pays gold instead: the cards and that gold together are alike.
            const int64_t more = now[path].AsInt() - value.AsInt();
            if (more != 0 && (alike["Gold"] += more * DuplicateGold()) == 0) alike.erase("Gold");
            if (more != 0) cards = fmt::format(" and {:+} cards", more);
            continue;
        }
        if (now[path] != value)
            differences.push_back(
                fmt::format("{} is {} where the claim without a kill leaves {}", path, now[path].Dump(), value.Dump()));
    }
    if (!IsPaidAlike(alike, due)) {
        differences.push_back(
            fmt::format("paid {}{} where the claim without a kill pays {}", describe(paid), cards, describe(due)));
        // Gold that a card drawn again pays stands in for it, so more of one resource and less of none is twice.
        for (const auto& [resource, count] : due) {
            const int64_t got = alike.contains(resource) ? alike[resource] : 0;
            if (got > count) outcome.isPaidTwice = true;
            if (got < count) outcome.isLost = true;
        }
    }
    if (!differences.empty()) {
        outcome.isLost = outcome.isLost || !outcome.isPaidTwice;
        outcome.failure = fmt::format("{}", fmt::join(differences, "; "));
    }
    return outcome;
}

/// A moment within a claim's taking: inside a frame for `inFrameShare` of them, else between two frames.
KillMoment ChooseMoment(const PreparedClaim& prepared, double inFrameShare, std::mt19937_64& random, int onlyFrame,
                        int onlySave) {
    using Kind = KillMoment::Kind;
    if (onlyFrame >= 0) return {.kind = Kind::BetweenFrames, .frame = onlyFrame};
    if (onlySave >= 0) return {.kind = Kind::SaveWritten, .save = onlySave};
    if (!std::bernoulli_distribution(inFrameShare)(random))
        return {.kind = Kind::BetweenFrames,
                .frame = std::uniform_int_distribution<int>(0, std::max(0, prepared.frames - 1))(random)};
    if (prepared.saves > 0 && std::bernoulli_distribution(0.5)(random)) {
        const bool isBegun = std::bernoulli_distribution(0.5)(random);
        return {.kind = isBegun ? Kind::SaveBegun : Kind::SaveWritten,
                .save = std::uniform_int_distribution<int>(0, prepared.saves - 1)(random)};
    }
    return {.kind = Kind::Thread, .seconds = std::uniform_real_distribution<double>(0, prepared.seconds)(random)};
}

std::vector<int> ParseLevels(const std::string& text) {
    std::vector<int> levels;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        levels.push_back(std::stoi(text.substr(start, end - start)));
        start = end + 1;
    }
    if (levels.empty()) throw std::invalid_argument("no level given");
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 1000;
    uint64_t seed = 1;
    std::string levelList = "40";
    double longestLife = 2.5;
    double claimShare = 0.3;
    std::string only;
    int onlyFrame = -1;
    int onlySave = -1;
    double inFrameShare = 0.75;
    std::string remote;
    CLI::App commandLine("Plays Fizzora at random and kills it at random moments, checking what each kill leaves");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--rounds", rounds, "How many kills");
    commandLine.add_option("--seed", seed, "The seed of the moments and of the play");
    commandLine.add_option("--level", levelList,
                           "The level that the save starts at; several, comma-separated, share the rounds in turn, "
                           "each on a fresh folder");
    commandLine.add_option("--longest", longestLife, "The longest a run lives before its kill, in seconds");
    commandLine.add_option("--claims", claimShare, "The share of rounds killed in the middle of a claim that pays");
    commandLine.add_option("--only", only, "Takes only the claim of this name");
    commandLine.add_option("--frame", onlyFrame, "Kills a claim only at this frame of its taking, to repeat a failure");
    commandLine.add_option("--after-save", onlySave,
                           "Kills a claim only just after this save of its taking (from 0), to repeat a failure");
    commandLine.add_option("--in-frame", inFrameShare,
                           "The share of the claims' kills that land inside a frame: half of them at one of its saves, "
                           "as it begins or just after it is written, and half from another thread at a random moment");
    commandLine.add_option("--remote", remote, "A JSON object of remote values, laid over the shipped ones");
    commandLine.add_flag_callback(
        "--list",
        [] {
            for (const kills::Claim& claim : kills::Claims()) fmt::print("{}\n", claim.name);
            std::exit(EXIT_SUCCESS);
        },
        "Lists the claims");
    CLI11_PARSE(commandLine, argc, argv);
    const std::vector<int> levels = ParseLevels(levelList);

    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / fmt::format("fizzora-kills-{}", getpid());
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    std::mt19937_64 random(seed);
    int failures = 0;

    std::vector<PreparedClaim> claims;
    if (claimShare > 0) {
        for (const kills::Claim& claim : kills::Claims()) {
            if (!only.empty() && claim.name != only) continue;
            try {
                claims.push_back(Prepare(claim, base / fmt::format("claim-{}", claims.size())));
            } catch (const std::exception& error) {
                ++failures;
                fmt::print("{}\n", error.what());
            }
        }
    }

    // Random play goes on one folder per level; what the store held after the last kill there, which a run killed
    // before it saved anything must leave as it was.
    const int roundsPerLevel =
        std::max(1, (rounds + static_cast<int>(levels.size()) - 1) / static_cast<int>(levels.size()));
    std::filesystem::path folder;
    std::optional<std::string> previous;
    int saves = 0;
    int midSave = 0;
    int inClaims = 0;
    struct ClaimCounts {
        int kills = 0;
        int atSaves = 0;
        int fromThread = 0;
        int lost = 0;
        int paidTwice = 0;
    };
    std::map<std::string, ClaimCounts> claimKills;

    for (int round = 0; round < rounds; ++round) {
        if (!claims.empty() && std::bernoulli_distribution(claimShare)(random)) {
            const PreparedClaim& prepared = claims[std::uniform_int_distribution<size_t>(0, claims.size() - 1)(random)];
            const KillMoment moment = ChooseMoment(prepared, inFrameShare, random, onlyFrame, onlySave);
            const ClaimOutcome outcome = KillInClaim(prepared, base / "claim-run", moment);
            ++inClaims;
            ClaimCounts& counts = claimKills[prepared.claim->name];
            ++counts.kills;
            const bool isAtSave =
                moment.kind == KillMoment::Kind::SaveBegun || moment.kind == KillMoment::Kind::SaveWritten;
            counts.atSaves += isAtSave ? 1 : 0;
            counts.fromThread += moment.kind == KillMoment::Kind::Thread ? 1 : 0;
            counts.lost += outcome.isLost ? 1 : 0;
            counts.paidTwice += outcome.isPaidTwice ? 1 : 0;
            saves += outcome.isAfterSave ? 1 : 0;
            midSave += outcome.isMidSave ? 1 : 0;
            if (outcome.failure) {
                ++failures;
                fmt::print("round {}: claim \"{}\" killed {}: {}\n", round, prepared.claim->name, moment.ToString(),
                           *outcome.failure);
            }
            continue;
        }

        const int segment = std::min(round / roundsPerLevel, static_cast<int>(levels.size()) - 1);
        const bool isNewFolder = folder.empty() || folder.filename() != fmt::format("play-{}", segment);
        if (isNewFolder) {
            folder = base / fmt::format("play-{}", segment);
            previous.reset();
        }
        drive::MonkeyOptions options;
        options.seed = seed * 100'003 + static_cast<uint64_t>(round);
        options.actions = 1'000'000;
        options.level = isNewFolder ? levels[static_cast<size_t>(segment)] : 0;
        options.dataFolder = folder;
        options.remote = remote;
        // A new day now and then, so that what a day brings is claimed too.
        options.start = base::DateTime::Of(2026, 12, 26, 9).AddHours(round * 5.0);
        const std::filesystem::path journal = folder / "journal";
        std::filesystem::create_directories(folder);
        std::filesystem::remove(journal);
        std::filesystem::remove(folder / "lines");
        // The folder as the round finds it, kept should the play find a fault.
        const std::filesystem::path before = base / "before";
        std::filesystem::remove_all(before);
        std::filesystem::copy(folder, before, std::filesystem::copy_options::recursive);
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
            const std::filesystem::path kept =
                std::filesystem::temp_directory_path() / fmt::format("fizzora-kills-fault-{}-{}", getpid(), round);
            std::filesystem::remove_all(kept);
            std::filesystem::copy(before, kept, std::filesystem::copy_options::recursive);
            std::filesystem::copy(folder / "lines", kept / "lines");
            fmt::print(
                "round {}: the play ended by itself, status {}; replay: fizzora-monkey --from {} --replay {}/lines "
                "--seed {} --now {}{}\n",
                round, WEXITSTATUS(status), kept.string(), kept.string(), options.seed, options.start->ToString(),
                remote.empty() ? "" : fmt::format(" --remote '{}'", remote));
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
            fmt::print("round {} (play seed {}, level {}, killed after {:.2f} s): {}\n", round, options.seed,
                       levels[static_cast<size_t>(segment)], life,
                       !errors.empty() ? "the store did not open whole: " + errors.front()
                                       : "the store holds neither the last save written nor the one being written");
        }
        previous = stored;
    }
    std::filesystem::remove_all(base);
    fmt::print(
        "{} kills, {} of them after a finished save, {} in the middle of one, {} in the middle of a claim: {} "
        "failures\n",
        rounds, saves, midSave, inClaims, failures);
    for (const PreparedClaim& prepared : claims) {
        const ClaimCounts& counts = claimKills[prepared.claim->name];
        fmt::print(
            "  {}: {} kills, {} inside a frame ({} at its saves, {} from a thread); {} lost, {} paid twice; "
            "{} saves in its taking, at most {} in one frame\n",
            prepared.claim->name, counts.kills, counts.atSaves + counts.fromThread, counts.atSaves, counts.fromThread,
            counts.lost, counts.paidTwice, prepared.saves, prepared.mostSavesInFrame);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
