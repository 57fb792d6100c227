/*
 * Answers attribution queries from local state, posting each callback to the main thread. Before
 * Start the id is empty and the attribution absent, but the callback still runs.
 */
#include "services/analytics/LocalAttribution.h"

#include "platform/Device.h"

namespace Kavri {
namespace {

// The callback and the value are moved into the task, so nothing in it refers to the caller's
// locals.
template <class Callback, class Value>
void Answer(Callback onDone, Value value) {
    platform::TheDevice().mainThread.Post([onDone = std::move(onDone), value = std::move(value)] {
        if (onDone) onDone(value);
    });
}

}  // namespace

void LocalAttribution::Start(std::string, bool sandbox) {
    isStarted = true;
    isSandbox = sandbox;
}

void LocalAttribution::GetAdid(std::function<void(const std::string&)> onDone) const {
    // Takes at most twelve characters of the device's id; a shorter id is used whole.
    Answer(std::move(onDone), isStarted ? "local-" + platform::TheDevice().info.id.substr(0, 12) : std::string());
}

void LocalAttribution::GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> onDone) const {
    Answer(std::move(onDone), isStarted ? attribution : std::nullopt);
}

void LocalAttribution::GetSdkVersion(std::function<void(const std::string&)> onDone) const {
    Answer(std::move(onDone), std::string("local"));
}

}  // namespace Kavri
