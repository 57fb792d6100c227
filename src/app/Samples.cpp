#include "app/Samples.h"

#include "core/feature/Features.h"

namespace Kavri {

// Each is defined beside its screens, in a file whose name ends in Samples.cpp; the features add their own.
void AddBoardSamples(Samples& samples);
void AddKitSamples(Samples& samples);
void AddPopupSamples(Samples& samples);
void AddHomeSamples(Samples& samples);
void AddAdSamples(Samples& samples);
void AddTubeSamples(Samples& samples);
void AddBoardTubeSamples(Samples& samples);
void AddPlaySamples(Samples& samples);
void AddDevtoolsSamples(Samples& samples);

Samples AllSamples() {
    Samples samples;
    AddKitSamples(samples);
    AddPopupSamples(samples);
    AddBoardSamples(samples);
    AddHomeSamples(samples);
    AddPlaySamples(samples);
    for (Feature* feature : Features()) feature->AddSamples(samples);
    AddTubeSamples(samples);
    AddBoardTubeSamples(samples);
    // The consent panel stays up over what follows it.
    AddAdSamples(samples);
    // The panel stays over what follows it.
    AddDevtoolsSamples(samples);
    return samples;
}

}  // namespace Kavri
