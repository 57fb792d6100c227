#include "services/remote/ServicesConfig.h"

#include <set>

#include "platform/Device.h"

namespace Kavri {
namespace {

std::string Lower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void ServicesConfig::Validate() const {
    std::set<int> dates;
    for (const ABTestConfig& test : abTestConfigs) {
        base::Require(dates.insert(test.Date()).second, "abTestConfigs",
                      "holds two experiments of one date: " + test.KeyName);
    }
    ApplovinConfig.android.RequireComplete();
    ApplovinConfig.ios.RequireComplete();
}

std::vector<RemoteConfigData>& ServicesConfig::GetRemoteConfigs() {
    if (remoteCustomEventFirebase && std::ranges::find(remoteConfigs, remoteCustomEventFirebase->keyName,
                                                       &RemoteConfigData::keyName) == remoteConfigs.end()) {
        remoteConfigs.push_back(*remoteCustomEventFirebase);
    }
    return remoteConfigs;
}

std::string ServicesConfig::GetProjectSortName(bool includeUnderscore) const {
    return includeUnderscore ? projectSortName + "_" : projectSortName;
}

const ServicesConfig::VersionConfig& ServicesConfig::GetPlatformVersion(std::string_view platformName) const {
    return Lower(std::string(platformName)) == "ios" ? versionIOS : versionAndroid;
}

std::vector<const ABTestConfig*> ServicesConfig::GetListAbTestConfig() const {
    std::vector<const ABTestConfig*> list;
    for (const ABTestConfig& test : abTestConfigs) {
        if (!isVersionByPlatform || test.IsPlatform(platform)) list.push_back(&test);
    }
    return list;
}

void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform) return;
    const std::string& active = GetPlatformVersion().abTest;
    for (ABTestConfig& test : abTestConfigs) test.IsActive = test.KeyName == active;
}

std::string ServicesConfig::KeyOf(const std::optional<RemoteConfigData>& record) {
    if (!record) return {};
    return record->RemoteKey(platform::TheDevice().info.IsAndroid());
}

}  // namespace Kavri
