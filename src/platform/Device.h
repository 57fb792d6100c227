// Everything that the game asks of the machine it runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Calendar.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Haptics.h"
#include "platform/Http.h"
#include "platform/KeyValueStore.h"
#include "platform/MainThreadQueue.h"
#include "platform/Notifications.h"
#include "platform/ReviewPrompt.h"
#include "platform/Shell.h"

namespace platform {

struct DeviceOptions {
    /// Where the game may write. Made if it is missing.
    std::filesystem::path dataFolder;
    /// Editor mode: the game runs as the designers' authoring tool.
    bool authoring = false;
    /// Every line of the log is printed, not only the warnings and errors.
    bool verboseLog = false;
    /// The link that the game was opened with, if any.
    std::string launchLink;
    /// A JSON object of remote values to lay over the shipped ones, if any.
    std::filesystem::path remoteFile;
    PlatformKind kind = PlatformKind::Desktop;
    uint64_t seed = 1;
    /// Makes the device a simulated one that starts at this local time. Its calendar moves only with the frames, its
    /// id comes from the seed, and it opens nothing on the real desktop.
    std::optional<base::DateTime> simulatedStart;
};

/// The application builds one before the game starts. While it lives, it is TheDevice().
class Device {
public:
    /// Throws FolderInUseError if another game has the data folder.
    explicit Device(DeviceOptions deviceOptions);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool IsSimulated() const { return options.simulatedStart.has_value(); }
    bool IsNetworkReachable() const;
    /// From now on IsNetworkReachable() gives this answer. A simulated device starts as reachable.
    void SimulateNetwork(bool reachable) { m_SimulatedNetwork = reachable; }

    /// The game quits, saving, once the present frame has ended.
    void RequestQuit(int exitCode = 0) { m_ExitCode = exitCode; }
    /// The exit code, once a quit has been asked for.
    std::optional<int> QuitRequest() const { return m_ExitCode; }

    /// Runs the answers that have arrived and the actions that were queued. Called at the start of every frame.
    void RunCompletions();

    const DeviceOptions options;
    KeyValueStore store;
    DeviceInfo info;
    Calendar calendar;
    MainThreadQueue mainThread;
    Http http;
    Shell shell;
    Haptics haptics;
    ReviewPrompt review{mainThread};
    Notifications notifications;

private:
    std::optional<bool> m_SimulatedNetwork;
    std::optional<int> m_ExitCode;
    Device* m_Previous;
};

/// Throws if there is none.
Device& TheDevice();
bool HasDevice();

}  // namespace platform
