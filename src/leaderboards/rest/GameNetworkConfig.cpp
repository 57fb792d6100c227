/*
 * Registers the game network's settings under the name of their file.
 */
#include "leaderboards/rest/GameNetworkConfig.h"

#include "core/state/FeatureConfigs.h"

namespace Kavri {

void RegisterGameNetworkConfig() {
    FeatureConfigs::Register<GameNetworkConfig>(GameNetworkConfig::kFile);
}

}  // namespace Kavri
