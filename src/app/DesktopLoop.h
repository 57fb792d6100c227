#pragma once

namespace platform {
class Window;
}

namespace Kavri {

class Application;

/// Feeds the window's events to the application, and steps and draws it in real time until it quits.
void RunDesktopLoop(Application& application, platform::Window& window);

}  // namespace Kavri
