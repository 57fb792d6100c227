#pragma once

#include <map>
#include <memory>

#include "core/persistence/IDataService.h"
#include "services/hub/ISetUpSdkService.h"
#include "services/remote/RemoteConfigData.h"
#include "services/store/IJsonService.h"

namespace Kavri {

/// The remote values. A value is read from this run's fetch, then from the copy of an earlier fetch that the plain
/// store keeps under "Remote" and the key, then from the record's test value, and else the caller's fallback.
class FirebaseRemoteConfigModule : public IDataService {
public:
    static constexpr std::string_view CACHE_PREFIX = "Remote";

    FirebaseRemoteConfigModule(IJsonService& json, ISetUpSdkService& firebase, IDataService& localData, bool isTest,
                               const std::vector<RemoteConfigData>& records);

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string value) override;

    int GetInt(std::string_view key, int fallback) override;
    bool GetBool(std::string_view key, bool fallback) override;
    float GetFloat(std::string_view key, float fallback) override;
    std::string GetString(std::string_view key, std::string_view fallback) override;
    bool HasKey(std::string_view key) override;

    void Save() override;
    /// One fetch. The callback runs when it has ended, however it ended.
    void Load(std::function<void()> onLoaded) override;

private:
    /// Fetched, cached and test value, in that order of trust.
    std::array<std::string, 3> Candidates(std::string_view key);
    template <class T, class Parse>
    T FirstParsed(std::string_view key, T fallback, Parse parse);
    void TakeFetched();

    IJsonService& m_JsonService;
    ISetUpSdkService& m_FirebaseSetUp;
    IDataService& m_LocalData;
    bool m_IsTest;
    std::map<std::string, RemoteConfigData, std::less<>> m_DictData;
    std::map<std::string, std::string, std::less<>> m_DictValue;
};

}  // namespace Kavri
