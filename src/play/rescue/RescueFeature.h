#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The animal rescue's popups: the one that introduces the animal in a giant tube, and the one that shows it saved
/// before the win screen.
class RescueFeature : public Feature {
public:
    bool IntroduceRescue(int propIndex, const Action& greet) override;
    bool PresentWin(const Action& showWin) override;
    void AddSamples(std::vector<Sample>& samples) override;
};

}  // namespace Kavri
