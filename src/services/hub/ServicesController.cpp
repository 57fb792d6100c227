// The hub's bindings and life cycle.
#include "services/hub/ServicesController.h"

#include "core/framework/EventList.h"
#include "core/persistence/DataController.h"
#include "core/state/Game.h"
#include "services/hub/LoginMock.h"
#include "services/hub/ServiceData.h"
#include "services/hub/SetUpFirebaseModule.h"
#include "services/remote/ServicesConfig.h"
#include "services/store/ParseNumber.h"
#include "services/store/PlainStoreModule.h"
#include "services/store/SecureStoreModule.h"
#include "services/time/Endpoints.h"
#include "services/time/EventCountModule.h"
#include "services/time/RetentionModule.h"
#include "services/time/ScoreModule.h"
#include "services/time/TimeModule.h"
#include "services/time/TimeServerModule.h"
#include "services/time/UserLocationIP.h"

namespace Kavri {
namespace {

constexpr float kSecondsBetweenTimeRequests = 60;

}  // namespace

ServicesController::ServicesController() {
    // Must be set before the first Init, because LoadRecords reads through it without a null test.
    config = ServicesConfig::Shipped();
}

void ServicesController::LocateController() {
    BaseController::LocateController();
    ISaveSink::Register(*this, *this);
    ReportWalletTransactions();
}

void ServicesController::Init() {
    // Ready only once all is built: a module that cannot be built throws again at the next call, and no caller is
    // handed a service that is not there.
    if (m_IsInit || m_IsBuilding) return;
    m_IsBuilding = true;
    // Clears m_IsBuilding on every way out, a throw included. If it stayed set, each later Init
    // would return at once and the accessors would dereference null pointers.
    const struct Built {
        bool& building;
        ~Built() { building = false; }
    } built{m_IsBuilding};
    m_Json = std::make_shared<JsonLibraryModule>();
    m_Time = std::make_shared<TimeModule>();
    m_DataNormal = std::make_shared<PlainStoreModule>();
    m_DataSecure = std::make_shared<SecureStoreModule>();
    m_Location = std::make_shared<UserLocationIP>();
    // The order matters from here on: the modules below are given the stores and the time server
    // by reference, so those must exist already. A call back into an accessor during the build
    // finds only what has been assigned so far.
    m_TimeServer = std::make_shared<TimeServerModule>(*this);
    m_EventCount = std::make_shared<EventCountModule>(*m_DataNormal);
    m_Retention = std::make_shared<RetentionModule>(*m_DataNormal, *m_TimeServer);
    LoadRecords();
    m_IsInit = true;
}

void ServicesController::LoadRecords() {
    m_ServiceData = std::make_shared<ServiceData>(m_DataSecure->GetObject<ServiceData>(SERVICE_DATA_KEY));
    std::optional<std::vector<RevMilestone>> centMilestones;
    // Without an event table this stays empty, which makes the record choose its built-in
    // milestones.
    if (config->adjustEventConfig) centMilestones = config->adjustEventConfig->GetListRevAllAdCentMilestone();
    // Pool shares the record, so its callback is wrapped in Bound instead of holding a bare
    // pointer to this controller.
    m_ServiceData->Init(std::move(centMilestones),
                        Bound(this, [this](std::string_view name, float value) { PushEvent(name, value); }));
    // Stamped before the record goes into Pool, so whoever reads it there sees the current
    // version.
    m_ServiceData->StampVersion(platform::TheDevice().info.appVersion, engine::Time::Now());
    Pool::Set(m_ServiceData);
    LoadAnalyticRecords();
}

IJsonService& ServicesController::Json() {
    Init();
    return *m_Json;
}

IDataService& ServicesController::DataNormal() {
    Init();
    return *m_DataNormal;
}

IDataService& ServicesController::DataSecure() {
    Init();
    return *m_DataSecure;
}

ITimeService& ServicesController::Time() {
    Init();
    return *m_Time;
}

ITimeServer& ServicesController::TimeServer() {
    Init();
    return *m_TimeServer;
}

IUserLocation& ServicesController::Location() {
    Init();
    return *m_Location;
}

IDataService* ServicesController::DataRemote() {
    Init();
    return m_DataRemote.get();
}

IScoreService* ServicesController::Score() {
    Init();
    return m_Score.get();
}

ILeaderBoardService* ServicesController::LeaderBoard() {
    Init();
    return m_LeaderBoard.get();
}

ILoginService* ServicesController::Login() {
    Init();
    return m_Login.get();
}

IAnalyticABTestService* ServicesController::ABTest() {
    Init();
    return m_ABTest.get();
}

IAdsService* ServicesController::Ads() {
    Init();
    return m_Ads.get();
}

int ServicesController::GetEventCount(std::string_view eventName) {
    Init();
    return m_EventCount->GetCount(eventName);
}

// Takes the first two parts and ignores the rest: "13.4.1" splits into 13 and "4.1", then 4,
// giving 13 * 1000 + 4 = 13004. A text without a point, such as "13", gives 0. Results sort like
// versions as long as the second part is below 1000.
int ServicesController::GetIntDeviceVerion(std::string_view version) {
    const size_t point = version.find('.');
    if (point == version.npos) return 0;
    const std::string_view rest = version.substr(point + 1);
    const auto first = ParseNumber<int16_t>(version.substr(0, point));
    const auto second = ParseNumber<int16_t>(rest.substr(0, rest.find('.')));
    return first && second ? *first * 1000 + *second : 0;
}

void ServicesController::BehaviourAwake() {
    // A second awake does nothing, so the one-second routine and the time requests are not started
    // twice.
    if (std::exchange(m_IsInitAwake, true)) return;
    StartSupportLog();
    // InitServices and StartTimeServer use the members directly, not the accessors, so the core
    // modules have to be built first.
    Init();
    InitServices();
    StartTimeServer();
    StartRoutine(IE_CountOneSec());
    RequestReviewTicket();
}

void ServicesController::InitServices() {
    // A missing key reads as true, which marks a new install. The flag is then turned off so that
    // later reads find false.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    m_SetUpFacebook = std::make_shared<SetUpSdkMock>();
    m_SetUpFirebase = std::make_shared<SetUpFirebaseModule>();
    // A failed start raises nothing. A success that arrives before the start step is held back by
    // RaiseInitEvent.
    m_SetUpFirebase->Init([this](bool isReady) {
        if (isReady) RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
    });

    m_Login = std::make_shared<LoginMock>();
    m_LeaderBoard = std::make_shared<LeaderBoardMock>();
    // Needs the leaderboard assigned just above, since it is dereferenced here.
    m_Score = std::make_shared<ScoreModule>(*m_DataSecure, *m_LeaderBoard);
    // The same object as the plain store, so a value written through either pointer is seen
    // through both.
    m_DataRemote = m_DataNormal;
    BindAds();
    BindAnalytics();
    RequestCMP();
    InitAnalyticAndSetupAbTest();
}

void ServicesController::StartTimeServer() {
    // A saved address takes precedence over the built-in endpoint. The address and the check type
    // are both set before the first request goes out.
    m_TimeServer->SetServerURL(m_DataSecure->GetString(SERVER_URL_KEY, Endpoints::Get().serverTime));
    m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
    m_TimeServer->RequestTimeAuto(kSecondsBetweenTimeRequests,
                                  [this](bool isSuccess) { OnTimeServerResult(isSuccess); });
}

void ServicesController::RequestTimeServer() {
    // Going through the accessor makes sure that Init has run, so m_Retention exists when the
    // answer comes.
    TimeServer().RequestTimeNow([this](bool isSuccess) { OnTimeServerResult(isSuccess); });
}

void ServicesController::OnTimeServerResult(bool isSuccess) {
    if (!isSuccess) return;
    // Brought up to date before the event, so that listeners find the new retention state. A
    // failed request changes nothing and raises nothing.
    m_Retention->UpdateTimeNow();
    EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
}

Routine ServicesController::IE_CountOneSec() {
    // Each wait begins when the last has ended, so the seconds spent in the background are not made up for.
    while (true) {
        co_await RealSeconds(1);
        EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, {this});
    }
}

void ServicesController::BehaviourStart() {
    // Has to be cleared before the replay, or RaiseInitEvent would put each event back in the
    // queue.
    m_IsInitializing = false;
    // Takes the whole list out of the member first, so the loop runs over its own copy, in the
    // order in which the events were raised.
    for (const std::string& eventName : std::exchange(m_InitEvents, {})) RaiseInitEvent(eventName);
    // The first interstitial waits out a whole cool-down too.
    lastFullAdsTime = static_cast<float>(engine::Time::Real());
}

void ServicesController::RaiseInitEvent(std::string_view eventName) {
    if (m_IsInitializing) {
        // Stores a copy of the text, because the view may not outlive this call.
        m_InitEvents.emplace_back(eventName);
    } else {
        EventController::RaiseEvent(eventName, {this});
    }
}

void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    using namespace EventList::Service;
    if (gameEvent == FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == FIREBASE_LOADED) {
        OnFirebaseLoaded();
    } else if (gameEvent == INIT_AD_DONE) {
        OnInitAdDone();
    } else if (gameEvent == ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

void ServicesController::BehaviourPauseApp(bool isPause) {
    // A mobile system may end an app in the background without a quit call, so pausing is the
    // dependable moment to save. Resuming saves nothing.
    if (isPause) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    SaveData();
}

void ServicesController::SaveData() {
    // The developer tools have wiped the store, and it must stay so.
    if (Game().isDebugReset || OneSave::Holds()) return;
    // A save can be asked for before the awake step, and the record dereferenced below exists only
    // after Init.
    Init();
    // Both sets of records go into the stores before either store is flushed; anything set after
    // that would wait for the next save.
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    SaveAnalyticRecords();
    m_DataNormal->Save();
    m_DataSecure->Save();
}

}  // namespace Kavri
