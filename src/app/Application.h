#pragma once

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri {

/// One run of the game: a device, and the world on it. The window and the driver both step it.
class Application {
public:
    /// The world is empty until StartGame() is called. Throws platform::FolderInUseError.
    Application(platform::DeviceOptions options, const engine::Viewport& viewport);

    /// Lets that much real time pass, and runs a frame unless the game is in the background or has quit.
    void Step(double seconds, const engine::Action& draw = nullptr);
    void SetViewport(const engine::Viewport& viewport);

    bool IsPaused() const { return m_IsPaused; }
    /// Going to the background saves.
    void SetPaused(bool isPaused);

    /// Saves. An application that is destroyed without it is like one that was killed.
    void Quit();
    bool HasQuit() const { return m_HasQuit; }
    int ExitCode() const { return m_Device.QuitRequest().value_or(0); }

private:
    engine::WorldSetup WorldSetupFor(const engine::Viewport& viewport);
    void DescribeScreen(const engine::Viewport& viewport);

    platform::Device m_Device;
    engine::World m_World;
    double m_SecondsSinceFrame = 0;
    bool m_IsPaused = false;
    bool m_HasQuit = false;
};

}  // namespace Kavri
