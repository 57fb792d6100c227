#pragma once

#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Kavri {

/// What to play. A bare clip converts to one that plays once.
struct AudioInfo {
    AudioInfo(engine::AudioClip clip, bool isLoop = false) : clip(std::move(clip)), isLoop(isLoop) {}
    /// One of `clips`, picked at random; no clip if there are none.
    AudioInfo(const std::vector<engine::AudioClip>& clips, bool isLoop);

    engine::AudioClip clip;
    bool isLoop;
};

}  // namespace Kavri
