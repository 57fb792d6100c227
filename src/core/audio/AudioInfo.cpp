/*
 * Draws the random clip once, when the AudioInfo is built, not when it is played.
 */
#include "core/audio/AudioInfo.h"

#include "core/util/RandomHelper.h"

namespace Kavri {

AudioInfo::AudioInfo(const std::vector<engine::AudioClip>& clips, bool isLoop) : isLoop(isLoop) {
    if (!clips.empty()) clip = clips[RandomHelper::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace Kavri
