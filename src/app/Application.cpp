/*
 * Ties one device to one world: elapsed time moves the device's calendar and then the world, the
 * viewport is described to both, and the store is flushed on pausing and on quitting. After
 * quitting, no more frames run.
 */
#include "app/Application.h"

#include "engine/audio/Audio.h"

namespace Kavri {

Application::Application(platform::DeviceOptions options, const engine::Viewport& viewport)
    : m_Device(std::move(options)), m_World(WorldSetupFor(viewport)) {
    DescribeScreen(viewport);
}

// The lambdas hold this object's address, so it has to stay where it was built while the world
// lives.
engine::WorldSetup Application::WorldSetupFor(const engine::Viewport& viewport) {
    return {.seed = m_Device.options.seed,
            .viewport = viewport,
            .localNow = [this] { return m_Device.calendar.Now(); },
            .utcNow = [this] { return m_Device.calendar.UtcNow(); },
            .pumpPlatform = [this] { m_Device.RunCompletions(); }};
}

void Application::Step(double seconds, const engine::Action& draw) {
    m_Device.calendar.Advance(seconds);
    // Adds up while paused, so the next frame gets it all: steps of 2 s and 3 s, then 0.1 s once
    // resumed, run one frame of 5.1 s.
    m_SecondsSinceFrame += seconds;
    if (m_IsPaused || m_HasQuit) return;
    m_World.Step(std::exchange(m_SecondsSinceFrame, 0), draw);
    if (m_Device.QuitRequest()) Quit();
}

void Application::SetViewport(const engine::Viewport& viewport) {
    DescribeScreen(viewport);
    m_World.SetViewport(viewport);
}

void Application::DescribeScreen(const engine::Viewport& viewport) {
    const base::Vec2 size = viewport.PicturePixels().Size();
    const float scale = viewport.PixelsPerCanvas();
    m_Device.info.screenSize = size;
    m_Device.info.safeArea = {{0, viewport.SafeBottom() * scale}, {size.x, size.y - viewport.SafeTop() * scale}};
}

void Application::SetPaused(bool isPaused) {
    if (isPaused == m_IsPaused || m_HasQuit) return;
    m_IsPaused = isPaused;
    engine::PerWorld<engine::Audio>().SetOutputPaused(isPaused);
    m_World.paused.Emit(isPaused);
    if (isPaused) m_Device.store.Flush();
}

void Application::Quit() {
    // Marked before the signal goes out, so a second call, even from a listener, does nothing.
    if (std::exchange(m_HasQuit, true)) return;
    m_World.quitting.Emit();
    m_Device.store.Flush();
}

}  // namespace Kavri
