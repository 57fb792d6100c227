/*
 * Turns events and user properties into JSON lines in the analytics outbox. Events need both the
 * SDK and the remote values, while properties need only the SDK; what comes too early waits in
 * memory. PushCachedEvents replays it through the ordinary methods, so an event meets the ignore
 * list and the once-only check when it is sent, not when it is queued.
 */
#include "services/analytics/FirebaseAnalyticModule.h"

#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "engine/scene/World.h"
#include "platform/Crypto.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/LocalOutbox.h"
#include "services/hub/ISetUpSdkService.h"
#include "services/remote/ABTestFirebaseController.h"

namespace Kavri {
namespace {

// Replaces spaces and hyphens with underscores, so "level-up now" becomes "level_up_now". Only the
// event name goes through this; parameter keys are sent unchanged.
std::string ServiceName(std::string name) {
    for (char& letter : name) {
        if (letter == ' ' || letter == '-') letter = '_';
    }
    return name;
}

const char* KindName(base::Json::Kind kind) {
    using enum base::Json::Kind;
    switch (kind) {
        case Bool: return "Boolean";
        case Int: return "Int64";
        case Real: return "Double";
        case String: return "String";
        default: return "Other";
    }
}

}  // namespace

FirebaseAnalyticModule::FirebaseAnalyticModule(ISetUpSdkService& firebase, std::vector<std::string> ignoredEvents)
    : m_FirebaseSDK(firebase), m_ListIgnoredEvent(std::move(ignoredEvents)) {}

bool FirebaseAnalyticModule::IsReady() const {
    if (!m_FirebaseSDK.IsReady()) return false;
    const auto remote = Controllers::Get<ABTestFirebaseController>();
    // Without an experiment controller there is nothing to wait for, so the SDK alone decides.
    return !remote || remote->IsReady();
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param) {
    if (IsDisable) return;
    if (!IsReady()) {
        base::LogInfo("Push Firebase Event Failed: {}", eventName);
        // Queued ahead of the checks below, so a once-only event is not marked as sent while it is
        // still waiting.
        m_ListCachedEvents.push_back({eventName, value, param});
        return;
    }
    if (std::ranges::find(m_ListIgnoredEvent, eventName) != m_ListIgnoredEvent.end()) return;
    // This check also writes the mark, so it has to be the last one that can stop the event.
    // Placed before the ignore list, it would mark events that never leave.
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;

    double sentValue = value;
    // A numeric "level" parameter replaces the value: with value 1 and level 12, the line carries
    // 12. A level given as text leaves the value alone.
    if (const base::Json* level = param->Find("level"); level && level->IsNumber()) sentValue = level->AsDouble();
    base::Json parameters = base::Json::Array();
    auto add = [&parameters](std::string_view key, base::Json parameter) {
        base::Json entry = base::Json::Object();
        entry.Set("key", key);
        entry.Set("value", std::move(parameter));
        parameters.Push(std::move(entry));
    };
    add("value", sentValue);
    add("currency", "USD");
    const auto remote = Controllers::Get<ABTestFirebaseController>();
    // Written into the object that the sinks share, so the sinks that run after this one see the
    // key too.
    param->Set("remote_ab_name", remote ? remote->ABVersion() : "Default");
    for (const auto& [key, entry] : param->AsObject()) {
        base::LogInfo("{}", KindName(entry.GetKind()));
        switch (entry.GetKind()) {
            case base::Json::Kind::Int: add(key, entry.AsInt()); break;
            case base::Json::Kind::Real: add(key, entry.AsDouble()); break;
            case base::Json::Kind::String: add(key, entry.AsString()); break;
            // A Boolean is sent as the integer 1 or 0.
            case base::Json::Kind::Bool: add(key, int64_t{entry.AsBool() ? 1 : 0}); break;
            // A parameter of another kind is left out, and the event still goes with the rest.
            default: base::LogWarning("Firebase doesn't support this type"); break;
        }
    }
    base::LogInfo("Push Firebase Event: {}, {}", eventName, param->Dump());
    base::Json line = base::Json::Object();
    line.Set("event", ServiceName(eventName));
    line.Set("params", std::move(parameters));
    engine::PerWorld<LocalOutbox>().analytics.Append(line.Dump());
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (IsDisable) return;
    if (!m_ListCachedEvents.empty()) {
        base::LogInfo("Push Firebase Cached Events: {}", m_ListCachedEvents.size());
        // The list is emptied before the replay because PushEvent may queue an event again if the
        // service is still not ready. Looping over the member itself would then grow it during the
        // loop and invalidate the iterators.
        for (const AnalyticEventData& event : std::exchange(m_ListCachedEvents, {})) {
            PushEvent(event.eventName, event.value, event.param);
        }
    }
    if (!m_CacheSetProperty.empty()) {
        base::LogInfo("Set Firebase Cached Property: {}", m_CacheSetProperty.size());
        // Taken out first for the same reason: SetUserProperty can write back into this map.
        for (const auto& [name, value] : std::exchange(m_CacheSetProperty, {})) SetUserProperty(name, value);
    }
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsDisable) return;
    if (!m_FirebaseSDK.IsReady()) {
        // The map holds one value per name, so a property set twice while waiting is sent once,
        // with its last value.
        m_CacheSetProperty[name] = value;
        return;
    }
    base::Json line = base::Json::Object();
    line.Set("userProperty", name);
    line.Set("value", value);
    engine::PerWorld<LocalOutbox>().analytics.Append(line.Dump());
}

void FirebaseAnalyticModule::RequestPseudoId(std::function<void(const std::string&)> onDone) const {
    // When the SDK is not ready the callback is dropped, not delayed, so the caller has to ask
    // again.
    if (!m_FirebaseSDK.IsReady()) return;
    // The service's id for this installation; the stand-in derives it from the device's, which it must not repeat:
    // the device's id logs in to the leaderboard, and this one is logged and sent.
    const std::string id = platform::Md5Hex("analytics." + platform::TheDevice().info.id);
    platform::TheDevice().mainThread.Post([onDone = std::move(onDone), id] {
        if (onDone) onDone(id);
    });
}

void FirebaseAnalyticModule::RequestSessionId(std::function<void(int64_t)> onDone) const {
    if (!m_FirebaseSDK.IsReady()) return;
    // The session id is the UTC time in seconds, read at the call and not when the callback runs.
    const int64_t session = engine::Time::UtcNow().ToUnixSeconds();
    platform::TheDevice().mainThread.Post([onDone = std::move(onDone), session] {
        if (onDone) onDone(session);
    });
}

}  // namespace Kavri
