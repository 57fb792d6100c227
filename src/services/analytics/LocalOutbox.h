#pragma once

#include "base/Json.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/JsonLinesFile.h"

namespace Kavri {

/// Stands in for the analytics, social, attribution and ad-network services: what each would have been sent goes to
/// a file of JSON lines in the data folder, "outbox/<service>.jsonl", each kept under a quarter of a megabyte.
struct LocalOutbox {
    static constexpr uintmax_t kMaxBytes = 256 * 1024;

    static platform::JsonLinesFile Make(std::string_view service) {
        return {platform::TheDevice().options.dataFolder / "outbox" / (std::string(service) + ".jsonl"), kMaxBytes};
    }

    platform::JsonLinesFile analytics = Make("analytics");
    platform::JsonLinesFile social = Make("social");
    platform::JsonLinesFile attribution = Make("attribution");
    platform::JsonLinesFile adNetwork = Make("adnetwork");
};

}  // namespace Kavri
