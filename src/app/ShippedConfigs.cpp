/*
 * Reads the shipped configuration files one a call, going down a fixed table with a counter kept
 * for each world. ReadyAhead takes one a frame while the logo shows, and ReadShippedConfigs then
 * reads whatever is left before the scene of services is spawned. Both use the same counter, so a
 * file read under the logo is not read again by the second.
 */
#include "app/ShippedConfigs.h"

#include <array>

#include "core/framework/IDataExt.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "engine/scene/World.h"
#include "home/shop/PackConfig.h"
#include "home/star_chest/StarChestConfig.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "play/screens/WinBonusConfig.h"
#include "services/assets/FileEncryption.h"
#include "services/modules/NotificationData.h"
#include "services/remote/ServicesConfig.h"
#include "services/store/SecureStore.h"
#include "services/time/Endpoints.h"
#include "services/tools/DeveloperKeys.h"

namespace Kavri {
namespace {

/// The files that the game reads afresh each time are only checked here; the others stay loaded for the game.
constexpr std::array kShipped{
    ShippedConfig{"GameConfig", [] { (void)IDataExt::Config(); }},
    ShippedConfig{"", [] { FeatureConfigs::LoadAll(); }},
    ShippedConfig{"ServicesConfig", [] { (void)ServicesConfig::Shipped(); }},
    ShippedConfig{"Endpoints", [] { (void)Endpoints::Get(); }},
    ShippedConfig{"StoreKeys", [] { SecureStore::CheckKeysFile(); }},
    ShippedConfig{"AssetPackage", [] { (void)LoadConfig<AssetPackageConfig>("AssetPackage"); }},
    ShippedConfig{"RemoteValues",
                  [] { ReadConfigFile("RemoteValues", [](const base::Json& json) { (void)json.AsObject(); }); }},
    ShippedConfig{"NotificationData", [] { (void)Authored<NotificationData>("NotificationData"); }},
    ShippedConfig{"ShopConfig", [] { (void)ShopConfig::Get(); }},
    ShippedConfig{"StarChestConfig", [] { (void)Authored<StarChestConfig>("StarChestConfig"); }},
    ShippedConfig{"WinBonus", [] { (void)Authored<WinBonusConfig>("WinBonus"); }},
    ShippedConfig{LeaderboardConfigV2::kFile, [] { (void)Authored<LeaderboardConfigV2>(LeaderboardConfigV2::kFile); }},
    ShippedConfig{"DeveloperKeys", [] { (void)DeveloperKeys::Get(); }},
    ShippedConfig{"PrebuildData", [] { (void)LoadConfig<std::vector<std::string>>("PrebuildData"); }},
};

// Kept per world, like the loaded values themselves, so a new world starts from the first file
// again.
struct ShippedConfigsRead {
    size_t count = 0;
};

}  // namespace

std::span<const ShippedConfig> ShippedConfigs() {
    return kShipped;
}

bool ReadNextShippedConfig() {
    size_t& count = engine::PerWorld<ShippedConfigsRead>().count;
    if (count == kShipped.size()) return false;
    // The count moves on only after the read returns. If the entry at index 3 throws, the count
    // stays 3 and the next call tries that file again, which is how a fault swallowed under the
    // logo comes up once more in ReadShippedConfigs, where it is reported.
    kShipped[count].read();
    ++count;
    return true;
}

// The first fault leaves the loop, so the files after it stay unread.
void ReadShippedConfigs() {
    while (ReadNextShippedConfig()) {
    }
}

}  // namespace Kavri
