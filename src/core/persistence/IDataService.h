#pragma once

#include <functional>

#include "base/Record.h"

namespace Kavri {

/// Values by key: the plain store, the encrypting store or the remote values. No read ever fails; what is absent or
/// unusable gives the fallback.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    /// As the integer 1 or 0.
    virtual void SetBool(std::string_view key, bool value);
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;

    virtual int GetInt(std::string_view key, int fallback) = 0;
    virtual bool GetBool(std::string_view key, bool fallback);
    virtual float GetFloat(std::string_view key, float fallback) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    /// Writes what was set to the device.
    virtual void Save() = 0;
    /// For a store whose values come from elsewhere. One that has nothing to fetch never calls back.
    virtual void Load(std::function<void()> /*onLoaded*/) {}

    template <class T>
    void SetObject(std::string_view key, const T& record) {
        SetString(key, base::ToJson(record).Dump());
    }
    /// The whole record or none, never a part of it.
    template <class T>
    std::optional<T> FindObject(std::string_view key) {
        std::optional<T> record;
        ReadJson(key, [&record](const base::Json& json) {
            // The game never writes null for a record, so a stored null is damage like any other.
            if (json.IsNull()) throw base::JsonError("expected a record, found null");
            record = base::FromJson<T>(json);
        });
        return record;
    }
    template <class T>
    T GetObject(std::string_view key, T fallback = {}) {
        return FindObject<T>(key).value_or(std::move(fallback));
    }

protected:
    /// The text under the key is not the record that it should be. By default that is only logged.
    virtual void OnDamaged(std::string_view key, std::string_view reason);
    /// The key's value already parsed, where the store read it ahead.
    virtual std::optional<base::Json> TakeReadAhead(std::string_view /*key*/) { return std::nullopt; }

private:
    void ReadJson(std::string_view key, const std::function<void(const base::Json&)>& read);
};

}  // namespace Kavri
