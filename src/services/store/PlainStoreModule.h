#pragma once

#include "core/persistence/IDataService.h"
#include "platform/Device.h"
#include "services/store/DamagedEntry.h"

namespace Kavri {

/// Keeps values in the device store as they are.
class PlainStoreModule : public IDataService {
public:
    void SetInt(std::string_view key, int value) override { Store().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Store().SetFloat(key, value); }
    void SetString(std::string_view key, std::string value) override { Store().SetString(key, std::move(value)); }

    int GetInt(std::string_view key, int fallback) override { return Store().GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) override { return Store().GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return Store().GetString(key, fallback);
    }
    bool HasKey(std::string_view key) override { return Store().HasKey(key); }

    void Save() override { Store().Flush(); }

private:
    static platform::KeyValueStore& Store() { return platform::TheDevice().store; }
    void OnDamaged(std::string_view key, std::string_view reason) override { SetDamagedEntryAside(key, key, reason); }
};

}  // namespace Kavri
