#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The in-level reward meter: its controller, its meter on the in-level screen and its claim popup, which the win
/// screen puts away.
class GiftBoxFeature : public Feature {
public:
    void AddCheatCodes(_KavriModules::CheatCode& panel) override;
    void OnWinScreenShown(ScreenLevelWin& screen) override;
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSamples(std::vector<Sample>& samples) override;
    /// Its meter, from the level that unlocks it on, outside the daily challenge.
    void AddLevelMeters(std::vector<LevelMeter>& meters) override;
    /// The level that unlocks it, as the remote values set it.
    void ReadRemoteRecords() override;
    /// A rewarded ad counts towards lifting its block on the extra tube.
    void OnRewardedAdWatched() override;
};

}  // namespace Kavri
