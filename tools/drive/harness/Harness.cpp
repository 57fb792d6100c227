/*
 * Runs the game under the control of text commands, one fixed step per frame. Extensions enter
 * their install functions in a list, and the constructor calls these to fill the command table
 * before it starts the game. Run passes a line to every handler of its name and turns whatever is
 * thrown into fields of the JSON answer. The input methods feed one event and then step a frame,
 * so the game has handled it before the answer is given.
 */
#include "harness/Harness.h"

#include "app/Scenes.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "platform/Window.h"

namespace drive {

using base::Json;
using base::Vec2;

namespace {

constexpr double kFrameSeconds = 1.0 / Harness::kFramesPerSecond;
/// Beyond any request's own time-out.
constexpr std::chrono::hours kLongestAnswer{1};

std::vector<Extension::Install>& Extensions() {
    // Created on first use, because Extension objects in other source files are constructed before
    // main in no fixed order between files.
    static std::vector<Extension::Install> extensions;
    return extensions;
}

}  // namespace

Extension::Extension(Install install) {
    Extensions().push_back(install);
}

struct Harness::Camera {
    explicit Camera(Vec2 size) : window(platform::Window::Mode::OffScreen, size) {}

    // Declared before the renderer, so the window is built first and destroyed last.
    platform::Window window;
    engine::Renderer renderer;
};

Harness::Harness(const HarnessOptions& options)
    : m_ExceptionListener([this](base::LogLevel level, std::string_view line) {
          if (level == base::LogLevel::Exception) m_Exceptions.emplace_back(line);
      }),
      m_Application(options.device, options.viewport) {
    // Installed before the game starts, so that what an extension subscribes to is heard from the
    // first event on.
    for (const auto install : Extensions()) install(*this);
    options.start ? options.start() : Kavri::StartGame();
}

// Defined here, where Camera is a complete type, as destroying the pointer to it requires.
Harness::~Harness() = default;

void Harness::AddCommand(const std::string& name, Command command) {
    // A name that is already taken gains another handler instead of replacing the first.
    m_Commands[name].push_back(std::move(command));
}

Json Harness::Run(std::string_view line) {
    Json answer = Json::Object{{"ok", true}};
    const auto fail = [&](std::string_view field, std::string reason) {
        answer.Set("ok", false);
        answer.Set(field, std::move(reason));
    };
    try {
        Execute(line, answer);
    } catch (const std::exception& error) {
        fail("error", error.what());
    }
    // An exception that the game logged fails the command even if the command itself went through.
    // Only the first is reported; the exchange clears them all, so that none leaks into the next
    // answer.
    if (!m_Exceptions.empty()) fail("exception", std::exchange(m_Exceptions, {}).front());
    if (m_Application.HasQuit()) answer.Set("quit", true);
    return answer;
}

void Harness::Execute(std::string_view line, Json& answer) {
    Arguments arguments(line);
    const std::string name = arguments.Word("a command");
    const auto commands = m_Commands.find(name);
    if (commands == m_Commands.end()) {
        throw CommandError(
            fmt::format("Unknown command \"{}\". There are: {}", name, fmt::join(std::views::keys(m_Commands), ", ")));
    }
    for (const Command& command : commands->second) {
        // Taking a word uses it up, so each handler gets its own copy, starting just after the
        // command's name.
        Arguments own = arguments;
        command(own, answer);
    }
}

void Harness::Frame() {
    // A request is answered on the frame after it was sent, however long the network takes, so that the same seed
    // and commands give the same frames. Each request ends by its own time-out at the latest.
    platform::TheDevice().http.WaitForAnswers(kLongestAnswer);
    m_Application.Step(kFrameSeconds);
    // Frames that the game asked to keep, as a window's loop would write them after drawing.
    for (const auto& file : engine::TheScreenCapture().Take()) Shot(file);
}

void Harness::Wait(double seconds) {
    // Rounded to whole frames: at 60 frames a second, 0.51 s would be 30.6 and so 31 frames.
    const int64_t frames = std::llround(seconds * kFramesPerSecond);
    // A paused game gets the whole time as one step, with no frames in between.
    if (m_Application.IsPaused()) return m_Application.Step(seconds);
    for (int64_t frame = 0; frame < frames && !m_Application.HasQuit(); ++frame) Frame();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each frame and once more after the last: a limit of two
    // frames allows three tests. With a limit of zero, a condition that already holds still
    // succeeds.
    for (int64_t left = std::llround(limitSeconds * kFramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Harness::RequireForeground() const {
    if (m_Application.IsPaused()) throw CommandError("The game is in the background");
}

void Harness::Press(Vec2 pixel) {
    RequireForeground();
    engine::TheInput().FeedPress(pixel);
    Frame();
}

void Harness::Move(Vec2 pixel) {
    RequireForeground();
    engine::TheInput().FeedMove(pixel);
    Frame();
}

void Harness::Release() {
    RequireForeground();
    engine::TheInput().FeedRelease();
    Frame();
}

// Takes two frames, so the game sees the button held in one and let go in the next.
void Harness::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Harness::Tap(std::string_view pathEnd) {
    Tap(FindButton(pathEnd).rect.Centre());
}

void Harness::Type(std::string text) {
    RequireForeground();
    engine::TheInput().FeedText(std::move(text));
    Frame();
}

void Harness::Key(const std::string& name) {
    RequireForeground();
    const auto key = platform::FindKeyName(name);
    if (!key) throw CommandError(fmt::format("There is no key named \"{}\"", name));
    // Down and up fall in separate frames, as with a tap.
    for (const bool isDown : {true, false}) {
        engine::TheInput().FeedKey(*key, isDown);
        Frame();
    }
}

int Harness::Shot(const std::filesystem::path& file) {
    const engine::World& world = engine::TheWorld();
    const Vec2 size = world.GetViewport().WindowPixels();
    // The off-screen window is kept from shot to shot and replaced only when the viewport's size
    // has changed. The old one is released before the new one is made.
    if (m_Camera && m_Camera->window.PixelSize() != size) m_Camera.reset();
    if (!m_Camera) m_Camera = std::make_unique<Camera>(size);
    const int drawCalls = m_Camera->renderer.Draw(world);
    m_Camera->renderer.SavePng(file);
    return drawCalls;
}

}  // namespace drive
