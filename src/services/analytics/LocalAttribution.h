#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kavri {

/// What the attribution service says brought the player. Each part may be absent.
struct AdjustAttribution {
    std::optional<std::string> trackerName, network, campaign, creative;
};

/// Stands in for the attribution service: an install with no campaign behind it. Answers on the next frame; what it
/// would send goes to the outbox.
struct LocalAttribution {
    void Start(std::string appToken, bool isSandbox);
    void GetAdid(std::function<void(const std::string&)> onDone) const;
    void GetAttribution(std::function<void(const std::optional<AdjustAttribution>&)> onDone) const;
    void GetSdkVersion(std::function<void(const std::string&)> onDone) const;

    bool isStarted = false;
    bool isSandbox = false;
    bool isThirdPartySharing = false;
    std::optional<AdjustAttribution> attribution = AdjustAttribution{.trackerName = "Organic", .network = "Organic"};
};

}  // namespace Kavri
