#include "app/Samples.h"

namespace Kavri {

// Each is defined beside its feature, in a file whose name ends in Samples.cpp.
void AddKitSamples(Samples& samples);
void AddPopupSamples(Samples& samples);

Samples AllSamples() {
    Samples samples;
    AddKitSamples(samples);
    AddPopupSamples(samples);
    return samples;
}

}  // namespace Kavri
