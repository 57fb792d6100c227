// The hub's consent-form step, and the start of the attribution, social and ad services once it is settled.
#include "core/framework/EventList.h"
#include "engine/scene/World.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/consent/LocalConsentForms.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"
#include "services/hub/SetUpFacebookModule.h"
#include "services/remote/ServicesConfig.h"
#include "services/support/SaveLog.h"
#include "services/time/Endpoints.h"

namespace Kavri {
namespace {

// The waiting routine and the form steps must see the same status, so they all go through this one
// object of the world.
LocalConsentForms& Forms() {
    return PerWorld<LocalConsentForms>();
}

}  // namespace

void ServicesController::RequestCMP() {
    // In authoring mode neither the wait nor the request begins, so the services started at the
    // end of this path are not started from here.
    if (platform::TheDevice().options.authoring) return;
    const std::string testId = platform::TheDevice().store.GetString("CMP_DEVICE_HASHED_ID", "");
    // Only whether an id is set goes to the log, not the id itself.
    LogWarning("CMP Test Id:{}", testId.empty() ? "" : "set");
    // An id that is empty or made of spaces and tabs does not count as a test device.
    const bool isTestDevice = testId.find_first_not_of(" \t") != std::string::npos;
    if (isTestDevice) LogWarning("Enable CMP Test");
    StartRoutine(IE_WaitConsent());
    Forms().RequestInfoUpdate(isTestDevice,
                              Bound(this, [this](const std::string& error) { OnConsentInfoUpdated(error); }));
}

// Each branch must either set m_IsCMPDontShow or go on to the form; a path that did neither would
// leave IE_WaitConsent polling without end.
void ServicesController::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        LogError("{}", error);
        m_IsCMPDontShow = true;
    } else if (Forms().isFormAvailable) {
        LoadForm();
    } else {
        m_IsCMPDontShow = true;
    }
}

void ServicesController::LoadForm() {
    Forms().LoadForm(Bound(this, [this](const std::string& error) {
        if (!error.empty()) {
            m_IsCMPDontShow = true;
            return LogError("{}", error);
        }
        if (Forms().status != LocalConsentForms::Status::Required) {
            // A form that is not needed settles the step, or the services would wait for ever.
            m_IsCMPDontShow = true;
            return;
        }
        Forms().ShowForm(Bound(this, [this](const std::string& dismissError) {
            // Nothing to set on success: ShowForm has already made the status Obtained, and that
            // ends the wait.
            if (dismissError.empty()) return;
            m_IsCMPDontShow = true;
            LogError("{}", dismissError);
        }));
    }));
}

// Checks once a frame for either ending, the form obtained or the step given up. An error
// therefore does not stop the services from starting; it only means that no form was agreed to.
Routine ServicesController::IE_WaitConsent() {
    while (!m_IsCMPDontShow && Forms().status != LocalConsentForms::Status::Obtained) co_await NextFrame();
    RequestATT();
}

void ServicesController::RequestATT() {
    // No tracking prompt on this platform.
    InitSDKAfterATT(true);
}

void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    m_AdjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID);
    m_SetUpFacebook = std::make_shared<SetUpFacebookModule>();
    // The handler ignores the outcome it is given, so FACEBOOK_LOADED is raised whether or not the
    // set-up succeeded. The ads below do not wait for it.
    m_SetUpFacebook->Init(Bound(this, [this, isHaveIDFA](bool) {
        LogInfo("Social tracking switches: {}", isHaveIDFA);
        RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    }));
    InitAdsAfterGDPR(false, false);
}

// Both flags are unnamed and have no effect here.
void ServicesController::InitAdsAfterGDPR(bool, bool) {
    auto ads = std::make_shared<ApplovinModule>();
    ads->Init(config->ApplovinConfig, config->AmazonConfig, true, true,
              Bound(this,
                    [this](bool isReady) {
                        // Raised only on success, so a listener cannot count on this event
                        // arriving.
                        if (isReady) RaiseInitEvent(EventList::Service::INIT_AD_DONE);
                    }),
              Bound(this, [this](std::string_view name, float value, const base::Json& param) {
                  PushEvent(name, value, param);
              }));
    // Captures its own copy of m_ServiceData instead of the controller, so the handler does not
    // depend on this object.
    ads->onAdRevenueAction = [data = m_ServiceData](AdsEnum kind, float revenue) { data->OnAdRevenue(kind, revenue); };
    // Has to be set before the lines below, which reach the module through m_Ads.
    m_Ads = ads;
    LogInfo("Ads:{}", m_Ads->GetInfo(AdsEnum::INTERSTITIAL));
    m_Ads->SetOnClick(AdsEnum::BANNER_BOTTOM, Bound(this, [this] { PushEvent("click_banner_ads", 1); }));
    RequestUserIdfa();
}

std::string ServicesController::MyEscapeURL(std::string_view url) {
    std::string escaped = platform::UrlEncode(url);
    // Each plus sign becomes "%20", and the search resumes at the same place, where a percent sign
    // now stands. For "a+b+c" the hits are at 1 and then at 5, giving "a%20b%20c".
    for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at))
        escaped.replace(at, 1, "%20");
    return escaped;
}

void ServicesController::SendATTAnalytic(std::string_view eventName) {
    const platform::DeviceInfo& info = platform::TheDevice().info;
    platform::HttpRequest request{.method = platform::HttpMethod::Post, .url = Endpoints::Get().trackingConsent};
    // The first entry is written out as a pair to give the list its element type; the braces after
    // it convert to that.
    for (const auto& [name, value] : {std::pair{"data[bundleId]", info.packageId},
                                      {"data[eventName]", std::string(eventName)},
                                      {"data[deviceModel]", info.model},
                                      {"data[deviceVersion]", info.operatingSystem},
                                      {"data[appVersion]", info.appVersion}}) {
        request.form.push_back({.name = name, .bytes = value, .contentType = "text/plain"});
    }
    // No handler is attached, so the outcome of the request is not looked at here.
    platform::TheDevice().http.Send(std::move(request));
}

void ServicesController::RequestUserIdfa() {
    // An id already held is kept and only logged, in masked form.
    if (m_UserIDFA.find_first_not_of(" \t") != std::string::npos) {
        return LogWarning("advertisingId {}", Masked(m_UserIDFA));
    }
    // The desktop has no advertising id; the device's own id stands for it.
    const std::string& id = platform::TheDevice().info.id;
    // The groups below read up to the 32nd character; a shorter id would give cut-off groups, or
    // throw where a group starts past the end.
    if (id.size() < 32) return LogWarning("No advertising id");
    // Cuts the id into groups of 8, 4, 4, 4 and 12 and drops anything after 32 characters.
    // "0123456789abcdef0123456789abcdef" becomes "01234567-89ab-cdef-0123-456789abcdef".
    m_UserIDFA = fmt::format("{}-{}-{}-{}-{}", id.substr(0, 8), id.substr(8, 4), id.substr(12, 4), id.substr(16, 4),
                             id.substr(20, 12));
}

}  // namespace Kavri
