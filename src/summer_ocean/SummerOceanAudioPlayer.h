// The dig event's sound effects, looked up by kind in its configuration, and the game's button click.
#pragma once

#include "engine/audio/AudioClip.h"
#include "summer_ocean/SummerOceanConfig.h"

namespace Kavri {

struct AudioInfoWithVolume {
    engine::AudioClip clip;
    float volume = 1;
};

class SummerOceanAudioPlayer {
public:
    /// The first entry of that kind that has a clip; no clip when there is none.
    static AudioInfoWithVolume GetAudioClip(SummerOceanAudioClipType type);
    static void Play(const AudioInfoWithVolume& info);
    static void PlayShovel() { Play(GetAudioClip(SummerOceanAudioClipType::Shovel)); }
    static void PlayShovelLast() { Play(GetAudioClip(SummerOceanAudioClipType::ShovelLast)); }
    static void PlayClaimSeashell() { Play(GetAudioClip(SummerOceanAudioClipType::ClaimSeashell)); }
    static void PlayCompleteStage() { Play(GetAudioClip(SummerOceanAudioClipType::CompleteStage)); }
    static void PlayLeaf() { Play(GetAudioClip(SummerOceanAudioClipType::Leaf)); }
    static void PlayRewardShovel() { Play(GetAudioClip(SummerOceanAudioClipType::RewardShovel)); }
    /// The game's click. The buttons that the screens wire play it by themselves.
    static void PlayClickButton();
};

}  // namespace Kavri
