#pragma once

#include <filesystem>
#include "base/Log.h"
#include "core/Kavri.h"
#include "core/persistence/IDataService.h"
#include "core/persistence/ISaveSink.h"
#include "engine/scene/Subject.h"
#include "services/hub/ServiceEnums.h"
#include "services/store/IJsonService.h"

namespace Kavri {

namespace TrackingEvent {
class AnalyticEvent;
}
class AdjustAnalyticModule;
class EventCountModule;
class FirebaseAnalyticModule;
class IAdsService;
class IAnalyticABTestService;
class IAnalyticEvent;
class ILeaderBoardService;
class ILoginService;
class IScoreService;
class ISetUpSdkService;
class ITimeServer;
class ITimeService;
class IUserLocation;
class RetentionModule;
struct ABTestConfig;
struct AnalyticSaveData;
struct ServiceData;
struct ServicesConfig;

/// The hub through which the game reaches every outside service, as `Services()`. Its operations are defined beside the
/// services that they belong to. Inside it, write `base::Json` and `engine::Time` for the types. The player's record is
/// saved into it.
class ServicesController : public BaseController, public ISaveSink {
public:
    static constexpr std::string_view SERVICE_DATA_KEY = "ServiceData";
    static constexpr std::string_view ANALYTIC_DATA_KEY = "AnalyticEventData";
    static constexpr std::string_view SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr std::string_view SERVER_URL_KEY = "ServerUrl";

    ServicesController();

    /// Registers as the save sink too, and from then on reports the wallet's transactions.
    void LocateController() override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    // ---- The services. Each accessor binds the core ones on first use, even before the awake step.

    void Init();
    IJsonService& Json();
    IDataService& DataNormal();
    IDataService& DataSecure();
    ITimeService& Time();
    ITimeServer& TimeServer();
    IUserLocation& Location();

    // These are null until the awake step.
    IDataService* DataRemote();
    IScoreService* Score();
    ILeaderBoardService* LeaderBoard();
    ILoginService* Login();
    IAnalyticABTestService* ABTest();
    IAdsService* Ads();

    /// True until the awake step has found out.
    bool IsNewInstall() const { return m_IsNewInstall; }
    int GetEventCount(std::string_view eventName);
    /// 13004 for "13.4"; 0 for a text that is no version.
    static int GetIntDeviceVerion(std::string_view version);
    void RequestTimeServer();
    /// Stores the services' own records, and flushes both stores.
    void SaveData();
    /// Raises a service event, or queues it until the start step so that every controller is awake to hear it.
    void RaiseInitEvent(std::string_view eventName);

    // ---- Analytics. Parameters are a JSON object, or null.

    void PushEvent(const TrackingEvent::AnalyticEvent& event);
    void PushEvent(std::string_view eventName, float value = 1, const base::Json& param = {});
    void PushEvent(std::string_view eventName, std::string_view position, float value, const base::Json& param = {});
    void SetUserProperty(std::string_view name, std::string_view value);
    void PushCachedEvents();
    void SetPushCustomEventFirebase();
    float GetValueToSum();
    void PushFBLogPurchase();
    Kavri::FirebaseAnalyticModule* FirebaseAnalyticModule() const { return m_FirebaseAnalytic.get(); }
    Kavri::AdjustAnalyticModule* AdjustAnalytic() const { return m_AdjustAnalytic.get(); }
    void SetUpAbTest(const ABTestConfig* abTest, bool isNewInstall);
    void SetUpAbTest(const ABTestConfig* abTest) { SetUpAbTest(abTest, m_IsNewInstall); }
    void InitMilestoneAd();
    void AddListMilestoneAd(RevAdType, std::vector<int>) {}
    /// The smallest power of ten from 10 on above which the number has one digit left.
    static int GetMilestone(int number);
    void PushEventMilestoneAd(RevAdType adType, int count);
    void SetRevAllAd(float value);
    float GetRevAllAd();

    // ---- Advertisements. A callback may be empty, and may run after its caller is gone: wrap it in Bound().

    void SetActiveBanner(AdsEnum bannerType, bool isActive, bool isForceSizeBannerZero = false);
    bool IsCanShowFullAds();
    /// An interstitial now, whatever the pacing.
    void ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback, std::string position);
    /// An interstitial if `timeCondition` seconds have passed since the last. `closeCallback` runs either way.
    bool ShowFullAdsWithTime(float timeCondition, std::string position, Action closeCallback = {},
                             Action canShowCallback = {});
    bool ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, std::string position,
                                         Action closeCallback = {}, Action canShowCallback = {});
    /// `closeCallback` grants the reward; `skipCallback` says that none was earned.
    void ShowRewardAds(Action closeCallback, Action skipCallback = {}, bool isResetInterCD = true);
    bool IsRewardLoaded();
    void ShowFullAds(std::string position, Action closeCallback);
    static void SafeInvoke(const Action& action);
    void ResetTimeShowFullAds();
    void ResetTimeShowRewardAds();
    /// None shown yet, or the cool-down over, and one loaded.
    bool IsCanShowFullAdsWithTime(float timeCondition);
    bool IsConfigNoAds() const;
    /// The banner's height on a canvas of that scale, with the safe area below it.
    float GetBannerHeight(float canvasScaleY);
    void ShowWhiteBanner();
    /// Interstitials are off, by the configuration or by the player's purchase.
    bool IsNoInterstitials();
    void ActiveNoAds(bool isActive);

    // ---- Privacy and support

    void RequestUserIdfa();
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }
    void OpenPrivacyPolicyURL();
    /// Percent-encoded, with "+" as "%20".
    static std::string MyEscapeURL(std::string_view url);
    void OpenAppSetingIos() {}
    /// The tracking-consent report, to its endpoint.
    void SendATTAnalytic(std::string_view eventName);
    void SendEmail(std::string_view email, std::string_view content);
    /// Writes the support log: "log.txt" with the records enciphered, "log_non_encr.txt" without.
    void SaveLogToFile();
    void SendMail(std::string_view content);
    /// Posts the feedback, with the plain log, to the support webhook.
    void FeedbackDiscord(std::string content);
    static std::filesystem::path m_LogFilePath();
    /// The first 12 characters of the device's id.
    static std::string m_TicketId();
    static std::filesystem::path m_LogFileNonEncr();
    void RateUs();

    std::shared_ptr<ServicesConfig> config;
    /// Real time of the last interstitial and of the last rewarded ad; -1 for never.
    float lastFullAdsTime = -1;
    float lastRewardAdsTime = -1;
    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;
    /// Runs after every analytics push, with the event's name.
    std::function<void(std::string_view)> onPushEvent;
    /// Hears every analytics push once the sinks have had it, with its whole parameters.
    static Subject<std::string_view, const base::Json&>& Pushes();

private:
    IDataService& RecordStore() override { return DataSecure(); }
    void FinishSave() override { SaveData(); }
    void OnQuitSaved() override;

    void LoadRecords();
    void InitServices();
    void StartTimeServer();
    void OnTimeServerResult(bool isSuccess);
    Routine IE_CountOneSec();

    // The steps that belong to analytics and remote values.
    void LoadAnalyticRecords();
    void BindAnalytics();
    void InitAnalyticAndSetupAbTest();
    void OnFirebaseLoaded();
    void SaveAnalyticRecords();
    void ReportWalletTransactions();

    // The steps that belong to advertising, consent and support.
    void StartSupportLog();
    void BindAds();
    void RequestCMP();
    void RequestReviewTicket();
    void OnInitAdDone();
    std::string LogHeader() const;
    void PostFeedback(const std::string& content, const std::string& adid, const std::string& network,
                      const std::string& campaign, const std::string& creative);
    Routine IE_LoadAd();
    Routine IE_WaitConsent();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadForm();
    void RequestATT();
    void InitSDKAfterATT(bool isHaveIDFA);
    void InitAdsAfterGDPR(bool isAcceptConsent, bool isAlowAppTracking);

    bool m_IsInit = false;
    /// While Init builds, so that what it builds may call back without building again.
    bool m_IsBuilding = false;
    bool m_IsInitAwake = false;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    std::string m_UserIDFA;
    bool m_IsCMPDontShow = false;
    bool m_HasReviewTicket = false;
    int m_ServiceDataSize = 0;
    int m_PlayerDataSize = 0;
    int m_LogSize = 0;
    std::shared_ptr<base::LogListener> m_LogCapture;

    // Shared pointers, so that this header needs none of the services' own.
    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;
    std::shared_ptr<IJsonService> m_Json;
    std::shared_ptr<IDataService> m_DataNormal;
    std::shared_ptr<IDataService> m_DataSecure;
    std::shared_ptr<IDataService> m_DataRemote;
    std::shared_ptr<ITimeService> m_Time;
    std::shared_ptr<ITimeServer> m_TimeServer;
    std::shared_ptr<IUserLocation> m_Location;
    std::shared_ptr<EventCountModule> m_EventCount;
    std::shared_ptr<RetentionModule> m_Retention;
    std::shared_ptr<ISetUpSdkService> m_SetUpFacebook;
    std::shared_ptr<ISetUpSdkService> m_SetUpFirebase;
    std::shared_ptr<ILoginService> m_Login;
    std::shared_ptr<ILeaderBoardService> m_LeaderBoard;
    std::shared_ptr<IScoreService> m_Score;
    std::shared_ptr<IAdsService> m_Ads;
    std::shared_ptr<IAnalyticABTestService> m_ABTest;
    std::vector<std::shared_ptr<IAnalyticEvent>> m_ListAnalytics;
    std::shared_ptr<Kavri::FirebaseAnalyticModule> m_FirebaseAnalytic;
    std::shared_ptr<AdjustAnalyticModule> m_AdjustAnalytic;
    std::map<RevAdType, std::vector<int>> m_DictListMilestoneAd;
    std::shared_ptr<Object> m_Installations;
};

}  // namespace Kavri
