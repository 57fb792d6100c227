// The game's own figures, played through the driver's harness and drawn by the renderer under whatever GL there is:
// frame times on the busiest board, draw calls, frames a second, the first frame, scene switches and first popups,
// memory, and the speed of play with no drawing. Each is printed beside its goal, as measured.
#include "Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <malloc.h>

#include <spawn.h>
#include <sys/wait.h>

#include "app/Samples.h"
#include "app/Scenes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "harness/Harness.h"
#include "platform/Window.h"
#include "support/TemporaryFolder.h"

namespace {

using base::Json;
using Clock = std::chrono::steady_clock;
using Part = FigurePart;

constexpr double kFrame = 1.0 / drive::Harness::kFramesPerSecond;
/// The level with the most tubes and layers of the shipped list.
constexpr int kBusiestLevel = 200;
constexpr int kLevelsForMemory = 200;
constexpr int kPourRounds = 10;
constexpr int kFramesPerRound = 40;
/// No frame of our own longer, at start-up, a scene switch or a popup's first opening, in milliseconds.
constexpr double kWorstOwnFrame = 8;
/// The busiest board's or popup's update and draw list at the 99th percentile, in milliseconds.
constexpr double kBusiestFrame = 0.5;
const base::Vec2 kSize{540, 960};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the heap holds, in megabytes: in use, by the game, its libraries and the GL driver alike; and freed, but kept
/// by the allocator.
struct Heap {
    double inUse;
    double keptFree;
};

Heap HeapMegabytes() {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<double>(info.uordblks + info.hblkhd) / kMegabyte,
            static_cast<double>(info.fordblks) / kMegabyte};
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// A first frame: the milliseconds from the moment that it was asked for, and those of the main thread's own time.
struct FirstFrame {
    double wall = 0;
    double ownTime = 0;
};

/// Runs this program again with the arguments, and reads the first frame that it prints.
FirstFrame FirstFrameFromChild(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / fmt::format("fizzora-bench-{}", getpid());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    FirstFrame frame;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream(out) >> frame.wall >> frame.ownTime;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove(out);
    return frame;
}

/// The first frame of a new process: of a bare GL window that draws an empty world, and of the game. The medians of
/// five of each, taken in turn.
std::pair<FirstFrame, FirstFrame> FirstFrames() {
    std::vector<FirstFrame> bare;
    std::vector<FirstFrame> game;
    for (int run = 0; run < 5; ++run) {
        for (const char* what : {"bare", "game"}) {
            const auto since = Clock::now().time_since_epoch().count();
            (what == std::string_view("bare") ? bare : game)
                .push_back(FirstFrameFromChild({"--first-frame", what, std::to_string(since)}));
        }
    }
    const auto median = [](const std::vector<FirstFrame>& frames) {
        std::vector<double> wall;
        std::vector<double> ownTime;
        for (const FirstFrame& frame : frames) {
            wall.push_back(frame.wall);
            ownTime.push_back(frame.ownTime);
        }
        return FirstFrame{Percentile(wall, 0.5), Percentile(ownTime, 0.5)};
    };
    return {median(bare), median(game)};
}

/// A popup's busiest moment: its sample opened, then a button tapped if there is one, and its frames measured from the
/// opening (or from the tap) for as long as it animates.
struct Moment {
    std::string_view what;
    std::string_view sample;
    std::string_view tap;
    double seconds;
};

constexpr std::array kMoments{
    Moment{"the wheel's spin", "PopupLuckyWheel", "/Spin", 6},
    Moment{"a pack's opening", "PopupOpenCard.Turned", "", 0},
    Moment{"a chest's reveal", "PopupRewardItem.Chest", "", 0},
};

/// Frames measured by the clock on the wall and in this thread's own time, which other work on a busy machine does
/// not lengthen; and the most draw calls seen among them.
struct Frames {
    std::vector<double> wall;
    std::vector<double> own;
    int drawCalls = 0;

    double WorstOwn() const { return own.empty() ? 0 : *std::ranges::max_element(own); }
    double WorstWall() const { return wall.empty() ? 0 : *std::ranges::max_element(wall); }
};

/// The frames from a quarter second after a popup's opening: the opening's own frames have a goal of their own.
Frames Settled(const Frames& frames) {
    constexpr size_t kOpeningFrames = drive::Harness::kFramesPerSecond / 4;
    const auto skip = static_cast<ptrdiff_t>(std::min(kOpeningFrames, frames.own.size()));
    return {{frames.wall.begin() + skip, frames.wall.end()},
            {frames.own.begin() + skip, frames.own.end()},
            frames.drawCalls};
}

/// Resident megabytes over a pass through the gallery: the most, and at its end.
struct Resident {
    double most;
    double atTheEnd;
};

/// The largest of a figure over the samples, and the sample that gave it.
struct Worst {
    double value = 0;
    double wall = 0;
    std::string sample;
    void Take(double measured, double byTheWall, std::string_view name) {
        if (measured > value) *this = {measured, byTheWall, std::string(name)};
    }
};

class Figures {
public:
    void Run(Part part);
    /// Opens only the samples whose names begin so, for a profiler.
    void OnlySamples(std::string_view prefix) { m_OnlySamples = prefix; }

private:
    struct Row {
        std::string what;
        std::string goal;
        std::string measured;
        bool met;
    };

    void StartOn(const std::filesystem::path& data);
    drive::Harness& Game() { return *m_Harness; }
    Json Do(const std::string& line) { return Game().Run(line); }
    /// Our own work in a frame: the update and the draw list, in milliseconds.
    double OwnFrame();
    /// A frame of the busiest board with two pours running, its milliseconds added to both lists: by the clock on the
    /// wall, and of this thread's own time, which other work on a busy machine does not lengthen. Never inlined, so
    /// that a profiler can count it alone (valgrind --tool=callgrind --toggle-collect='*PourFrame*').
    [[gnu::noinline]] void PourFrame(std::vector<double>& wall, std::vector<double>& ownTime);
    /// A frame of a sample of the gallery, measured so; never inlined either ('*GalleryFrame*').
    [[gnu::noinline]] void GalleryFrame(Frames& frames);
    double WorstOwnFrame(double seconds);
    /// Our own work in each frame from the second after launch, through the logo and the scene of services, until
    /// home has stood for a while. Never inlined, so that a profiler can count it alone
    /// (valgrind --tool=callgrind --toggle-collect='*StartUpFrames*').
    [[gnu::noinline]] std::vector<std::pair<double, double>> StartUpFrames();
    /// The worst of the start-up frames by the wall's clock and in the thread's own time, or each of them where they
    /// are printed for a profiler.
    std::pair<double, double> WorstStartUpFrame(std::string_view start);
    /// Runs the game's frames alone, as the driver does between its commands. Returns the milliseconds taken.
    double StepWithoutDrawing(double seconds);
    /// Frames a second with drawing, finished by reading the last frame back.
    double FramesPerSecond(int frames);
    void CloseEveryPopup();
    /// The milliseconds that the tap's two frames took, which bound the worse of them; nothing if there is no button.
    std::optional<double> TapButton(std::string_view pathEnd);
    /// Starts two pours on tubes apart; false if the board has no two.
    bool StartTwoPours();
    void TapTube(const Json& board, const Json& id);
    bool WaitForRest(double seconds);
    void BusiestBoard();
    /// Every sample of the gallery, each popup with its content, opened in turn: its first opening, its frames for a
    /// while after it, and its draw calls.
    void EveryPopup(double emptyWindow);
    /// Opens every sample in turn, with its frames measured if asked; returns the memory resident along the way.
    Resident GalleryPass(Kavri::Gallery& gallery, const Kavri::Samples& samples, bool measures);
    /// Runs frames and measures them, drawn now and then for their draw calls, and after the last.
    void MeasureFrames(Frames& frames, double seconds, int framesBetweenDraws = std::numeric_limits<int>::max());
    /// Memory is read against the process before the game started.
    void ManyLevels(double emptyWindow);
    void Print() const;

    struct MemorySample {
        int level;
        double resident;
        Heap heap;
    };

    std::optional<platform::Window> m_Window;
    std::optional<engine::Renderer> m_Renderer;
    std::optional<drive::Harness> m_Harness;
    drive::HarnessOptions m_Options;
    engine::DrawList m_List;
    std::vector<Row> m_Rows;
    std::vector<MemorySample> m_Memory;
    bool m_PrintsMemory = false;
    bool m_PrintsStartUp = false;
    bool m_PrintsPopups = false;
    std::string m_OnlySamples;
};

void Figures::StartOn(const std::filesystem::path& data) {
    if (m_Harness) m_Harness->Quit();
    m_Harness.reset();
    m_Options.device.dataFolder = data;
    m_Options.viewport = engine::Viewport(kSize);
    m_Harness.emplace(m_Options);
}

double Figures::OwnFrame() {
    const auto start = Clock::now();
    Game().App().Step(kFrame, [this] { m_List.Build(engine::TheWorld()); });
    return MillisecondsSince(start);
}

double Figures::StepWithoutDrawing(double seconds) {
    const auto start = Clock::now();
    for (int frame = 0; frame < seconds * drive::Harness::kFramesPerSecond; ++frame) Game().App().Step(kFrame);
    return MillisecondsSince(start);
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Figures::PourFrame(std::vector<double>& wall, std::vector<double>& ownTime) {
    const double start = ThreadMilliseconds();
    wall.push_back(OwnFrame());
    ownTime.push_back(ThreadMilliseconds() - start);
}

void Figures::GalleryFrame(Frames& frames) {
    const double start = ThreadMilliseconds();
    frames.wall.push_back(OwnFrame());
    frames.own.push_back(ThreadMilliseconds() - start);
}

double Figures::WorstOwnFrame(double seconds) {
    double worst = 0;
    for (int frame = 0; frame < seconds * drive::Harness::kFramesPerSecond; ++frame)
        worst = std::max(worst, OwnFrame());
    return worst;
}

std::vector<std::pair<double, double>> Figures::StartUpFrames() {
    // Paced as on screen, so that what start-up hands to other threads has the time that it has in the game.
    constexpr double kSeconds = 4;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    std::vector<std::pair<double, double>> frames;
    auto due = Clock::now();
    for (int frame = 0; frame < kSeconds * drive::Harness::kFramesPerSecond; ++frame) {
        due += frameTime;
        const double start = ThreadMilliseconds();
        const double wall = OwnFrame();
        frames.emplace_back(wall, ThreadMilliseconds() - start);
        std::this_thread::sleep_until(due);
    }
    return frames;
}

std::pair<double, double> Figures::WorstStartUpFrame(std::string_view start) {
    const std::vector<std::pair<double, double>> frames = StartUpFrames();
    if (m_PrintsStartUp) {
        fmt::print(
            "{}, frame by frame from the second (milliseconds of our own, by the wall's clock / the thread's):\n",
            start);
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            fmt::print("{:4} {:5.2f}/{:5.2f}{}", frame + 2, frames[frame].first, frames[frame].second,
                       frame % 8 == 7 ? "\n" : "  ");
        }
        fmt::print("\n");
    }
    std::pair<double, double> worst;
    for (const auto& [wall, own] : frames) worst = {std::max(worst.first, wall), std::max(worst.second, own)};
    return worst;
}

double Figures::FramesPerSecond(int frames) {
    const auto start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        Game().App().Step(kFrame, [this] { m_Renderer->Draw(engine::TheWorld()); });
    }
    (void)m_Renderer->Capture();
    return frames / (MillisecondsSince(start) / 1000);
}

std::optional<double> Figures::TapButton(std::string_view pathEnd) {
    const Json screen = Do("screen");
    for (const Json& button : screen["buttons"].AsArray()) {
        if (!button["path"].AsString().ends_with(pathEnd)) continue;
        const auto start = Clock::now();
        Do("tap " + std::string(pathEnd));
        return MillisecondsSince(start);
    }
    return std::nullopt;
}

void Figures::CloseEveryPopup() {
    for (int tries = 0; tries < 20 && Do("screen")["screens"].AsArray().size() > 1; ++tries) {
        Do("wait 0.6");
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"].AsArray()) {
            const std::string& path = button["path"].AsString();
            if (path.ends_with("/Close") || path.ends_with("/Continue") || path.ends_with("/Save")) {
                const auto& rect = button["rect"].AsArray();
                Do(fmt::format("tap {} {}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                               rect[1].AsDouble() + rect[3].AsDouble() / 2));
                break;
            }
        }
    }
    Do("wait 0.6");
}

bool Figures::WaitForRest(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        const Json board = Do("board");
        if (board["ok"].AsBool() && board["ready"].AsBool()) return true;
        Do("wait 0.25");
    }
    return false;
}

/// The moves after the first that touch no tube of the moves before them: each can be made at once, beside the first,
/// and the rest of the solution still holds.
std::vector<size_t> MovesBesideTheFirst(const Json::Array& moves) {
    std::vector<size_t> beside;
    std::vector<Json> touched;
    for (size_t index = 0; index < moves.size(); ++index) {
        const auto& move = moves[index].AsArray();
        const bool apart = std::ranges::find(touched, move[0]) == touched.end() &&
                           std::ranges::find(touched, move[1]) == touched.end();
        if (index > 0 && apart) beside.push_back(index);
        touched.push_back(move[0]);
        touched.push_back(move[1]);
    }
    return beside;
}

void Figures::TapTube(const Json& board, const Json& id) {
    for (const Json& tube : board["tubes"].AsArray()) {
        if (tube["id"] == id) Do(fmt::format("tap {} {}", tube["x"].AsDouble(), tube["y"].AsDouble()));
    }
}

bool Figures::StartTwoPours() {
    // Good pours from the solver, so that the level goes on; a single one first where no two can run side by side.
    for (int single = 0; single < 10; ++single) {
        const Json board = Do("board");
        if (!board["ok"].AsBool() || !board["ready"].AsBool()) return false;
        const Json solution = Do("solve");
        if (!solution["ok"].AsBool() || solution["moves"].AsArray().size() < 2) return false;
        const auto& moves = solution["moves"].AsArray();
        const auto& first = moves[0].AsArray();
        TapTube(board, first[0]);
        TapTube(board, first[1]);
        // The first tube, on its way, may lie over a tube of the second move and take its tap: then that tap lifts
        // another tube, which is put down again before the next is tried.
        for (const size_t index : MovesBesideTheFirst(moves)) {
            const auto& second = moves[index].AsArray();
            TapTube(board, second[0]);
            TapTube(board, second[1]);
            const Json lifted = Do("board")["lifted"];
            if (lifted.IsNull()) return true;
            TapTube(board, lifted);
        }
        WaitForRest(10);
    }
    return false;
}

void Figures::Run(Part part) {
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const bool drawing = part != Part::Board && part != Part::UndrawnMemory;
    const bool levelsAlone = part == Part::Levels || part == Part::Memory || part == Part::UndrawnMemory;
    m_PrintsMemory = part == Part::Memory || part == Part::UndrawnMemory;

    const auto launch = Clock::now();
    if (drawing) {
        m_Window.emplace(platform::Window::Mode::OffScreen, kSize);
        m_Renderer.emplace(engine::Renderer::Target::Window);
    }
    const double emptyWindow = ResidentMegabytes();
    StartOn(data);
    const bool startsUp = part == Part::All || part == Part::StartUp;
    m_PrintsStartUp = part == Part::StartUp;
    m_PrintsPopups = part == Part::Popups;
    std::pair<double, double> worstStartUp;
    if (startsUp) {
        Game().App().Step(kFrame, [this] { m_Renderer->Draw(engine::TheWorld()); });
        (void)m_Renderer->Capture();
        const double firstFrame = MillisecondsSince(launch);
        m_Rows.push_back(
            {"first frame after launch", "≤ 500 ms", fmt::format("{:.0f} ms", firstFrame), firstFrame <= 500});
        const auto [bare, game] = FirstFrames();
        m_Rows.push_back(
            {"first frame of a new process, against a bare GL window's (medians of five)", "≤ 1.3 ×",
             fmt::format("{:.2f} × ({:.0f} ms against {:.0f} ms)", game.wall / bare.wall, game.wall, bare.wall),
             bare.wall > 0 && game.wall > 0 && game.wall <= 1.3 * bare.wall});
        m_Rows.push_back({"the same, in the main thread's own time", "≤ 1.3 ×",
                          fmt::format("{:.2f} × ({:.0f} ms against {:.0f} ms)", game.ownTime / bare.ownTime,
                                      game.ownTime, bare.ownTime),
                          bare.ownTime > 0 && game.ownTime > 0 && game.ownTime <= 1.3 * bare.ownTime});
        worstStartUp = WorstStartUpFrame("The first start");
    }

    if (!levelsAlone) {
        // A player well on, at home.
        Do("wait 2");
        Do(fmt::format(R"(set PlayerData {{"level": {}}})", kBusiestLevel));
        // Who has come so far has met every obstacle, so no introduction stands over the board.
        Do(R"(set PlayerData {"isShowedItemBlind": true, "isShowedItemCover": true, "isShowedItemBlock": true, )"
           R"("isShowedItemFrozen": true, "isShowedItemLockBox": true, "isShowedItemIceFreeze": true, )"
           R"("isShowedItemIceCarpet": true, "isShowedItemSpawn": true})");
        StartOn(data);
        if (startsUp) {
            (void)OwnFrame();
            const auto [wall, own] = WorstStartUpFrame("A start with a save");
            worstStartUp = {std::max(worstStartUp.first, wall), std::max(worstStartUp.second, own)};
            m_Rows.push_back(
                {"worst frame of our own during start-up, after the first frame, on a first start and "
                 "with a save",
                 "≤ 8 ms", fmt::format("{:.1f} ms", worstStartUp.first), worstStartUp.first <= kWorstOwnFrame});
            m_Rows.push_back({"the same, in the thread's own time", "≤ 8 ms",
                              fmt::format("{:.1f} ms", worstStartUp.second), worstStartUp.second <= kWorstOwnFrame});
        }
        if (part == Part::StartUp) {
            m_Harness->Quit();
            m_Harness.reset();
            return Print();
        }
        Game().WaitUntil([this] { return Do("screen")["screens"].Dump().find("ScreenMain") != std::string::npos; });
        CloseEveryPopup();
        if (drawing) {
            const int homeCalls = m_Renderer->Draw(engine::TheWorld());
            m_Rows.push_back({"home: draw calls", "≤ 30", std::to_string(homeCalls), homeCalls <= 30});
            const double homeRate = FramesPerSecond(180);
            m_Rows.push_back(
                {"home: frames a second at 540x960", "≥ 60", fmt::format("{:.0f}", homeRate), homeRate >= 60});
        }
        double worstSwitch = 0;
        for (const char* popup : {"Top/Settings", "Top/Profile"}) {
            const auto tap = TapButton(popup);
            if (!tap) continue;
            worstSwitch = std::max({worstSwitch, *tap, WorstOwnFrame(1)});
            CloseEveryPopup();
        }
        // A popup that the play button opens first, as the win streak's may, is closed and the button tapped again.
        for (int tries = 0; tries < 3 && Do("screen")["scene"].AsString() != "Game"; ++tries) {
            worstSwitch = std::max({worstSwitch, TapButton("ButtonPlay/Play").value_or(0), WorstOwnFrame(4)});
            if (Do("screen")["scene"].AsString() != "Game") CloseEveryPopup();
        }
        WaitForRest(10);

        BusiestBoard();

        // Back home, and the first opening of a scene's popups again.
        Do("raise GamePlay.GO_HOME");
        worstSwitch = std::max(worstSwitch, WorstOwnFrame(3));
        m_Rows.push_back({"worst frame of our own at a scene switch or a popup's first opening", "≤ 8 ms",
                          fmt::format("{:.1f} ms", worstSwitch), worstSwitch <= kWorstOwnFrame});
        if (part == Part::All || part == Part::Popups) {
            EveryPopup(emptyWindow);
            if (part == Part::Popups) {
                m_Harness->Quit();
                m_Harness.reset();
                return Print();
            }
            StartOn(data);
            Game().WaitUntil([this] { return Do("screen")["screens"].Dump().find("ScreenMain") != std::string::npos; });
            CloseEveryPopup();
        }
    }
    if (part != Part::Board) ManyLevels(emptyWindow);

    m_Harness->Quit();
    m_Harness.reset();
    Print();
}

void Figures::BusiestBoard() {
    // Two pours at a time, for as long as the board has two.
    std::vector<double> pourFrames;
    std::vector<double> pourTimes;
    int pourCalls = 0;
    double pourRate = 0;
    for (int round = 0; round < kPourRounds; ++round) {
        if (!StartTwoPours()) break;
        for (int frame = 0; frame < kFramesPerRound; ++frame) PourFrame(pourFrames, pourTimes);
        if (m_Renderer) {
            pourCalls = std::max(pourCalls, m_Renderer->Draw(engine::TheWorld()));
            if (round == 0) pourRate = FramesPerSecond(30);
        }
        WaitForRest(10);
    }
    const double p99 = Percentile(pourFrames, 0.99);
    m_Rows.push_back(
        {fmt::format("busiest board (level {}), two pours: update and draw list, 99th percentile", kBusiestLevel),
         "< 0.5 ms", fmt::format("{:.2f} ms over {} frames", p99, pourFrames.size()),
         !pourFrames.empty() && p99 < kBusiestFrame});
    const double ownP99 = Percentile(pourTimes, 0.99);
    m_Rows.push_back({"the same, in the thread's own time", "< 0.5 ms", fmt::format("{:.2f} ms", ownP99),
                      !pourTimes.empty() && ownP99 < kBusiestFrame});
    if (!m_Renderer) return;
    m_Rows.push_back({"busiest board, two pours: draw calls", "≤ 40", std::to_string(pourCalls), pourCalls <= 40});
    m_Rows.push_back({"busiest board, two pours: frames a second at 540x960", "≥ 60", fmt::format("{:.0f}", pourRate),
                      pourRate >= 60});
}

void Figures::MeasureFrames(Frames& frames, double seconds, int framesBetweenDraws) {
    const int count = static_cast<int>(seconds * drive::Harness::kFramesPerSecond);
    for (int frame = 0; frame < count; ++frame) {
        GalleryFrame(frames);
        if (m_Renderer && (frame % framesBetweenDraws == 0 || frame == count - 1))
            frames.drawCalls = std::max(frames.drawCalls, m_Renderer->Draw(engine::TheWorld()));
    }
}

Resident Figures::GalleryPass(Kavri::Gallery& gallery, const Kavri::Samples& samples, bool measures) {
    constexpr double kSecondsShown = 1.5;
    constexpr int kSamplesBetweenReadings = 25;
    constexpr int kFramesBetweenDraws = 15;
    Worst entering;
    Worst opening;
    Worst busiest;
    Worst calls;
    std::vector<std::pair<const Moment*, Frames>> moments;
    size_t shown = 0;
    double mostMemory = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The sample's own show marks where entering its scene ends and the popup's opening begins.
        // What the sample does to set itself up before its scene is entered (filling a leaderboard's stand-in, say) is
        // no work of the game's, and is taken off the frame that it ran in.
        Kavri::Sample sample = samples[index];
        bool isShown = false;
        sample.show = [&isShown, show = sample.show] {
            isShown = true;
            if (show) show();
        };
        double setUpOwn = 0;
        double setUpWall = 0;
        sample.prepare = [&setUpOwn, &setUpWall, prepare = sample.prepare] {
            const double own = ThreadMilliseconds();
            const auto wall = Clock::now();
            if (prepare) prepare();
            setUpOwn += ThreadMilliseconds() - own;
            setUpWall += MillisecondsSince(wall);
        };
        const auto moment = std::ranges::find(kMoments, sample.name, &Moment::sample);
        const bool animates = moment != kMoments.end();
        const Kavri::RoutineHandle open = gallery.Open(sample);
        Frames enter;
        Frames shows;
        for (int frame = 0; frame < 10 * drive::Harness::kFramesPerSecond && open.IsRunning(); ++frame) {
            const bool wasShown = isShown;
            Frames& frames = wasShown ? shows : enter;
            GalleryFrame(frames);
            frames.own.back() -= std::exchange(setUpOwn, 0);
            frames.wall.back() -= std::exchange(setUpWall, 0);
            // The frame that showed the popup is its opening's first.
            if (isShown && !wasShown) {
                shows.own.push_back(enter.own.back());
                shows.wall.push_back(enter.wall.back());
                enter.own.pop_back();
                enter.wall.pop_back();
            }
            if (animates && isShown && m_Renderer && shows.own.size() % kFramesBetweenDraws == 0)
                shows.drawCalls = std::max(shows.drawCalls, m_Renderer->Draw(engine::TheWorld()));
        }
        if (index % kSamplesBetweenReadings == 0) {
            mostMemory = std::max(mostMemory, ResidentMegabytes());
            if (m_PrintsPopups) {
                const Heap heap = HeapMegabytes();
                fmt::print("{:4} samples in: resident {:.1f} MB, heap in use {:.1f} MB, freed but kept {:.1f} MB\n",
                           index, ResidentMegabytes(), heap.inUse, heap.keptFree);
            }
        }
        if (open.IsRunning()) {
            open.Stop();
            continue;
        }
        ++shown;
        MeasureFrames(shows, kSecondsShown, animates ? kFramesBetweenDraws : std::numeric_limits<int>::max());
        if (animates) {
            if (moment->tap.empty()) {
                moments.emplace_back(&*moment, Settled(shows));
            } else if (TapButton(moment->tap)) {
                Frames tapped;
                MeasureFrames(tapped, moment->seconds, kFramesBetweenDraws);
                moments.emplace_back(&*moment, tapped);
            }
        }
        if (!measures) continue;
        entering.Take(enter.WorstOwn(), enter.WorstWall(), sample.name);
        opening.Take(shows.WorstOwn(), shows.WorstWall(), sample.name);
        const Frames settled = Settled(shows);
        const double p99 = Percentile(settled.own, 0.99);
        if (moment == kMoments.end()) busiest.Take(p99, Percentile(settled.wall, 0.99), sample.name);
        calls.Take(shows.drawCalls, shows.drawCalls, sample.name);
        if (m_PrintsPopups) {
            fmt::print(
                "{:40} scene {:5.1f} ms   opening {:5.1f} ms ({:5.1f} by the wall)   p99 {:5.2f} ms ({:5.2f})   "
                "{:2} draw calls\n",
                sample.name, enter.WorstOwn(), shows.WorstOwn(), shows.WorstWall(), p99, Percentile(settled.wall, 0.99),
                shows.drawCalls);
        }
    }
    const double atTheEnd = ResidentMegabytes();
    mostMemory = std::max(mostMemory, atTheEnd);
    if (!measures) return {mostMemory, atTheEnd};

    const auto ms = [](const Worst& worst) {
        return fmt::format("{:.1f} ms ({}; {:.1f} ms by the wall)", worst.value, worst.sample, worst.wall);
    };
    m_Rows.push_back({fmt::format("every popup and strip of the gallery ({} of {} shown): worst frame of our own from "
                                  "its opening, in the thread's own time",
                                  shown, samples.size()),
                      "≤ 8 ms", ms(opening), shown > 0 && opening.value <= kWorstOwnFrame});
    m_Rows.push_back({"the same samples: worst frame of our own while their scene is entered afresh", "≤ 8 ms",
                      ms(entering), entering.value <= kWorstOwnFrame});
    std::vector<std::string> named;
    bool momentsMet = moments.size() == kMoments.size();
    int momentCalls = 0;
    for (const auto& [moment, frames] : moments) {
        const double p99 = Percentile(frames.own, 0.99);
        named.push_back(
            fmt::format("{} {:.2f} ms ({:.2f} by the wall)", moment->what, p99, Percentile(frames.wall, 0.99)));
        momentsMet = momentsMet && p99 < kBusiestFrame;
        momentCalls = std::max(momentCalls, frames.drawCalls);
    }
    m_Rows.push_back(
        {"the busiest popups while they animate (from a quarter second after the pack's and the chest's "
         "opening, from the tap for the wheel): update and draw list, 99th percentile, own time",
         "< 0.5 ms", fmt::format("{}", fmt::join(named, "; ")), momentsMet});
    m_Rows.push_back({fmt::format("the busiest other sample, from a quarter second after its opening until {} s after "
                                  "it stands: the same",
                                  kSecondsShown),
                      "< 0.5 ms",
                      fmt::format("{:.2f} ms ({}; {:.2f} ms by the wall)", busiest.value, busiest.sample, busiest.wall),
                      shown > 0 && busiest.value < kBusiestFrame});
    if (m_Renderer) {
        const int most = std::max(momentCalls, static_cast<int>(calls.value));
        m_Rows.push_back(
            {"the busiest popups and the busiest sample: draw calls", "≤ 40",
             fmt::format("{} while they animate; {:.0f} at most ({})", momentCalls, calls.value, calls.sample),
             most <= 40});
    }
    return {mostMemory, atTheEnd};
}

void Figures::EveryPopup(double emptyWindow) {
    Kavri::Samples samples = Kavri::AllSamples();
    std::erase_if(samples, [this](const Kavri::Sample& sample) { return !sample.name.starts_with(m_OnlySamples); });
    const engine::Ref<Kavri::Gallery> gallery = engine::Spawn<Kavri::Gallery>(engine::TheWorld().Root(), samples);
    // The first pass fills the caches that have a bound (the glyph atlas, the textures, the pools); a second pass
    // shows whether anything grows beyond them.
    // Flat compares the ends of the passes, where the same samples lie behind each.
    const Resident first = GalleryPass(*gallery, samples, true);
    const Resident second = GalleryPass(*gallery, samples, false);
    gallery->GetNode().Destroy();
    const double most = std::max(first.most, second.most) - emptyWindow;
    m_Rows.push_back(
        {"memory above an empty GL window over a pass through every sample, and a second pass", "≤ 80 MB, flat",
         fmt::format(
             "{:.0f} MB at its most; {:.0f} MB at the end of the first pass, {:.0f} MB at the end of the second", most,
             first.atTheEnd - emptyWindow, second.atTheEnd - emptyWindow),
         most <= 80 && second.atTheEnd - emptyWindow <= (first.atTheEnd - emptyWindow) * 1.05 + 2});
}

void Figures::ManyLevels(double emptyWindow) {
    // Each level started, poured in and drawn, with memory read along the way.
    std::vector<double> memory;
    double virtualSeconds = 0;
    double playMilliseconds = 0;
    for (int level = 1; level <= 2 * kLevelsForMemory; ++level) {
        Do(fmt::format(R"(set PlayerData {{"level": {}}})", level));
        Do("raise GamePlay.NEW_GAME");
        // The driver keeps what the game reported until it is asked, as a script would.
        Do("events");
        playMilliseconds += StepWithoutDrawing(3);
        StartTwoPours();
        playMilliseconds += StepWithoutDrawing(2);
        virtualSeconds += 5;
        if (m_Renderer) m_Renderer->Draw(engine::TheWorld());
        if (level % 50 == 0) {
            memory.push_back(ResidentMegabytes() - emptyWindow);
            m_Memory.push_back({level, memory.back(), HeapMegabytes()});
        }
    }
    const double peak = *std::ranges::max_element(memory);
    m_Rows.push_back(
        {"memory above an empty GL window", "≤ 80 MB", fmt::format("{:.0f} MB at its most", peak), peak <= 80});
    // The first levels fill the caches that have a bound (the atlas, the driver's, the pool of tubes); the next as many
    // show whether anything grows beyond them.
    const auto half = static_cast<ptrdiff_t>(memory.size() / 2);
    for (const auto& [from, to] :
         {std::pair(memory.begin(), memory.begin() + half), std::pair(memory.begin() + half, memory.end())}) {
        const bool first = from == memory.begin();
        const bool flat = *(to - 1) <= *from * 1.05 + 2;
        m_Rows.push_back({first ? fmt::format("memory over {} levels, at every 50th", kLevelsForMemory)
                                : fmt::format("the same, over the next {} levels", kLevelsForMemory),
                          "flat", fmt::format("{:.0f} MB", fmt::join(from, to, " MB, ")), flat});
    }
    const double speed = virtualSeconds / (playMilliseconds / 1000);
    m_Rows.push_back({"play with no drawing", "≥ 200 × real time", fmt::format("{:.0f} ×", speed), speed >= 200});
}

void Figures::Print() const {
    fmt::print("| Figure | Goal | Measured | |\n|---|---|---|---|\n");
    for (const Row& row : m_Rows) {
        fmt::print("| {} | {} | {} | {} |\n", row.what, row.goal, row.measured, row.met ? "met" : "**missed**");
    }
    if (!m_PrintsMemory) return;
    fmt::print(
        "\n| Level | Resident above the start | Heap in use | Heap freed, kept by the allocator |\n"
        "|---|---|---|---|\n");
    for (const MemorySample& sample : m_Memory) {
        fmt::print("| {} | {:.1f} MB | {:.1f} MB | {:.1f} MB |\n", sample.level, sample.resident, sample.heap.inUse,
                   sample.heap.keptFree);
    }
}

}  // namespace

int PrintFirstFrame(std::string_view what, long long askedAt) {
    const Clock::time_point asked{Clock::duration(askedAt)};
    // As the game's own launch does: what the first scene needs is read while the window opens.
    std::optional<std::future<void>> firstAssets;
    if (what != "bare") firstAssets = Kavri::ReadFirstSceneAssets();
    platform::Window window(platform::Window::Mode::OffScreen, kSize);
    engine::Renderer renderer(engine::Renderer::Target::Window);
    if (what == "bare") {
        engine::World world;
        renderer.Draw(world);
        (void)renderer.Capture();
        fmt::print("{} {}\n", std::chrono::duration<double, std::milli>(Clock::now() - asked).count(),
                   ThreadMilliseconds());
        return 0;
    }
    firstAssets->wait();
    const TemporaryFolder folder;
    drive::HarnessOptions options;
    options.device.dataFolder = folder.Path() / "data";
    options.viewport = engine::Viewport(kSize);
    drive::Harness harness(options);
    harness.App().Step(kFrame, [&renderer] { renderer.Draw(engine::TheWorld()); });
    (void)renderer.Capture();
    fmt::print("{} {}\n", std::chrono::duration<double, std::milli>(Clock::now() - asked).count(),
               ThreadMilliseconds());
    harness.Quit();
    return 0;
}

int RunFigures(FigurePart part, std::string_view samples) {
    Figures figures;
    figures.OnlySamples(samples);
    figures.Run(part);
    return 0;
}
