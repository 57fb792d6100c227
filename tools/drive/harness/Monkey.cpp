#include "harness/Monkey.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/Files.h"

namespace drive {

using base::Json;
using base::Vec2;

namespace {

/// Actions with nothing changing on screen or board before the monkey looks for a way out.
constexpr int kActionsBeforeProbe = 150;
/// Levels won before the home screen's counts are compared, so that the first visits' caches are warm.
constexpr size_t kGrowthSamples = 8;
/// How long a board may stay as it is, busy, before it counts as stuck.
constexpr double kSecondsToRest = 20;
/// A board that keeps changing may take this long to settle: bags fill one after another, and a level whose orders come
/// late can have many completed tubes waiting for theirs.
constexpr double kSecondsToSettle = 180;

bool IsOk(const Json& answer) {
    return answer["ok"].AsBool();
}

}  // namespace

bool GrowsFromLevelToLevel(const std::vector<int64_t>& samples, double share, int64_t margin) {
    // A sample may be taken while the home screen still builds or a loading cover still shows, which adds nodes for a
    // moment. What is kept for good raises the least of them, so the least of the first quarter is compared with the
    // least of the last.
    const auto quarter = static_cast<std::ptrdiff_t>(samples.size() / 4);
    if (quarter == 0) return false;
    const int64_t early = *std::ranges::min_element(samples.begin(), samples.begin() + quarter);
    const int64_t late = *std::ranges::min_element(samples.end() - quarter, samples.end());
    return late > static_cast<int64_t>(static_cast<double>(early) * (1 + share)) + margin;
}

Monkey::Monkey(MonkeyOptions options) : m_Options(std::move(options)), m_Random(m_Options.seed) {
    m_HarnessOptions.device.dataFolder = m_Options.dataFolder / "data";
    m_HarnessOptions.device.seed = m_Options.seed;
    if (m_Options.start) m_HarnessOptions.device.simulatedStart = m_Options.start;
    if (!m_Options.remote.empty()) {
        std::filesystem::create_directories(m_Options.dataFolder);
        m_HarnessOptions.device.remoteFile = m_Options.dataFolder / "remote.json";
        if (!platform::WriteFile(m_HarnessOptions.device.remoteFile, m_Options.remote)) {
            throw std::runtime_error("cannot write the remote values into " + m_Options.dataFolder.string());
        }
    }
}

Monkey::~Monkey() = default;

std::string Monkey::RepeatFlags() const {
    // A failure inside an action stops before that action is counted; the repeat must run it too.
    const int64_t actions = m_ActionsDone < m_Options.actions ? m_ActionsDone + 1 : m_ActionsDone;
    std::string flags = fmt::format("--actions {}", actions);
    if (m_Options.level > 0) flags += fmt::format(" --level {}", m_Options.level);
    return flags + " " + ReplayFlags();
}

std::string Monkey::ReplayFlags() const {
    std::string flags = fmt::format("--seed {}", m_Options.seed);
    if (!m_Options.remote.empty()) flags += fmt::format(" --remote '{}'", m_Options.remote);
    return flags;
}

void Monkey::Start() {
    if (m_Harness) m_HarnessOptions.device.simulatedStart = platform::TheDevice().calendar.Now();
    m_Harness.reset();
    m_Harness.emplace(m_HarnessOptions);
}

Json Monkey::Do(const std::string& line) {
    m_Commands.push_back(line);
    if (m_Options.onLine) m_Options.onLine(line);
    if (line == "restart" || line == "kill") {
        if (line == "restart") m_Harness->Quit();
        Start();
        return Json::Object{{"ok", true}};
    }
    Json answer = m_Harness->Run(line);
    if (const Json* exception = answer.Find("exception")) {
        throw Failure{fmt::format("\"{}\" met an exception: {}", line, exception->AsString())};
    }
    if (answer.Find("quit") && line != "quit") {
        // The game may quit by a button of its own; a player would open it again. A replay does the same.
        Start();
    }
    return answer;
}

std::optional<std::string> Monkey::Run() {
    try {
        Start();
        PrepareSave();
        while (m_ActionsDone < m_Options.actions) {
            Act();
            ++m_ActionsDone;
        }
        Do("quit");
    } catch (const Failure& failure) {
        return failure.what;
    } catch (const std::exception& error) {
        return fmt::format("the monkey itself failed: {}", error.what());
    }
    return std::nullopt;
}

std::optional<std::string> Monkey::Replay(const std::vector<std::string>& lines,
                                          const std::function<void(const Json&)>& answered) {
    try {
        Start();
        for (const std::string& line : lines) {
            if (!Arguments(line).IsEmpty()) answered(Do(line));
        }
    } catch (const Failure& failure) {
        return failure.what;
    }
    return std::nullopt;
}

void Monkey::PrepareSave() {
    if (m_Options.level <= 0) return;
    for (int tries = 0; !IsOk(Do("get PlayerData")); ++tries) {
        if (tries > 40) throw Failure{"the game did not load its records"};
        Do("wait 0.25");
    }
    Do(fmt::format(R"(set PlayerData {{"level": {}}})", m_Options.level));
    Do("restart");
    Do("wait 2");
}

bool Monkey::Chance(double probability) {
    return std::bernoulli_distribution(probability)(m_Random);
}

int Monkey::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(m_Random);
}

double Monkey::Between(double low, double high) {
    // Rounded so that the line written is the value used.
    return std::round(std::uniform_real_distribution<double>(low, high)(m_Random) * 100) / 100;
}

Vec2 Monkey::RandomPoint() {
    const Vec2 size = engine::TheWorld().GetViewport().WindowPixels();
    return {static_cast<float>(Below(static_cast<int>(size.x))), static_cast<float>(Below(static_cast<int>(size.y)))};
}

void Monkey::Act() {
    const Json screen = Do("screen");
    const Json board = Do("board");
    CheckNotStuck(screen);
    CheckGrowth(screen);

    const bool inLevel = IsOk(board);
    const bool atRest = inLevel && board["ready"].AsBool();
    enum Kind { Button, Tube, Pour, Bare, Double, Swipe, Wait, Ads, Pause, Clock, Resize, Restart, Kill };
    const std::vector<std::pair<Kind, double>> weights = {{Button, inLevel ? 15 : 45},
                                                          {Tube, inLevel ? 15 : 0},
                                                          {Pour, atRest ? 40 : 0},
                                                          {Bare, 6},
                                                          {Double, 4},
                                                          {Swipe, 4},
                                                          {Wait, inLevel ? 8 : 15},
                                                          {Ads, 3},
                                                          {Pause, 2},
                                                          {Clock, 2},
                                                          {Resize, 0.5},
                                                          {Restart, 0.6},
                                                          {Kill, 0.4}};
    std::vector<double> odds;
    for (const auto& [kind, weight] : weights) odds.push_back(weight);
    const Kind kind = weights[std::discrete_distribution<size_t>(odds.begin(), odds.end())(m_Random)].first;

    switch (kind) {
        case Button: return TapButton(screen);
        case Tube: return TapTube(board);
        case Pour: return PourWell(board);
        case Bare: {
            const Vec2 point = RandomPoint();
            Do(fmt::format("tap {} {}", point.x, point.y));
            return;
        }
        case Double: return DoubleTap(screen, board);
        case Swipe: return Drag();
        case Wait: Do(fmt::format("wait {}", Between(0.05, 3))); return;
        case Ads: {
            static const char* const kModes[] = {"show", "reward", "skip", "fail"};
            Do(fmt::format("ads {}", kModes[Below(4)]));
            return;
        }
        case Pause:
            Do("background");
            Do(fmt::format("wait {}", Between(1, 600)));
            Do("foreground");
            return;
        case Clock:
            // Mostly forward, as days pass between sessions; sometimes back, as a player's clock is put right.
            Do(fmt::format("clock {}{}", Chance(0.7) ? '+' : '-', Between(60, 3 * 24 * 3600)));
            return;
        case Resize: {
            // The shapes of phones and of a desktop window dragged by its edge.
            static const char* const kSizes[] = {"540x960", "720x960", "540x1260", "600x800", "1080x1920"};
            Do(fmt::format("resize {}", kSizes[Below(static_cast<int>(std::size(kSizes)))]));
            return;
        }
        case Restart: Do("restart"); return;
        case Kill: Do("kill"); return;
    }
}

void Monkey::TapButton(const Json& screen) {
    const auto& buttons = screen["buttons"].AsArray();
    if (buttons.empty()) {
        Do("wait 0.5");
        return;
    }
    const auto& rect = buttons[Below(static_cast<int>(buttons.size()))]["rect"].AsArray();
    const double x = rect[0].AsDouble() + rect[2].AsDouble() / 2;
    const double y = rect[1].AsDouble() + rect[3].AsDouble() / 2;
    Do(fmt::format("tap {} {}", std::round(x), std::round(y)));
    // Most players let a popup settle before the next tap.
    if (Chance(0.7)) Do(fmt::format("wait {}", Between(0.2, 1.2)));
}

void Monkey::TapTube(const Json& board) {
    const auto& tubes = board["tubes"].AsArray();
    if (tubes.empty()) return;
    const Json& tube = tubes[Below(static_cast<int>(tubes.size()))];
    Do(fmt::format("tap {} {}", tube["x"].AsDouble(), tube["y"].AsDouble()));
    // A tap on another tube while one is lifted pours, or is refused: either way no liquid may come or go. Half the
    // time the monkey waits to see, and half the time it taps on at once, as quick players do.
    const bool isPour = board["ready"].AsBool() && !board["lifted"].IsNull() && tube["id"] != board["lifted"];
    if (!isPour || !Chance(0.5)) return;
    if (!WaitForRest(kSecondsToRest)) {
        throw Failure{fmt::format("the board did not come to rest after a pour: {}", Do("board").Dump())};
    }
    const Json after = Do("board");
    if (IsOk(after) && after["ready"].AsBool() && !after["finished"].AsBool() && after["file"] == board["file"]) {
        CheckLiquid(board, after);
    }
}

void Monkey::DoubleTap(const Json& screen, const Json& board) {
    // Mostly on something that takes taps, where a second tap in the next frames does harm if any.
    Vec2 point = RandomPoint();
    const auto& buttons = screen["buttons"].AsArray();
    const bool hasTubes = IsOk(board) && !board["tubes"].AsArray().empty();
    const int target = Below(10);
    if (target < 5 && !buttons.empty()) {
        const auto& rect = buttons[Below(static_cast<int>(buttons.size()))]["rect"].AsArray();
        point = Vec2(static_cast<float>(std::round(rect[0].AsDouble() + rect[2].AsDouble() / 2)),
                     static_cast<float>(std::round(rect[1].AsDouble() + rect[3].AsDouble() / 2)));
    } else if (target < 8 && hasTubes) {
        const auto& tubes = board["tubes"].AsArray();
        const Json& tube = tubes[Below(static_cast<int>(tubes.size()))];
        point = Vec2(static_cast<float>(tube["x"].AsDouble()), static_cast<float>(tube["y"].AsDouble()));
    }
    for (int i = 0; i < 2; ++i) Do(fmt::format("tap {} {}", point.x, point.y));
}

bool Monkey::WaitForRest(double limitSeconds) {
    Json waitingOn;
    for (double waited = 0, unchanged = 0; unchanged < limitSeconds && waited < kSecondsToSettle; waited += 0.25) {
        const Json board = Do("board");
        // A lost level waits for its screen, which the stuck check watches.
        if (!IsOk(board) || board["ready"].AsBool() || board["finished"].AsBool()) return true;
        if (board["waitingOn"] == Json(Json::Array{"game over"})) return true;
        unchanged = board["waitingOn"] == waitingOn ? unchanged + 0.25 : 0;
        waitingOn = board["waitingOn"];
        Do("wait 0.25");
    }
    return false;
}

void Monkey::PourWell(const Json& board) {
    if (!board["lifted"].IsNull()) {
        // Put the lifted tube down first.
        for (const Json& tube : board["tubes"].AsArray()) {
            if (tube["id"] == board["lifted"]) Do(fmt::format("tap {} {}", tube["x"].AsDouble(), tube["y"].AsDouble()));
        }
        return;
    }
    const Json solution = Do("solve");
    if (!IsOk(solution)) {
        // A lost position: a player would use a helper or try again, which the buttons offer.
        Do("wait 0.5");
        return;
    }
    const auto& moves = solution["moves"].AsArray();
    const int count = std::min<int>(1 + Below(3), static_cast<int>(moves.size()));
    // Some plans are tapped as fast as the game takes taps, others at a player's pace, with a moment between lifting
    // a tube and pouring it, while the lifted tube is still rising or already at rest.
    const double liftFor = Chance(0.5) ? 0 : Between(0.05, 0.8);
    Json before = board;
    for (int i = 0; i < count; ++i) {
        const auto find = [&](const Json& id) -> const Json* {
            for (const Json& tube : before["tubes"].AsArray()) {
                if (tube["id"] == id) return &tube;
            }
            return nullptr;
        };
        const Json* from = find(moves[i].AsArray()[0]);
        const Json* to = find(moves[i].AsArray()[1]);
        if (!from || !to) {
            // A tube that an earlier pour of the plan completed may have gone into its bag.
            if (i > 0) return;
            throw Failure{fmt::format("solve named a tube that the board does not have: {}", moves[i].Dump())};
        }
        Do(fmt::format("tap {} {}", (*from)["x"].AsDouble(), (*from)["y"].AsDouble()));
        if (liftFor > 0) Do(fmt::format("wait {}", liftFor));
        Do(fmt::format("tap {} {}", (*to)["x"].AsDouble(), (*to)["y"].AsDouble()));
        if (!WaitForRest(kSecondsToRest)) {
            throw Failure{fmt::format("the board did not come to rest after a pour: {}", Do("board").Dump())};
        }
        const Json after = Do("board");
        if (!IsOk(after) || after["finished"].AsBool() || !after["ready"].AsBool()) return;
        if (after["file"] != before["file"]) return;
        CheckLiquid(before, after);
        before = after;
    }
}

void Monkey::Drag() {
    const Vec2 from = RandomPoint();
    const Vec2 to = RandomPoint();
    Do(fmt::format("press {} {}", from.x, from.y));
    for (int step = 1; step <= 3; ++step) {
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / 3);
        Do(fmt::format("move {} {}", std::round(at.x), std::round(at.y)));
    }
    Do("release");
}

void Monkey::CheckLiquid(const Json& before, const Json& after) {
    const auto count = [](const Json& board, bool& anyDone) {
        std::map<int64_t, int> colours;
        for (const Json& tube : board["tubes"].AsArray()) {
            const auto& layers = tube["layers"].AsArray();
            if (static_cast<int64_t>(layers.size()) > tube["capacity"].AsInt()) {
                throw Failure{fmt::format("tube {} holds more than it can: {}", tube["id"].Dump(), tube.Dump())};
            }
            anyDone = anyDone || tube["done"].AsBool();
            for (const Json& layer : layers) ++colours[layer["colour"].AsInt()];
        }
        return colours;
    };
    bool doneBefore = false;
    bool doneAfter = false;
    const auto was = count(before, doneBefore);
    const auto is = count(after, doneAfter);
    // A tube that completes may hand its liquid to a bag, and a spawning tube refills itself: only a plain pour must
    // keep it.
    const auto kindsOf = [](const Json& board) {
        std::string kinds;
        for (const Json& tube : board["tubes"].AsArray()) kinds += tube["kinds"].Dump() + tube["done"].Dump();
        return kinds;
    };
    if (doneBefore != doneAfter || kindsOf(before) != kindsOf(after)) return;
    if (kindsOf(before).find("spawn") != std::string::npos) return;
    if (before["tubes"].AsArray().size() != after["tubes"].AsArray().size()) return;
    if (was != is) {
        throw Failure{fmt::format("a pour changed the amount of liquid: from {} to {}", before["tubes"].Dump(),
                                  after["tubes"].Dump())};
    }
}

void Monkey::CheckGrowth(const Json& screen) {
    if (screen["scene"].AsString() != "Main" || screen["screens"] != Json(Json::Array{"ScreenMain"})) return;
    const Json player = Do("get PlayerData");
    if (!IsOk(player)) return;
    const int level = static_cast<int>(player["value"]["level"].AsInt());
    if (level == m_LastLevel) return;
    if (m_LastLevel >= 0 && level > m_LastLevel) ++m_LevelsWon;
    m_LastLevel = level;

    const Json stats = Do("stats");
    // The tubes and bags that wait in the pools are as many as the largest board has needed, and are reused.
    m_HomeNodes.push_back(stats["nodes"].AsInt() - stats["pooled"].AsInt());
    m_HomeMotions.push_back(stats["tweens"].AsInt() + stats["routines"].AsInt());
    if (m_HomeNodes.size() < kGrowthSamples) return;
    if (GrowsFromLevelToLevel(m_HomeNodes, 0.1, 100) || GrowsFromLevelToLevel(m_HomeMotions, 0.2, 30)) {
        throw Failure{fmt::format("the home screen grows from level to level: nodes {}, tweens and routines {}",
                                  fmt::join(m_HomeNodes, " "), fmt::join(m_HomeMotions, " "))};
    }
}

std::string Monkey::Fingerprint(const Json& screen) {
    std::string print = screen["scene"].Dump() + screen["screens"].Dump();
    const Json board = Do("board");
    if (IsOk(board)) print += board["ready"].Dump() + board["tubes"].Dump() + board["orders"].Dump();
    return print;
}

void Monkey::CheckNotStuck(const Json& screen) {
    const std::string print = Fingerprint(screen);
    if (print != m_LastFingerprint) {
        m_LastFingerprint = print;
        m_SameFor = 0;
        return;
    }
    if (++m_SameFor < kActionsBeforeProbe) return;

    // Nothing has changed for a long while: see whether waiting, any button or a good pour leads anywhere.
    const auto moved = [&] { return Fingerprint(Do("screen")) != print; };
    Do("foreground");
    Do("wait 15");
    // A tap may change the buttons without changing what is watched, as a popup's pages do: read them anew each time,
    // and try each path once.
    std::set<std::string> tried;
    for (bool isTapped = true; isTapped && !moved();) {
        isTapped = false;
        const Json now = Do("screen");
        for (const Json& button : now["buttons"].AsArray()) {
            if (!tried.insert(button["path"].AsString()).second) continue;
            const auto& rect = button["rect"].AsArray();
            Do(fmt::format("tap {} {}", std::round(rect[0].AsDouble() + rect[2].AsDouble() / 2),
                           std::round(rect[1].AsDouble() + rect[3].AsDouble() / 2)));
            Do("wait 1");
            isTapped = true;
            break;
        }
    }
    if (!moved()) {
        const Json board = Do("board");
        if (IsOk(board) && board["ready"].AsBool()) PourWell(board);
    }
    if (!moved()) {
        const Json board = Do("board");
        const std::string level = IsOk(board)
                                      ? fmt::format("; the level is {}, finished {}, ready {}", board["file"].Dump(),
                                                    board["finished"].Dump(), board["ready"].Dump())
                                      : "";
        throw Failure{fmt::format("no tap or wait leaves this state: {}{}", Do("screen").Dump(), level)};
    }
    m_SameFor = 0;
}

}  // namespace drive
