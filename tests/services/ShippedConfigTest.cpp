/*
 * Reads the shipped services config by the strict rules for authored files, checks its
 * experiments, and then spoils one value at a time to see it refused. Refusal turns the thrown
 * error into text, so a test can look for the field's name in it; an empty text means the config
 * was accepted.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "services/remote/ServicesConfig.h"

using namespace Kavri;

namespace {

base::Json Shipped() {
    return base::Json::Parse(
        platform::ReadFile(platform::AssetFolder() / "config" / "ServicesConfig.json").value_or(""));
}

std::string Refusal(const base::Json& json) {
    ServicesConfig config;
    try {
        base::ReadInto(json, config, base::Reading::Authored);
    } catch (const base::JsonError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(ShippedServicesConfig, ItHoldsOneActiveForcedExperimentAfterTheDatedOnes) {
    ServicesConfig config;
    base::ReadInto(Shipped(), config, base::Reading::Authored);
    ASSERT_EQ(config.abTestConfigs.size(), 39u);
    // Each date must be later than the one before, so two experiments of the same date fail too.
    for (size_t i = 0; i + 1 < config.abTestConfigs.size(); ++i)
        EXPECT_LT(config.abTestConfigs[i].Date(), config.abTestConfigs[i + 1].Date());
    // The last one is only reached through the remote apply list, so the active one stays the player's current one.
    const ABTestConfig& active = config.abTestConfigs[config.abTestConfigs.size() - 2];
    // Comparing addresses demands exactly one active entry: index 37 of the 39, and no other.
    for (const ABTestConfig& test : config.abTestConfigs) EXPECT_EQ(test.IsActive, &test == &active) << test.KeyName;
    EXPECT_TRUE(active.IsForceValue);
    EXPECT_EQ(active.ForceValue, 1);
    EXPECT_EQ(active.customUpdateAction, "UpdateAb20260401");
    EXPECT_FALSE(config.isVersionByPlatform);
}

TEST(ShippedServicesConfig, AFaultyValueIsRefusedWithItsField) {
    base::Json twoUnitsAlike = Shipped();
    // Indexing gives a constant reference into the parsed copy, and the cast allows that copy to
    // be changed in place.
    base::Json& android = const_cast<base::Json&>(twoUnitsAlike["ApplovinConfig"]["android"]);
    android.Set("rewardID", android["interstitialID"]);
    EXPECT_NE(Refusal(twoUnitsAlike).find("rewardID"), std::string::npos);

    base::Json badKey = Shipped();
    base::Json& banner = const_cast<base::Json&>(badKey["remoteBanner"]);
    banner.Set("remoteKeyIOS", "Other");
    EXPECT_NE(Refusal(badKey).find("remoteKeyIOS"), std::string::npos);

    base::Json noWeights = Shipped();
    base::Json& test = const_cast<base::Json&>(noWeights["abTestConfigs"].AsArray()[3]);
    // With three weights of 0 there is nothing to draw from.
    test.Set("ListRandomRatio", base::Json(base::Json::Array{0, 0, 0}));
    EXPECT_NE(Refusal(noWeights).find("Sum ratio = 0"), std::string::npos);
}
