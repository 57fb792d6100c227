/*
 * Answers configuration lookups from several sources in order and refreshes them from the remote
 * service. Load fetches, TakeFetched puts the values in memory and in the local store, and the
 * getters go through Candidates to find the first usable text. Values are kept as text under a
 * prefixed key, whatever their type, and parsed on reading.
 */
#include "services/remote/FirebaseRemoteConfigModule.h"

#include "base/Log.h"
#include "core/framework/Controllers.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/remote/ABTestFirebaseController.h"
#include "services/remote/LocalRemoteService.h"
#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

std::string Prefixed(std::string_view key) {
    return std::string(FirebaseRemoteConfigModule::CACHE_PREFIX) + std::string(key);
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string word(Trimmed(text));
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

}  // namespace

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(IJsonService& json, ISetUpSdkService& firebase,
                                                       IDataService& localData, bool isTest,
                                                       const std::vector<RemoteConfigData>& records)
    : m_JsonService(json), m_FirebaseSetUp(firebase), m_LocalData(localData), m_IsTest(isTest) {
    // When two records share a key name, the later one wins.
    for (const RemoteConfigData& record : records) m_DictData[record.keyName] = record;
}

void FirebaseRemoteConfigModule::SetInt(std::string_view key, int value) {
    m_LocalData.SetString(Prefixed(key), std::to_string(value));
}

void FirebaseRemoteConfigModule::SetFloat(std::string_view key, float value) {
    m_LocalData.SetString(Prefixed(key), base::Json(value).Dump());
}

void FirebaseRemoteConfigModule::SetString(std::string_view key, std::string value) {
    m_LocalData.SetString(Prefixed(key), std::move(value));
}

// Lists the texts for a key by priority. Normally the fetched value comes first and the local copy
// second; in test mode a known record's test value takes the first place and the fetched one is
// not consulted. A source without a value leaves an empty string.
std::array<std::string, 3> FirebaseRemoteConfigModule::Candidates(std::string_view key) {
    std::array<std::string, 3> candidates;
    const auto record = m_DictData.find(key);
    const bool isRecord = record != m_DictData.end();
    if (isRecord && m_IsTest) {
        candidates[0] = record->second.testValue;
    } else {
        // A record may go by another name remotely, depending on the platform; an unknown key is
        // looked up as it is.
        const std::string remoteName =
            isRecord ? record->second.RemoteKey(platform::TheDevice().info.IsAndroid()) : std::string(key);
        if (const auto fetched = m_DictValue.find(remoteName); fetched != m_DictValue.end()) {
            candidates[0] = fetched->second;
        }
    }
    candidates[1] = m_LocalData.GetString(Prefixed(key), "");
    if (isRecord && m_IsTest) candidates[2] = record->second.testValue;
    return candidates;
}

template <class T, class Parse>
T FirebaseRemoteConfigModule::FirstParsed(std::string_view key, T fallback, Parse parse) {
    // A text that does not parse is passed over, not treated as an answer: with "abc" fetched and
    // "7" stored locally, GetInt gives 7.
    for (const std::string& candidate : Candidates(key)) {
        if (const std::optional<T> value = parse(candidate)) return *value;
    }
    return fallback;
}

int FirebaseRemoteConfigModule::GetInt(std::string_view key, int fallback) {
    return FirstParsed<int>(key, fallback, [](std::string_view text) { return ParseNumber<int>(text); });
}

bool FirebaseRemoteConfigModule::GetBool(std::string_view key, bool fallback) {
    return FirstParsed<bool>(key, fallback, ParseBool);
}

float FirebaseRemoteConfigModule::GetFloat(std::string_view key, float fallback) {
    return FirstParsed<float>(key, fallback, [](std::string_view text) { return ParseNumber<float>(text); });
}

std::string FirebaseRemoteConfigModule::GetString(std::string_view key, std::string_view fallback) {
    for (std::string& candidate : Candidates(key)) {
        // Empty means absent here, so a remote value can't blank out a text; the next source or
        // the fallback is used.
        if (!candidate.empty()) return std::move(candidate);
    }
    return std::string(fallback);
}

bool FirebaseRemoteConfigModule::HasKey(std::string_view key) {
    // A record alone is enough, even if no value for it has been fetched or stored.
    return m_LocalData.HasKey(Prefixed(key)) || m_DictData.contains(key) || m_DictValue.contains(key);
}

void FirebaseRemoteConfigModule::Save() {
    m_LocalData.Save();
}

void FirebaseRemoteConfigModule::Load(std::function<void()> onLoaded) {
    if (!m_FirebaseSetUp.IsReady()) {
        // Without the SDK there is no fetch, but the caller is still told to go on, and the
        // getters work from the local copy.
        if (onLoaded) onLoaded();
        return;
    }
    LocalRemoteService& service = engine::PerWorld<LocalRemoteService>();
    LocalRemoteService::Values defaults;
    if (const auto controller = Controllers::Get<ABTestFirebaseController>()) {
        // The defaults are JSON values, while the service takes text, so each one is printed
        // first.
        for (const auto& [key, value] : controller->Defaults.AsObject()) defaults[key] = m_JsonService.Print(value);
    }
    service.SetDefaults(std::move(defaults));
    service.Fetch([this, onLoaded = std::move(onLoaded)](LocalRemoteService::FetchStatus status) {
        using enum LocalRemoteService::FetchStatus;
        switch (status) {
            case Pending: base::LogWarning("Latest Fetch call still pending."); break;
            case Throttled: base::LogWarning("Fetch throttled until {}", engine::Time::Now().ToString()); break;
            case Failed: base::LogWarning("Fetch failed for unknown reason"); break;
            // Runs before the callback, so whoever waits for loading already sees the new values.
            case Success: TakeFetched(); break;
        }
        // Reached for each status, so a failed or throttled fetch does not hold up the caller.
        if (onLoaded) onLoaded();
    });
}

void FirebaseRemoteConfigModule::TakeFetched() {
    base::LogWarning("Remote data loaded and ready (last fetch time {}).", engine::Time::Now().ToString());
    for (const auto& [key, value] : engine::PerWorld<LocalRemoteService>().Activated()) {
        // Merges into what is there: a key absent from this fetch keeps its earlier value.
        m_DictValue[key] = value;
        m_LocalData.SetString(Prefixed(key), value);
    }
    // One save after the loop covers all the copied values, which then serve the next start before
    // any fetch.
    m_LocalData.Save();
}

}  // namespace Kavri
