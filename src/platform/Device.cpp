#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

Device* g_Device = nullptr;

bool HasLinkToOutside() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = interfaces; link && !found; link = link->ifa_next) {
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) &&
                (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

/// A broken connection or a file that may not grow then fails the call, instead of ending the process.
DeviceOptions WithWritesMadeSafe(DeviceOptions options) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return options;
}

}  // namespace

Device::Device(DeviceOptions deviceOptions)
    : options(WithWritesMadeSafe(std::move(deviceOptions))),
      store(options.dataFolder),
      info(DeviceInfo::Detect(options)),
      calendar(options.simulatedStart),
      shell(IsSimulated()),
      m_Previous(std::exchange(g_Device, this)) {
    if (IsSimulated()) SimulateNetwork(true);
}

Device::~Device() {
    g_Device = m_Previous;
}

bool Device::IsNetworkReachable() const {
    return m_SimulatedNetwork ? *m_SimulatedNetwork : HasLinkToOutside();
}

void Device::RunCompletions() {
    // The queue goes first, so that whatever an answer posts waits for the next frame as well.
    mainThread.RunPending();
    http.Poll();
}

Device& TheDevice() {
    if (!g_Device) throw std::logic_error("There is no device: the game has not been started");
    return *g_Device;
}

bool HasDevice() {
    return g_Device != nullptr;
}

}  // namespace platform
