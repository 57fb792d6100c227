#include "platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace platform {

using base::Vec2;

namespace {

constexpr float kPortraitAspect = 9.0f / 16;
constexpr float kShareOfDesktopHeight = 0.88f;
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2 SizeForDesktop() {
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = static_cast<float>(desktop.h) * kShareOfDesktopHeight;
    return {height * kPortraitAspect, height};
}

void StartVideo(Window::Mode mode) {
    if (mode == Window::Mode::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would fall back on a window that nobody can see.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

/// The GL driver frees much of its memory by being unloaded, which the leak checker cannot tell from a leak. Under the
/// sanitizers the driver's libraries therefore stay loaded to the end, where what they hold is still reachable.
void KeepGraphicsDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("_dri") != name.npos || name.find("EGL") != name.npos || name.find("GL") != name.npos) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Window::Window(Mode mode, std::optional<Vec2> size, const std::string& title) {
    // On X11 the GL driver loads sooner through EGL than through GLX, which SDL would take first: the first frame
    // comes some 30 ms earlier. Where EGL fails, GLX serves. SDL reads the choice as the video starts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    try {
        StartVideoAndOpen(mode, size, title);
    } catch (const WindowError&) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        StartVideoAndOpen(mode, size, title);
    }
}

Window::~Window() {
    Close();
}

void Window::StartVideoAndOpen(Mode mode, std::optional<Vec2> size, const std::string& title) {
    StartVideo(mode);
    try {
        Open(mode, size, title);
    } catch (const WindowError&) {
        Close();
        throw;
    }
}

void Window::Open(Mode mode, std::optional<Vec2> size, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 points(size ? *size : SizeForDesktop());
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) Fail("Cannot open a window with OpenGL ES 3");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) Fail("OpenGL ES 3 is not available");
    KeepGraphicsDriverLoaded();
    if (mode == Mode::OffScreen) return;
    SDL_SetWindowMinimumSize(m_Window, kShortestSide, kShortestSide);
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(m_Window, &pixels.x, &pixels.y);
    return pixels;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    return Vec2(x, y) * PixelSize() / Vec2(points);
}

std::optional<WindowEvent> Window::PollEvent() {
    using enum WindowEvent::Kind;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return WindowEvent{event.button.state ? Press : Release, ToPixels(event.button.x, event.button.y)};
            case SDL_MOUSEMOTION: return WindowEvent{Move, ToPixels(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL: return WindowEvent{.kind = Wheel, .notches = event.wheel.preciseY};
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held Backspace goes on erasing; any other key counts once.
                if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) break;
                return WindowEvent{.kind = event.key.state ? KeyDown : KeyUp,
                                   .text = SDL_GetKeyName(event.key.keysym.sym)};
            case SDL_TEXTINPUT: return WindowEvent{.kind = Text, .text = event.text.text};
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent{Hidden};
                if (!(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED)) return WindowEvent{Shown};
                break;
            case SDL_QUIT: return WindowEvent{Quit};
            default: break;
        }
    }
    return {};
}

void Window::WaitForEvent() {
    // A signal does not end the wait, so it is cut short now and then.
    constexpr int kLongestWaitMs = 100;
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

bool Window::IsPacedByDisplay(int framesPerSecond) const {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &display);
    return SDL_GL_GetSwapInterval() != 0 && std::abs(display.refresh_rate - framesPerSecond) <= 1;
}

void Window::Present(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    SDL_GL_SwapWindow(m_Window);
    if (framesPerSecond <= 0) return;
    // Where the display sets the pace, our own must not beat against it; it only holds back a covered window.
    const double share = IsPacedByDisplay(framesPerSecond) ? 0.9 : 1;
    const std::chrono::duration<double> period(share / framesPerSecond);
    m_NextFrame = std::max(m_NextFrame + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}

std::optional<Vec2> ParseWindowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2) return {};
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) return {};
    return Vec2(width, height);
}

std::optional<std::string> FindKeyName(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return {};
    return SDL_GetKeyName(key);
}

}  // namespace platform
