#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The in-level reward meter: its controller, and its claim popup, which the win screen puts away.
class GiftBoxFeature : public Feature {
public:
    void OnWinScreenShown(ScreenLevelWin& screen) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;
};

}  // namespace Kavri
