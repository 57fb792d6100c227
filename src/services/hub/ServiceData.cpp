/*
 * Adds up ad revenue by kind, pushes an event when the total reaches a revenue milestone, and
 * stamps the app's versions. The saved fields must be loaded before Init, which seeds the
 * milestones from dictMilestoneCentRev. After that OnAdRevenue raises the totals and then has
 * PushReachedMilestones compare them with the list. The ad-count and purchase figures rest on the
 * same idea: keep the revenue at the last mark and report the difference.
 */
#include "services/hub/ServiceData.h"

#include "base/Log.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

using namespace base;

std::vector<RevMilestone> BuiltInMilestones() {
    return {{"rev_all_ad_1_cent", 0.01f},
            {"rev_all_ad_5_cent", 0.05f},
            {"rev_all_ad_10_cent", 0.1f},
            {"rev_all_ad_50_cent", 0.5f},
            {"rev_all_ad_100_cent", 1.0f}};
}

std::string Stamp(DateTime time) {
    return time.Format("yyyy-MM-ddTHH:mm:ssZ");
}

}  // namespace

void ServiceData::Init(std::optional<std::vector<RevMilestone>> centMilestones, PushEventAction pushEvent) {
    InitRevMilestone(std::move(centMilestones));
    m_PushEventAction = std::move(pushEvent);
}

void ServiceData::InitRevMilestone(std::optional<std::vector<RevMilestone>> centMilestones) {
    ListRevMilestones = centMilestones ? std::move(*centMilestones) : BuiltInMilestones();
    // The list is rebuilt here at each start, so progress comes from the saved map; a step that is
    // new to it starts from 0.
    for (RevMilestone& milestone : ListRevMilestones) milestone.InitRev(LastCentRev(milestone));
}

void ServiceData::StampVersion(std::string_view appVersion, DateTime now) {
    const std::string_view version = Trimmed(appVersion);
    if (firstVersion.empty()) {
        firstVersion = version;
        installTime = Stamp(now);
    } else if (version == currentVersion) {
        // An ordinary restart of the same version leaves both stamps alone.
        return;
    } else if (installTime.find('Z') == installTime.npos) {
        // Rewrites an install time that was stored without the "Z". One that cannot be parsed is
        // kept as it is.
        if (const auto installed = DateTime::Parse(installTime)) installTime = Stamp(*installed);
    }
    currentVersion = version;
    updateTime = Stamp(now);
}

void ServiceData::OnAdRevenue(AdsEnum adKind, float revenue) {
    revTotalAd += revenue;
    if (adKind == AdsEnum::BANNER_TOP || adKind == AdsEnum::BANNER_BOTTOM) {
        revBannerAd += revenue;
        LogInfo("Rev Banner:{}", revBannerAd);
    } else if (adKind == AdsEnum::INTERSTITIAL) {
        revInterAd += revenue;
        LogInfo("Rev Inter:{}", revInterAd);
    } else if (adKind == AdsEnum::REWARD) {
        revRewardAd += revenue;
        LogInfo("Rev Reward:{}", revRewardAd);
    }
    // This sum is kept beside the separate ones: a rewarded ad worth 0.02 adds 0.02 to revTotalAd,
    // revRewardAd and revInterNReward.
    if (adKind == AdsEnum::INTERSTITIAL || adKind == AdsEnum::REWARD) {
        revInterNReward += revenue;
        LogInfo("Rev Reward & Inter:{}", revInterNReward);
    }
    LogInfo("Total Rev:{}", revTotalAd);
    PushReachedMilestones();
}

void ServiceData::PushReachedMilestones() {
    for (RevMilestone& milestone : ListRevMilestones) {
        if (!milestone.IsEnoughRev(revTotalAd)) continue;
        // The exchange passes on the total at the last firing and stores the present one in its
        // place. This happens even when there is no action to push to.
        const float earned = milestone.RaiseRev(revTotalAd, std::exchange(LastCentRev(milestone), revTotalAd));
        if (m_PushEventAction) m_PushEventAction(milestone.eventName, earned);
    }
}

float& ServiceData::LastCentRev(const RevMilestone& milestone) {
    return dictMilestoneCentRev[fmt::format("{}", milestone.step)];
}

float ServiceData::GetRevAd(RevAdType kind) const {
    switch (kind) {
        case RevAdType::INTER: return revInterAd;
        case RevAdType::REWARD: return revRewardAd;
        case RevAdType::INTER_N_REWARD: return revInterNReward;
        default: return revBannerAd;
    }
}

ServiceData::Milestones& ServiceData::GetDictMilestoneAd(RevAdType kind) {
    switch (kind) {
        case RevAdType::INTER: return dictMilestoneInter;
        case RevAdType::REWARD: return dictMilestoneReward;
        case RevAdType::INTER_N_REWARD: return dictMilestoneRewardNInter;
        default: return dictMilestoneBanner;
    }
}

std::string ServiceData::GetPrefixEvent(RevAdType kind) {
    switch (kind) {
        case RevAdType::INTER: return "rev_inter_";
        case RevAdType::REWARD: return "rev_reward_";
        case RevAdType::INTER_N_REWARD: return "rev_inter_n_reward_";
        default: return "rev_banner_";
    }
}

float ServiceData::GetValueToSumRevAd(RevAdType kind, int milestone) {
    // A milestone that has not fired is inserted with 0, so all the revenue counts. With 0.8
    // earned and a mark at 0.5 the result is 0.3, and it keeps growing until SetValueToSumRevAd
    // moves the mark.
    return GetRevAd(kind) - GetDictMilestoneAd(kind)[milestone];
}

void ServiceData::SetValueToSumRevAd(RevAdType kind, int milestone) {
    GetDictMilestoneAd(kind)[milestone] = GetRevAd(kind);
}

float ServiceData::GetRevFBPurchaseValueToSum() {
    LogInfo("Last Rev For Purchase:{}", lastRevFBPurchase);
    // Reading also moves the mark: with a total of 0.3 and a mark of 0.1 this gives 0.2, and a
    // second call straight after gives 0.
    const float earned = revTotalAd - std::exchange(lastRevFBPurchase, revTotalAd);
    LogInfo("Value to sum purchase:{}", earned);
    return earned;
}

void ServiceData::SetDictEventParam(const std::string& eventName, std::function<Json()> callback) {
    // An empty callback is ignored, so it does not remove one set earlier.
    if (callback) dictCustomParams[eventName] = std::move(callback);
}

}  // namespace Kavri
