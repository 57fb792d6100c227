// The hub's operations for advertisements: the pacing of interstitials, rewarded ads, the banner and the load loop.
#include "core/feature/Features.h"
#include "core/feature/Offered.h"
#include "core/framework/FeatureEvents.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "services/ads/AdScreens.h"
#include "services/ads/AdsMock.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/remote/ServicesConfig.h"
#include "services/time/EventCountModule.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

class ScreenInGame;
namespace {

/// Ads are kept loaded by asking this often; the module ignores a request while one is loading or ready.
constexpr double kSecondsBetweenLoads = 3;
/// Counts above this raise no analytics of their own.
constexpr int kLastCountedAd = 99;
// With the limit above, the counts that push an event of their own are 5, 10 and so on up to 95.
constexpr int kRewardCountStep = 5;

float Now() {
    return static_cast<float>(engine::Time::Real());
}

bool IsEditor() {
    return platform::TheDevice().options.authoring;
}

// The callbacks are optional: an empty one is passed over, which lets the overloads below hand on
// {} for those they don't have.
void Run(const Action& action) {
    if (action) action();
}

}  // namespace

void ServicesController::BindAds() {
    m_Ads = std::make_shared<AdsMock>(false);
}

// The banner is loaded whenever the game has one, but shown or hidden here only if both in-game
// screens exist. Each call starts another load loop, so it belongs once in a session.
void ServicesController::OnInitAdDone() {
    if (Game().isHaveBannerAds) {
        Ads()->Load(bannerPos, nullptr);
        if (Screen<UIInGamePlay>() && Screen<ScreenInGame>()) SetActiveBanner(bannerPos, !PlayerData().isNoAds);
    }
    StartRoutine(IE_LoadAd());
}

// The loop has no end of its own. It reads isNoAds afresh on each pass, so a change made during
// the wait takes effect within about three seconds. Rewarded ads go on loading for a player
// without ads, since those are offered by choice.
Routine ServicesController::IE_LoadAd() {
    while (true) {
        Init();
        m_Ads->Load(AdsEnum::REWARD, nullptr);
        if (!m_ServiceData->isNoAds) m_Ads->Load(AdsEnum::INTERSTITIAL, nullptr);
        co_await RealSeconds(kSecondsBetweenLoads);
    }
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive, bool) {
    Init();
    // Only showing is refused: hiding must still work once ads are off, because ActiveNoAds sets
    // the flag first and then hides the banner.
    if (isActive && m_ServiceData->isNoAds) return;
    if (isActive) {
        m_Ads->Show(bannerType, nullptr);
    } else {
        m_Ads->Hide(bannerType);
    }
}

bool ServicesController::IsCanShowFullAds() {
    return Ads()->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsNoInterstitials() {
    Init();
    return config->IsNoAds || m_ServiceData->isNoAds;
}

// The outcome callback, canShowCallback or cantShowCallback, runs before closeCallback, which
// follows on success and on failure alike. When interstitials are off only closeCallback runs, and
// neither of the others learns that nothing was shown.
void ServicesController::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                                     std::string position) {
    if (IsNoInterstitials()) {
        LogInfo("show full ads");
        return Run(closeCallback);
    }
    m_Ads->Show(AdsEnum::INTERSTITIAL, Bound(this, [this, closeCallback = std::move(closeCallback),
                                                    canShowCallback = std::move(canShowCallback),
                                                    cantShowCallback = std::move(cantShowCallback),
                                                    position = std::move(position)](const AdsEventArgs& outcome) {
                    if (outcome.isSuccess) {
                        ++PlayerData().countSFA;
                        PushEvent("show_full_ad", position, 1);
                        PushEvent(TrackingEvent::SFApostition(position));
                        // Set on success only, so an ad that failed to show does not make the next
                        // one wait.
                        lastFullAdsTime = Now();
                        const int count = m_EventCount->GetCount("show_full_ad");
                        // Counts 1 to 99 are announced with the count as p0; beyond that the ad
                        // still counts for the player and the pacing, but this event is no longer
                        // raised.
                        if (count >= 1 && count <= kLastCountedAd) {
                            EventParam param{this};
                            param.p0 = static_cast<int64_t>(count);
                            EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER, param);
                        }
                        Run(canShowCallback);
                    } else {
                        Run(cantShowCallback);
                    }
                    Run(closeCallback);
                }));
}

// Returns whether an ad was asked for, not whether it was seen: the outcome comes later through
// the callbacks. closeCallback is run on the refused paths too, so a caller can carry on its flow
// from there whatever happens.
bool ServicesController::ShowFullAdsWithTime(float timeCondition, std::string position, Action closeCallback,
                                             Action canShowCallback) {
    if (IsNoInterstitials()) {
        Run(closeCallback);
        return false;
    }
    // A negative lastFullAdsTime means that no ad has set the clock yet, and lets the first one
    // through. Otherwise, with the last ad at 100 s and a condition of 30, a call at 120 s is
    // refused and one at 130 s goes ahead.
    if (lastFullAdsTime < 0 || Now() - lastFullAdsTime >= timeCondition) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, std::move(position));
        return true;
    }
    Run(closeCallback);
    return false;
}

bool ServicesController::ShowFullAdsWithTimeAndCondition(bool condition, float timeCondition, std::string position,
                                                         Action closeCallback, Action canShowCallback) {
    if (!condition) {
        Run(closeCallback);
        return false;
    }
    return ShowFullAdsWithTime(timeCondition, std::move(position), std::move(closeCallback),
                               std::move(canShowCallback));
}

// closeCallback is the path that grants the reward, skipCallback the one that does not. In the
// editor, or when the config or the player's data turns rewarded ads off, the reward is granted at
// once and the daily task moves on, but nothing is added to the ad counts or analytics.
void ServicesController::ShowRewardAds(Action closeCallback, Action skipCallback, bool) {
    Init();
    if (IsEditor() || config->IsNoAds || m_ServiceData->isNoAdsReward) {
        Run(closeCallback);
        EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_WATCH_ADS);
        lastRewardAdsTime = Now();
        return;
    }
    // Neither callback runs here, so a caller must not wait for one: the player is told that the
    // ad is not ready, if the screens are there to say so.
    if (!IsRewardLoaded()) {
        if (AdScreens* screens = Offered<AdScreens>()) screens->NotifyNotReady();
        return;
    }
    LogInfo("Show reward ads");
    if (!m_Ads->IsLoaded(AdsEnum::REWARD)) {
        if (m_ServiceData->isInterFallbackForReward) return ShowFullAds({}, closeCallback, skipCallback, "");
        return Run(skipCallback);
    }
    m_Ads->Show(AdsEnum::REWARD, Bound(this, [this, closeCallback = std::move(closeCallback),
                                              skipCallback = std::move(skipCallback)](const AdsEventArgs& outcome) {
                    if (!outcome.isSuccess) return Run(skipCallback);
                    lastRewardAdsTime = Now();
                    PushEvent("show_reward_ad", 1);
                    const int count = m_EventCount->GetCount("show_reward_ad");
                    // A count of 10 pushes "reward_10", while 12 pushes nothing more.
                    if (count >= 1 && count <= kLastCountedAd && count % kRewardCountStep == 0) {
                        PushEvent("reward_" + std::to_string(count), 1);
                    }
                    PlayerSecret& player = PlayerData();
                    // The largest int marks a player who has not watched a rewarded ad yet. The
                    // first one replaces it with the level less one, so a player at level 7 stores
                    // 6, and later ads leave that alone.
                    if (player.firstLevelRA == std::numeric_limits<int>::max()) player.firstLevelRA = player.level - 1;
                    ++player.countRA;
                    for (Feature* feature : Features()) feature->OnRewardedAdWatched();
                    // By now a skipped ad has been counted, has reset the clock and has been told
                    // to the features. What it loses is closeCallback and the daily-task progress.
                    if (outcome.isSkip) return Run(skipCallback);
                    Run(closeCallback);
                    EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_WATCH_ADS);
                }));
}

void ServicesController::ShowFullAds(std::string position, Action closeCallback) {
    ShowFullAds(std::move(closeCallback), {}, {}, std::move(position));
}

void ServicesController::SafeInvoke(const Action& action) {
    Run(action);
}

// Starts the wait again as though an interstitial had just been shown, which also ends the free
// pass of the first one.
void ServicesController::ResetTimeShowFullAds() {
    lastFullAdsTime = Now();
}

void ServicesController::ResetTimeShowRewardAds() {
    lastRewardAdsTime = Now();
}

// The same time test as in ShowFullAdsWithTime, and the ad must be loaded as well. It does not ask
// whether interstitials are turned off.
bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    const bool isTime = lastFullAdsTime < 0 || Now() - lastFullAdsTime >= timeCondition;
    return isTime && IsCanShowFullAds();
}

bool ServicesController::IsConfigNoAds() const {
    LogInfo("config:ServicesConfig");
    return config->IsNoAds;
}

// The inset and the banner's height, the latter divided by the canvas scale, with a fifth added on
// screens more than twice as tall as wide unless the model is listed. With an inset of 30, a
// banner of 100 and a scale of 2, a 1080 by 2400 screen gives 1.2 * (30 + 50) = 96. The floor
// under the scale keeps a zero from dividing.
float ServicesController::GetBannerHeight(float canvasScaleY) {
    const platform::DeviceInfo& info = platform::TheDevice().info;
    const bool isTall = info.screenSize.y > 2 * info.screenSize.x;
    const bool isNotched = info.model == "iPhone10,3" || info.model == "iPhone10,6" || info.model == "iPhone11,2";
    const float factor = isTall && !isNotched ? 1.2f : 1.0f;
    const float inset = info.safeArea.min.y;
    const float banner = Ads()->GetBannerHeight() / std::max(canvasScaleY, 1e-3f);
    LogInfo("Banner inset {}, height {}", inset, banner);
    return factor * (inset + banner);
}

void ServicesController::ShowWhiteBanner() {
    AdScreens* screens = Offered<AdScreens>();
    if (!screens) return;
    // Passed as a function because the height depends on a scale that only the screens can supply.
    screens->ShowWhiteBanner([this](float pixelsPerCanvas) { return GetBannerHeight(pixelsPerCanvas); });
}

bool ServicesController::IsRewardLoaded() {
    // In the editor a config switch answers in place of the ad module.
    if (IsEditor()) return config->IsEditorAdsLoaded;
    return Ads()->IsLoaded(AdsEnum::REWARD);
}

void ServicesController::ActiveNoAds(bool isActive) {
    Init();
    // The flag has to change before the banner does: SetActiveBanner refuses to show one while it
    // is still set.
    m_ServiceData->isNoAds = isActive;
    SaveData();
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

}  // namespace Kavri
