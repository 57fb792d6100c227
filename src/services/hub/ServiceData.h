#pragma once

#include <functional>

#include "base/DateTime.h"
#include "services/ads/RevMilestone.h"
#include "services/hub/ServiceEnums.h"

namespace Kavri {

/// What the services save: the ad switches, the version stamps and the ad revenue, in US dollars. It is in Pool.
struct ServiceData {
    using PushEventAction = std::function<void(std::string_view eventName, float value)>;
    /// For each ad-count milestone, the revenue that had been earned when it last fired.
    using Milestones = std::map<int, float>;

    /// Without cent milestones from an event table, the built-in ones are used.
    void Init(std::optional<std::vector<RevMilestone>> centMilestones, PushEventAction pushEvent);
    void InitRevMilestone(std::optional<std::vector<RevMilestone>> centMilestones);
    /// Notes a first run, or the first run of a new version.
    void StampVersion(std::string_view appVersion, base::DateTime now);

    /// Adds to the totals, and pushes the cent milestones that have been reached.
    void OnAdRevenue(AdsEnum adKind, float revenue);
    float GetRevAd(RevAdType kind) const;
    Milestones& GetDictMilestoneAd(RevAdType kind);
    /// What has been earned since the milestone last fired.
    float GetValueToSumRevAd(RevAdType kind, int milestone);
    void SetValueToSumRevAd(RevAdType kind, int milestone);
    static std::string GetPrefixEvent(RevAdType kind);
    /// What has been earned since the last call.
    float GetRevFBPurchaseValueToSum();

    void SetDictEventParam(const std::string& eventName, std::function<base::Json()> callback);

    bool isNoAds = false;
    /// Rewards are granted without their advertisement.
    bool isNoAdsReward = false;
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;

    std::string firstVersion;
    std::string currentVersion;
    /// The experiment that the debug panel has forced.
    std::optional<std::string> curAbTestDate;
    /// Local times, in spite of the "Z" that they end in.
    std::string installTime;
    std::string updateTime;
    std::optional<std::string> firebasePseudoId;

    float revTotalAd = 0;
    float revInterAd = 0;
    Milestones dictMilestoneInter;
    float revRewardAd = 0;
    Milestones dictMilestoneReward;
    float revBannerAd = 0;
    Milestones dictMilestoneBanner;
    float revInterNReward = 0;
    Milestones dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0;
    /// The total when each cent milestone last fired, by its step as decimal text.
    std::map<std::string, float> dictMilestoneCentRev;
    std::vector<RevMilestone> ListRevMilestones;

    FIELDS(isNoAds, isNoAdsReward, isInterFallbackForReward, timeCheckType, firstVersion, currentVersion, curAbTestDate,
           installTime, updateTime, firebasePseudoId, revTotalAd, revInterAd, dictMilestoneInter, revRewardAd,
           dictMilestoneReward, revBannerAd, dictMilestoneBanner, revInterNReward, dictMilestoneRewardNInter,
           lastRevFBPurchase, dictMilestoneCentRev, ListRevMilestones)

    /// Extra analytics parameters by event name. Not saved.
    std::map<std::string, std::function<base::Json()>, std::less<>> dictCustomParams;

private:
    float& LastCentRev(const RevMilestone& milestone);
    void PushReachedMilestones();

    PushEventAction m_PushEventAction;
};

}  // namespace Kavri
