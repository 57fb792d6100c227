/*
 * Turns window events into input, pauses and quitting, then steps the application by the real time
 * since its last step, drawing through a callback handed to that step. Each turn drains the events
 * first, so a quit or a pause takes hold before another frame is made. Once the first frame has
 * been presented, its delay is logged and the sound output is opened.
 */
#include "app/DesktopLoop.h"

#include <chrono>

#include "app/Application.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "platform/Window.h"

namespace Kavri {

namespace {

void Deliver(const platform::WindowEvent& event, Application& application) {
    using enum platform::WindowEvent::Kind;
    engine::Input& input = engine::TheInput();
    switch (event.kind) {
        case Press: return input.FeedPress(event.position);
        case Move: return input.FeedMove(event.position);
        case Release: return input.FeedRelease();
        case Wheel: return input.FeedWheel(event.notches);
        case KeyDown: return input.FeedKey(event.text, true);
        case KeyUp: return input.FeedKey(event.text, false);
        case Text: return input.FeedText(event.text);
        case Hidden: return application.SetPaused(true);
        case Shown: return application.SetPaused(false);
        case Quit: return application.Quit();
    }
}

/// Opening the sound card can take as long as a frame or more, so it waits until the first frame shows; a voice
/// begun before then starts over once it is open.
void ShowFirstFrame(std::chrono::steady_clock::time_point launched) {
    const auto sinceLaunch = std::chrono::steady_clock::now() - launched;
    base::LogInfo("The first frame shows {} ms after launch",
                  std::chrono::duration_cast<std::chrono::milliseconds>(sinceLaunch).count());
    engine::PerWorld<engine::Audio>().OpenOutput();
}

}  // namespace

void RunDesktopLoop(Application& application, platform::Window& window,
                    std::chrono::steady_clock::time_point launched) {
    using Clock = std::chrono::steady_clock;
    engine::World& world = engine::TheWorld();
    engine::Renderer renderer(engine::Renderer::Target::Window);
    const engine::Action draw = [&] {
        renderer.Draw(world);
        for (const auto& file : engine::TheScreenCapture().Take()) {
            // A picture that fails to save is logged, and the files after it are still tried.
            try {
                renderer.SavePng(file);
            } catch (const std::exception& error) {
                base::LogError("The frame could not be written to {}: {}", file.string(), error.what());
            }
        }
    };

    bool isFirstFrame = true;
    for (auto previous = Clock::now();;) {
        while (const auto event = window.PollEvent()) Deliver(*event, application);
        if (application.HasQuit()) return;
        if (application.IsPaused()) {
            // Sleeps until the window has news instead of spinning; the event that ends the pause
            // is then read by the poll at the top of the loop.
            window.WaitForEvent();
            continue;
        }
        if (window.PixelSize() != world.GetViewport().WindowPixels()) {
            application.SetViewport(engine::Viewport(window.PixelSize()));
        }
        // This is not reached while paused, so the first step afterwards carries the whole
        // absence: 30 s in the background arrive as one step of a little over 30 s.
        const auto now = Clock::now();
        application.Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count(), draw);
        window.Present(world.targetFrameRate);
        // Comes after Present, so that the time logged is that of a frame already handed to the
        // window.
        if (std::exchange(isFirstFrame, false)) ShowFirstFrame(launched);
    }
}

}  // namespace Kavri
