#include "app/Samples.h"

namespace Kavri {

// Each is defined beside its feature, in a file whose name ends in Samples.cpp.
void AddBoardSamples(Samples& samples);
void AddKitSamples(Samples& samples);
void AddPopupSamples(Samples& samples);
void AddDailyChallengeSamples(Samples& samples);
void AddGiftBoxSamples(Samples& samples);
void AddStarChestSamples(Samples& samples);
void AddHomeSamples(Samples& samples);
void AddServicesSamples(Samples& samples);
void AddTubeSamples(Samples& samples);
void AddBoardTubeSamples(Samples& samples);
void AddPlaySamples(Samples& samples);

Samples AllSamples() {
    Samples samples;
    AddKitSamples(samples);
    AddPopupSamples(samples);
    AddDailyChallengeSamples(samples);
    AddGiftBoxSamples(samples);
    AddStarChestSamples(samples);
    AddBoardSamples(samples);
    AddHomeSamples(samples);
    AddPlaySamples(samples);
    AddServicesSamples(samples);
    AddTubeSamples(samples);
    AddBoardTubeSamples(samples);
    return samples;
}

}  // namespace Kavri
