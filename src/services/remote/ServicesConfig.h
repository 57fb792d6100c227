// The authored configuration of the services: the experiments, the remote values and their keys, the ad ids, the
// attribution tables and the support addresses. Read from config/ServicesConfig.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/ConfigFile.h"
#include "services/ads/AdsConfig.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/analytics/AdjustConfig.h"
#include "services/remote/ABTestConfig.h"
#include "services/remote/RemoteConfigData.h"

namespace Kavri {

struct ServicesConfig {
    /// Which experiment belongs to an app version, when they go by version.
    struct VersionConfig {
        std::string version = "1.0.0";
        std::string abTest = "AB_20220414";
        FIELDS(version, abTest)
    };

    bool isVersionByPlatform = false;
    /// "ios", in any case, selects versionIOS.
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    /// In the order in which they ran.
    std::vector<ABTestConfig> abTestConfigs;

    /// The prefix of the defaults handed to the remote service.
    std::string projectSortName;
    /// The remote store answers with each record's testValue.
    bool isTestRemoteConfig = false;
    std::vector<RemoteConfigData> remoteConfigs;
    std::optional<RemoteConfigData> remoteCustomEventFirebase;
    std::optional<RemoteConfigData> remoteApplyABTest;
    std::optional<RemoteConfigData> applyAbRemote;
    /// One interstitial-timing record per pacing version, the first for version 1.
    std::vector<RemoteConfigData> lstRemoteConfigSFA;
    std::optional<RemoteConfigData> remoteFirebaseSFAv5;
    std::optional<RemoteConfigData> remoteFirebaseSFAv6;
    std::optional<RemoteConfigData> remoteFirebaseSFAv7;
    std::optional<RemoteConfigData> remoteFirebaseSFAv8;
    std::optional<RemoteConfigData> remoteFirebaseLevelReplaceDefault;
    std::optional<RemoteConfigData> remoteFirebaseLevelReplaceV1;
    std::optional<RemoteConfigData> remoteFirebaseLevelReplaceV2;
    std::optional<RemoteConfigData> remoteFirebaseLevelReplaceV7;
    std::optional<RemoteConfigData> remoteFirebaseLevelV14;
    std::optional<RemoteConfigData> remoteFirebaseLevelV16;
    std::optional<RemoteConfigData> remoteFirebaseLevelV17;
    std::optional<RemoteConfigData> remoteFirebaseLevelV18;
    std::optional<RemoteConfigData> remoteFirebaseIgnoreLevelAddFrozenLoopLevel;
    std::optional<RemoteConfigData> remoteFirebaseLevelUnlockGiftBox_IOS;
    std::optional<RemoteConfigData> remoteFirebaseOverrideGiftBox;
    std::optional<RemoteConfigData> remoteFirebaseOverrideHardLevelV8;
    std::optional<RemoteConfigData> remoteFirebaseOverrideHelperKey;
    std::optional<RemoteConfigData> remoteUnlockElementByRA;
    std::optional<RemoteConfigData> remoteFirebaseOverrideSuggestion;
    std::optional<RemoteConfigData> remoteNewColor;
    std::optional<RemoteConfigData> remoteAnimBreakIce;
    std::optional<RemoteConfigData> remoteBanner;
    std::optional<RemoteConfigData> remoteLoopV8;
    std::optional<RemoteConfigData> remotePopupHelper;

    /// No interstitial, and every reward without its advertisement.
    bool IsNoAds = false;
    /// Outside the stand-ins: whether the ads of editor mode count as loaded.
    bool IsEditorAdsLoaded = false;
    AdsConfig ApplovinConfig;
    Kavri::AmazonConfig AmazonConfig;

    Kavri::AdjustConfig adjustConfig;
    std::optional<AdjustAnalyticEventConfig> adjustEventConfig;

    std::string emailSupport;
    /// A web address, empty for none.
    std::string privacyPolicy;
    /// Where feedback is posted, empty for nowhere.
    std::string discordWebhook;
    std::string firebaseSDKVersion;
    std::string firebaseRemoteSDKVersion;

    FIELDS(isVersionByPlatform, platform, versionAndroid, versionIOS, abTestConfigs, projectSortName,
           isTestRemoteConfig, remoteConfigs, remoteCustomEventFirebase, remoteApplyABTest, applyAbRemote,
           lstRemoteConfigSFA, remoteFirebaseSFAv5, remoteFirebaseSFAv6, remoteFirebaseSFAv7, remoteFirebaseSFAv8,
           remoteFirebaseLevelReplaceDefault, remoteFirebaseLevelReplaceV1, remoteFirebaseLevelReplaceV2,
           remoteFirebaseLevelReplaceV7, remoteFirebaseLevelV14, remoteFirebaseLevelV16, remoteFirebaseLevelV17,
           remoteFirebaseLevelV18, remoteFirebaseIgnoreLevelAddFrozenLoopLevel, remoteFirebaseLevelUnlockGiftBox_IOS,
           remoteFirebaseOverrideGiftBox, remoteFirebaseOverrideHardLevelV8, remoteFirebaseOverrideHelperKey,
           remoteUnlockElementByRA, remoteFirebaseOverrideSuggestion, remoteNewColor, remoteAnimBreakIce, remoteBanner,
           remoteLoopV8, remotePopupHelper, IsNoAds, IsEditorAdsLoaded, ApplovinConfig, AmazonConfig, adjustConfig,
           adjustEventConfig, emailSupport, privacyPolicy, discordWebhook, firebaseSDKVersion, firebaseRemoteSDKVersion)

    void Validate() const;
    static std::shared_ptr<ServicesConfig> Shipped() { return AuthoredShared<ServicesConfig>("ServicesConfig"); }

    /// The records of the remote store, the analytics switch among them.
    std::vector<RemoteConfigData>& GetRemoteConfigs();
    std::string GetProjectSortName(bool includeUnderscore) const;
    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(std::string_view platformName) const;
    /// The experiments of this platform, in order.
    std::vector<const ABTestConfig*> GetListAbTestConfig() const;
    /// When experiments go by version, only the one named for this platform's version is active.
    void SetActiveAbByVersion();
    /// The key under which the game asks for a record's value: its platform's remote key.
    static std::string KeyOf(const std::optional<RemoteConfigData>& record);
};

}  // namespace Kavri
