#pragma once

#include "engine/audio/AudioClip.h"

namespace Kavri {

/// The event's sounds, from its configuration.
class EggCrazeAudioPlayer {
public:
    static void PlayClickBall();
    static void PlayTrueAnswer();
    static void PlayGoal();
    static void PlayWrongBall();
    static void Play(const engine::AudioClip& clip);
};

}  // namespace Kavri
