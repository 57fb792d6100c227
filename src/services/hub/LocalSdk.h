#pragma once

#include <string>

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Kavri {

/// Stands in for an outside service's start-up. It needs no network, and answers on the next frame.
struct LocalSdk {
    void Start(engine::Action onDone) {
        platform::TheDevice().mainThread.Post([this, onDone = std::move(onDone)] {
            isInitialized = failure.empty();
            onDone();
        });
    }

    std::string appId = "local";
    std::string version = "local";
    /// If set, starting fails with this status.
    std::string failure;
    bool isInitialized = false;
    int appActivations = 0;
};

/// The world's two stand-ins, reached through PerWorld.
struct LocalSdks {
    LocalSdk analytics;
    LocalSdk social;
};

}  // namespace Kavri
