#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Math.h"

struct SDL_Window;

namespace platform {

/// There is no display, or it has no OpenGL ES 3.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowEvent {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text, Hidden, Shown, Quit };

    Kind kind;
    /// In pixels from the top left.
    base::Vec2 position{0};
    /// Away from the player is positive.
    float notches = 0;
    /// A key's name, or what was typed.
    std::string text;
};

/// A window whose OpenGL ES 3 context is current for as long as it exists. Mouse and touch are one pointer, and SIGINT
/// and SIGTERM arrive as Quit.
class Window {
public:
    enum class Mode { OnScreen, OffScreen };

    /// Without a size, it is as tall a portrait as sits well on the desktop. Throws WindowError.
    Window(Mode mode, std::optional<base::Vec2> size, const std::string& title = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    base::Vec2 PixelSize() const;
    /// The next event that is waiting, if any.
    std::optional<WindowEvent> PollEvent();
    /// Sleeps until there is an event.
    void WaitForEvent();
    /// Shows what was drawn, and returns when the next frame is due.
    void Present(int framesPerSecond);

private:
    void StartVideoAndOpen(Mode mode, std::optional<base::Vec2> size, const std::string& title);
    void Open(Mode mode, std::optional<base::Vec2> size, const std::string& title);
    void Close();
    base::Vec2 ToPixels(int x, int y) const;
    bool IsPacedByDisplay(int framesPerSecond) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::chrono::steady_clock::time_point m_NextFrame;
};

/// Reads "540x960". None if it is anything else, or too small or large for a window.
std::optional<base::Vec2> ParseWindowSize(const std::string& text);
/// The name as key events spell it ("escape" gives "Escape"); none if there is no such key.
std::optional<std::string> FindKeyName(const std::string& name);

}  // namespace platform
