#pragma once

namespace Kavri {

/// The wheel's two sounds, from its configuration: the turn at the press, the stop after the landing.
class LuckyWheelAudioPlayer {
public:
    static void PlaySpinning();
    static void PlaySpinEnd();
};

}  // namespace Kavri
