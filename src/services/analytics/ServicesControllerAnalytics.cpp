// The hub's operations for analytics, remote values and experiments.
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/record/WalletTransactions.h"
#include "platform/Device.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/analytics/AnalyticEventMock.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/AxonAnalyticModule.h"
#include "services/analytics/FBAnalyticEvent.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/remote/AnalyticABTestModule.h"
#include "services/remote/FirebaseInstallationsModule.h"
#include "services/remote/FirebaseRemoteConfigModule.h"
#include "services/remote/ServicesConfig.h"
#include "services/store/ParseNumber.h"
#include "services/time/EventCountModule.h"
#include "services/time/RetentionModule.h"

namespace Kavri {
namespace {

// These names are both pushed events and keys of the event counter, so the milestone and purchase
// checks below depend on their exact spelling.
constexpr std::string_view kShowFullAd = "show_full_ad";
constexpr std::string_view kShowRewardAd = "show_reward_ad";
// A stored revenue value that GetValueToSum moves into the service data once and then deletes.
constexpr std::string_view kLastTotalRev = "ServicesController.LAST_TOTAL_REV";
/// The social network hears of the ad revenue after every so many ads.
constexpr int kAdsPerPurchaseReport = 10;

}  // namespace

Subject<std::string_view, const base::Json&>& ServicesController::Pushes() {
    return PerWorld<Subject<std::string_view, const base::Json&>>();
}

void ServicesController::ReportWalletTransactions() {
    // Located again by a later dispatcher, the hub still reports each transaction once.
    WalletTransactions().Unsubscribe(this);
    WalletTransactions().Subscribe(this, [this](ResourceType type, int delta) {
        PushEvent(TrackingEvent::ResourceTransaction(std::to_string(delta), base::EnumName(type)));
    });
}

void ServicesController::OnQuitSaved() {
    // The module exists only after BindAnalytics, and a quit can come before that.
    if (m_AdjustAnalytic) m_AdjustAnalytic->ReportCurrent();
}

void ServicesController::LoadAnalyticRecords() {
    m_AnalyticSaveData =
        std::make_shared<AnalyticSaveData>(m_DataSecure->GetObject<AnalyticSaveData>(ANALYTIC_DATA_KEY));
    InitMilestoneAd();
    // The hub and the sinks hold the same object: the sinks add marks through Pool, and
    // SaveAnalyticRecords writes them out. A separate copy in Pool would lose the marks on saving.
    Pool::Set(m_AnalyticSaveData);
}

void ServicesController::SaveAnalyticRecords() {
    m_DataSecure->SetObject(ANALYTIC_DATA_KEY, *m_AnalyticSaveData);
}

void ServicesController::BindAnalytics() {
    m_ABTest = std::make_shared<AnalyticABTestModule>(*m_DataNormal, config->abTestConfigs);

    std::vector<std::string> ignored;
    if (config->adjustEventConfig) {
        for (const AdjustAnalyticEventConfig::Param& row : config->adjustEventConfig->listData) {
            // Only a row that switches the service off excludes an event; an event with no row is
            // still sent.
            if (!row.param.isPushEventFirebase) ignored.push_back(row.gameEvent);
        }
    }
    m_FirebaseAnalytic = std::make_shared<Kavri::FirebaseAnalyticModule>(*m_SetUpFirebase, std::move(ignored));
    // The order of this list is the order of dispatch. The mock logs the parameters before the
    // analytics sink adds its experiment name, and the two sinks appended further down see that
    // key.
    m_ListAnalytics = {std::make_shared<AnalyticEventMock>(), std::make_shared<FBAnalyticEvent>(), m_FirebaseAnalytic};
    LogWarning("Firebase Analytic SDK Version: {}", config->firebaseSDKVersion);
    m_ListAnalytics.push_back(std::make_shared<AxonAnalyticModule>());

    // Local data answers for remote values until the remote module takes its place below.
    m_DataRemote = m_DataNormal;
    if (Pool::Get<PlayerSecret>().isTester) SetUserProperty("qa_tester", "true");
    m_DataRemote = std::make_shared<FirebaseRemoteConfigModule>(*m_Json, *m_SetUpFirebase, *m_DataNormal,
                                                                config->isTestRemoteConfig, config->GetRemoteConfigs());
    SetPushCustomEventFirebase();
    LogWarning("Firebase Remote Config SDK Version: {}", config->firebaseRemoteSDKVersion);

    m_AdjustAnalytic = std::make_shared<AdjustAnalyticModule>(*this);
    if (config->adjustEventConfig) {
        // Without a table, DictEvent stays empty as an optional, which differs from a table with
        // no events.
        m_AdjustAnalytic->DictEvent = config->adjustEventConfig->GetDictEvent();
        std::vector<std::string> withRevenue;
        for (const AdjustAnalyticEventConfig::Param& row : config->adjustEventConfig->listData) {
            if (row.param.isAdjustRev) withRevenue.push_back(row.gameEvent);
        }
        m_AdjustAnalytic->SetListEventRev(std::move(withRevenue));
    }
    m_ListAnalytics.push_back(m_AdjustAnalytic);
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    // The sinks keep this pointer into the config, so the table must stay in place as long as they
    // do. Null means that no event counts as once-only.
    const AdjustAnalyticEventConfig* table = config->adjustEventConfig ? &*config->adjustEventConfig : nullptr;
    for (const auto& sink : m_ListAnalytics) {
        sink->Init();
        sink->Init(table);
    }
    config->SetActiveAbByVersion();
    for (const ABTestConfig& test : config->abTestConfigs) SetUpAbTest(&test, m_IsNewInstall);
}

void ServicesController::SetUpAbTest(const ABTestConfig* abTest, bool isNewInstall) {
    if (!abTest) return LogError("AB Test config is null");
    Init();
    // The key name is copied into the callback, which may run after the abTest pointer has ceased
    // to be valid.
    m_ABTest->SetUpTest(*abTest, isNewInstall, Bound(this, [this, keyName = abTest->KeyName](const std::string& name) {
        LogInfo("AB Test event:{}", name);
        int version = 1;
        std::string_view rest = name;
        // Skips two parts of the name, keeps the third and drops its first character before
        // parsing. "ab_shop_v3_x" becomes "v3_x", then "v3", then 3. A name with fewer underscores
        // is cut as far as it goes.
        for (int part = 0; part < 2 && rest.find('_') != rest.npos; ++part) {
            rest = rest.substr(rest.find('_') + 1);
        }
        rest = rest.substr(0, rest.find('_'));
        const auto parsed = rest.size() > 1 ? ParseNumber<int>(rest.substr(1)) : std::nullopt;
        if (parsed) {
            version = *parsed;
        } else {
            // The version stays 1, and the event and the user property are still sent with the
            // full name.
            LogError("Version Ab is not a number");
        }
        LogWarning("AbTest event value:{}", version);
        base::Json parameters = base::Json::Object();
        parameters.Set("version", name);
        PushEvent(keyName, static_cast<float>(version), parameters);
        LogWarning("AB_Version:{}", name);
        SetUserProperty("AB_Version", name);
    }));
}

void ServicesController::OnFirebaseLoaded() {
    // Properties can leave now, but events also wait for the remote values. Those still held back
    // go out with a later push, which flushes the queues again.
    PushCachedEvents();
    m_DataRemote->Load(Bound(this, [this] {
        RaiseInitEvent(EventList::Service::REMOTE_CONFIG_LOADED);
        // The switch was first read when the sinks were bound; it is read again here because the
        // loaded values may change it.
        SetPushCustomEventFirebase();
    }));
    m_FirebaseAnalytic->RequestPseudoId(Bound(this, [this](const std::string& id) {
        m_ServiceData->firebasePseudoId = id;
        LogWarning("Firebase Pseudo Id:{}", id);
    }));
    m_Installations = std::make_shared<FirebaseInstallationsModule>();
}

void ServicesController::PushEvent(const TrackingEvent::AnalyticEvent& event) {
    PushEvent(event.Name(), "", event.GetValue(), event.GetParams());
}

void ServicesController::PushEvent(std::string_view eventName, float value, const base::Json& param) {
    PushEvent(eventName, "", value, param);
}

// The other overloads end here. The event gets the common fields, goes to each sink in turn, may
// set off milestone events and a purchase report, and finally reaches the subscribers of Pushes.
void ServicesController::PushEvent(std::string_view eventName, std::string_view position, float value,
                                   const base::Json& param) {
    Init();
    const std::string name(eventName);
    // Flushed first, so that a sink that has become ready sends its older events before this one.
    PushCachedEvents();
    // Works on a copy, so the caller's object does not change, and all sinks share this one. A
    // param that is not an object is replaced by an empty object.
    const auto params = std::make_shared<base::Json>(param.IsObject() ? param : base::Json(base::Json::Object()));
    // Counted before the ad totals are read below, so those include the ad being pushed now.
    params->Set("count", m_EventCount->IncreaseCount(name));
    params->Set("Dx", m_Retention->GetCountDate());
    params->Set("Dy", m_Retention->GetCountDay());
    params->Set("cumulative_revenue", m_ServiceData->revTotalAd);
    if (!position.empty()) params->Set("position", position);
    if (const auto provider = m_ServiceData->dictCustomParams.find(name);
        provider != m_ServiceData->dictCustomParams.end()) {
        for (const auto& [key, extra] : provider->second().AsObject()) params->Set(key, extra);
    }
    for (const auto& sink : m_ListAnalytics) sink->PushEvent(name, value, params);

    const int fullAds = m_EventCount->GetCount(kShowFullAd);
    const int rewardAds = m_EventCount->GetCount(kShowRewardAd);
    // An ad counts towards its own kind and towards the combined total. With 3 full ads and 2
    // reward ads shown, a full ad checks 3 for INTER and 5 for INTER_N_REWARD. Each milestone
    // calls PushEvent again, but its name ends in a number, so it cannot match an ad name and the
    // recursion stops there.
    if (name == kShowFullAd) {
        PushEventMilestoneAd(RevAdType::INTER, fullAds);
        PushEventMilestoneAd(RevAdType::INTER_N_REWARD, fullAds + rewardAds);
    } else if (name == kShowRewardAd) {
        PushEventMilestoneAd(RevAdType::REWARD, rewardAds);
        PushEventMilestoneAd(RevAdType::INTER_N_REWARD, fullAds + rewardAds);
    }
    // The default handler is installed only if none was set; a handler set elsewhere replaces the
    // purchase report entirely.
    if (!onPushEvent) {
        onPushEvent = [this](std::string_view pushed) {
            if (pushed != kShowFullAd && pushed != kShowRewardAd) return;
            const int shown = m_EventCount->GetCount(kShowFullAd) + m_EventCount->GetCount(kShowRewardAd);
            // With 7 full ads and 3 reward ads the total is 10, which triggers a report; the next
            // comes at 20.
            if (shown % kAdsPerPurchaseReport == 0) PushFBLogPurchase();
        };
    }
    onPushEvent(name);
    // Subscribers hear of the event last, with the keys that the sinks added. Milestone events
    // pushed above have already reached them, ahead of the ad that caused them.
    Pushes().Emit(name, *params);
}

void ServicesController::SetUserProperty(std::string_view name, std::string_view value) {
    Init();
    for (const auto& sink : m_ListAnalytics) sink->SetUserProperty(std::string(name), std::string(value));
}

void ServicesController::PushCachedEvents() {
    for (const auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesController::SetPushCustomEventFirebase() {
    if (!config->remoteCustomEventFirebase || !m_FirebaseAnalytic || !m_DataRemote) return;
    // The remote value says whether to send, so it is inverted here. If it is absent the default
    // is true and the sink stays on. While off, the sink drops new events but keeps those already
    // queued.
    m_FirebaseAnalytic->IsDisable = !m_DataRemote->GetBool(config->remoteCustomEventFirebase->keyName, true);
}

float ServicesController::GetValueToSum() {
    // The value under the separate key overrides the one in the service data once. Deleting the
    // key keeps later calls from putting the old figure back.
    if (m_DataNormal->HasKey(kLastTotalRev)) {
        m_ServiceData->lastRevFBPurchase = m_DataNormal->GetFloat(kLastTotalRev, 0);
        platform::TheDevice().store.DeleteKey(kLastTotalRev);
    }
    return m_ServiceData->GetRevFBPurchaseValueToSum();
}

void ServicesController::PushFBLogPurchase() {
    // Checked before GetValueToSum, which can change the service data and delete the stored key.
    // While the service is not ready, both stay as they are for a later report.
    if (!FBAnalyticEvent::IsInitialized()) return;
    FBAnalyticEvent::LogPurchase(GetValueToSum());
}

void ServicesController::InitMilestoneAd() {
    // Cleared even when there is no table, so no milestones remain from an earlier load.
    m_DictListMilestoneAd.clear();
    if (config->adjustEventConfig) m_DictListMilestoneAd = config->adjustEventConfig->GetListMilestone();
}

void ServicesController::PushEventMilestoneAd(RevAdType adType, int count) {
    const auto list = m_DictListMilestoneAd.find(adType);
    if (count <= 0 || list == m_DictListMilestoneAd.end()) return;
    for (const int milestone : list->second) {
        // Zero is skipped because the remainder by zero is undefined. A count of 20 with
        // milestones 5, 10 and 15 sends events for 5 and 10.
        if (milestone == 0 || count % milestone != 0) continue;
        // The value is read before SetValueToSumRevAd updates the record for this milestone at the
        // end of the step, so these two calls must keep their order.
        const float value = m_ServiceData->GetValueToSumRevAd(adType, milestone);
        const std::string eventName = ServiceData::GetPrefixEvent(adType) + std::to_string(milestone);
        LogInfo("{} valueToSum:{}", eventName, value);
        LogInfo("{} lastRev:{}", eventName, m_ServiceData->GetDictMilestoneAd(adType)[milestone]);
        PushEvent(eventName, value);
        m_ServiceData->SetValueToSumRevAd(adType, milestone);
    }
}

// Finds the largest power of ten not above the number, but at least 10: 7 gives 10, and 250 gives
// 100, since 250 / 10 is 25 and 250 / 100 is 2. Negative numbers also give 10.
int ServicesController::GetMilestone(int number) {
    for (int power = 10; power <= 1'000'000'000; power *= 10) {
        if (number / power <= 9) return power;
        if (power > std::numeric_limits<int>::max() / 10) break;
    }
    return 1'000'000'000;
}

void ServicesController::SetRevAllAd(float value) {
    Init();
    // Replaces the total and does not add to it, so the caller passes the full sum. Later events
    // carry it as "cumulative_revenue".
    m_ServiceData->revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    Init();
    return m_ServiceData->revTotalAd;
}

}  // namespace Kavri
