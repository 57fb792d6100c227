// The whole game without a window, on a virtual clock. docs/driver.md lists the commands.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "base/Json.h"
#include "base/Log.h"
#include "harness/Arguments.h"
#include "harness/ScreenReader.h"

namespace drive {

struct HarnessOptions {
    platform::DeviceOptions device{.simulatedStart = base::DateTime::Of(2026, 12, 26, 12)};
    engine::Viewport viewport = engine::Viewport();
    /// Fills the empty world. Without one, the game starts as it does for a player.
    engine::Action start;
};

/// Its operations throw CommandError when they cannot be carried out; Run() turns that into an answer.
class Harness : public engine::Object {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Reads its arguments, acts, and adds its fields to the answer.
    using Command = std::function<void(Arguments& arguments, base::Json& answer)>;

    /// Starts the game, but runs no frame.
    explicit Harness(const HarnessOptions& options);
    /// Saves nothing: call Quit() first to leave as a player does.
    ~Harness() override;

    /// Runs one line. The answer has "ok", and "error" or "exception" where that is false.
    base::Json Run(std::string_view line);
    /// Several commands may share a name: they all run, and fill one answer.
    void AddCommand(const std::string& name, Command command);

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds. False if it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    // In pixels from the top left. Press, Move and Release each run a frame.
    void Press(base::Vec2 pixel);
    void Move(base::Vec2 pixel);
    void Release();
    void Tap(base::Vec2 pixel);
    /// Taps the one button within reach whose path ends so.
    void Tap(std::string_view pathEnd);
    void Type(std::string text);
    void Key(const std::string& name);

    /// Writes the frame as a PNG file, and returns the number of draw calls. GL starts with the first one.
    int Shot(const std::filesystem::path& file);

    void Background() { m_Application.SetPaused(true); }
    void Foreground() { m_Application.SetPaused(false); }
    bool IsInBackground() const { return m_Application.IsPaused(); }
    void Quit() { m_Application.Quit(); }
    Kavri::Application& App() { return m_Application; }

private:
    struct Camera;

    void Execute(std::string_view line, base::Json& answer);
    void RequireForeground() const;

    std::vector<std::string> m_Exceptions;
    base::LogListener m_ExceptionListener;
    std::map<std::string, std::vector<Command>, std::less<>> m_Commands;
    Kavri::Application m_Application;
    std::unique_ptr<Camera> m_Camera;
};

/// A constant of this type in any file of this folder adds commands to every harness. It is called once the device and
/// the world exist, and before the game starts.
struct Extension {
    using Install = void (*)(Harness&);
    explicit Extension(Install install);
};

}  // namespace drive
