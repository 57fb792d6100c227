// Reading remote values as records, and the rule by which the player's record keeps them: a remote value always
// replaces the kept record; a default (the entry's test value) is kept only when there is none yet.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Record.h"
#include "core/framework/IDataExt.h"
#include "core/persistence/IDataService.h"
#include "core/state/IgnoreIce.h"
#include "core/state/LevelConfig.h"
#include "services/hub/ServicesController.h"
#include "services/remote/RemoteConfigData.h"

namespace Kavri {

/// The desktop reads the keys of every platform but Android.
inline constexpr bool kIsAndroid = false;
inline constexpr const char* kPlatformName = "desktop";

/// The record in the text, or none with a log line when it does not parse: the kept value then stays.
template <class T>
std::optional<T> ParseRemote(std::string_view key, std::string_view text) {
    try {
        const base::Json json = base::Json::Parse(text);
        if constexpr (std::is_same_v<T, base::Json>) {
            return json;
        } else {
            return base::FromJson<T>(json);
        }
    } catch (const std::exception& error) {
        base::LogWarning("Remote Config: {0} - {1}", key, error.what());
        return std::nullopt;
    }
}

/// What a storing callback is handed: the record, or none, and whether it is the entry's default.
template <class T>
struct Store {
    using Record = T;
    std::function<void(const std::optional<T>&, bool isDefault)> apply;
    void operator()(const std::optional<T>& record, bool isDefault) const { apply(record, isDefault); }
};

/// Reads the entry's value as T. A value that does not parse calls nothing back.
template <class T, class Callback>
void ReadRemoteRecord(const RemoteConfigData& entry, const Callback& callback, IDataService* remote = nullptr) {
    if (!remote) remote = IDataExt::Services()->DataRemote();
    const std::string& key = entry.RemoteKey(kIsAndroid);
    if (key.empty()) {
        base::LogWarning("{0}'s remote key for platform {1} not exist", entry.keyName, kPlatformName);
        return callback(std::nullopt, false);
    }
    const std::string value = remote ? remote->GetString(key, "") : std::string();
    if (!value.empty()) {
        base::LogWarning("{0} get data from remote successfully: {1}", key, value);
        if (auto record = ParseRemote<T>(key, value)) callback(record, false);
        return;
    }
    if (entry.testValue.empty()) {
        base::LogWarning("{0} get nothing from remote. no default value", key);
        return callback(std::nullopt, false);
    }
    base::LogWarning("{0} get nothing from remote. use default value: {1}", key, entry.testValue);
    if (auto record = ParseRemote<T>(key, entry.testValue)) callback(record, true);
}

/// The storing rule for an optional record: none changes nothing.
template <class T>
Store<T> StoreIn(std::optional<T>& kept, std::string_view field) {
    return {[&kept, field = std::string(field)](const std::optional<T>& record, bool isDefault) {
        if (!record) return;
        if (isDefault && kept) {
            return base::LogWarning("PlayerData.{0} is already set. default value will be ignored", field);
        }
        kept = record;
    }};
}

/// The same, but none clears the kept record.
template <class T>
Store<T> StoreOrClear(std::optional<T>& kept, std::string_view field) {
    return {[&kept, field = std::string(field)](const std::optional<T>& record, bool isDefault) {
        if (isDefault && kept) {
            return base::LogWarning("PlayerData.{0} is already set. default value will be ignored", field);
        }
        kept = record;
    }};
}

Store<LevelListWrapper> StoreLevels(std::optional<std::vector<LevelInfo>>& kept, std::string_view field);
Store<LevelIgnoreAddFrozenLoopLevel> StoreIgnoreList(std::vector<InfoIgnoreAddFrozenLoopLevel>& kept,
                                                     std::string_view field);

/// The gift box's unlock level, in the player's record: a level of 0 is no value.
struct LevelUnlockGiftBox {
    int level_active = 0;
    FIELDS(level_active)
};
Store<LevelUnlockGiftBox> StoreGiftBoxLevel(int& kept);

/// A replacement list read directly: its default is the entry's test value, and remote value and default alike
/// replace the kept list. Text that is empty or does not parse keeps it.
void ReadLevelListDirect(const std::optional<RemoteConfigData>& entry, std::optional<std::vector<LevelInfo>>& kept,
                         std::string_view version, IDataService* remote = nullptr);

}  // namespace Kavri
