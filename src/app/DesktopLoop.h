#pragma once

#include <chrono>

namespace platform {
class Window;
}

namespace Kavri {

class Application;

/// Feeds the window's events to the application, and steps and draws it in real time until it quits. `launched` is
/// when the window began to open.
void RunDesktopLoop(Application& application, platform::Window& window, std::chrono::steady_clock::time_point launched);

}  // namespace Kavri
