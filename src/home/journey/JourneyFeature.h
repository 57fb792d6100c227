#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

class JourneyEndGame;
class JourneyHomeIcon;

/// The level journey: its icon and popup at home, its strip on the win screen, and the background it dresses the
/// home screen in.
class JourneyFeature : public Feature {
public:
    void BuildHomeIcons(HomeIcons& icons) override;
    void CheckHomeIcons(Node& home) override;
    void BuildWinStrips(std::vector<Layout>& strips) override;
    void ShowWinStrips(ScreenLevelWin& screen) override;
    void ShowHomeBackground(Node& home, int idBG) override;
    void AddSamples(std::vector<Sample>& samples) override;

private:
    Ref<JourneyHomeIcon> journeyHomeIcon;
    Ref<JourneyEndGame> winBlock;
};

}  // namespace Kavri
