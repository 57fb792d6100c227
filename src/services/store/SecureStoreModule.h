/*
 * Adapts the IDataService interface to the free functions of SecureStore. Calls pass straight
 * through and the module holds no state, so several instances would work on the same entries.
 */
#pragma once

#include "core/persistence/IDataService.h"
#include "services/store/DamagedEntry.h"
#include "services/store/SecureStore.h"

namespace Kavri {

/// Keeps values in SecureStore.
class SecureStoreModule : public IDataService {
public:
    void SetInt(std::string_view key, int value) override { SecureStore::SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { SecureStore::SetFloat(key, value); }
    void SetString(std::string_view key, std::string value) override { SecureStore::SetString(key, value); }

    int GetInt(std::string_view key, int fallback) override { return SecureStore::GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback) override { return SecureStore::GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return SecureStore::GetString(key, fallback);
    }
    bool HasKey(std::string_view key) override { return SecureStore::HasKey(key); }

    void Save() override { SecureStore::Save(); }

private:
    // Private, like the hook below: both are reached through the IDataService interface and not
    // from this class.
    std::optional<base::Json> TakeReadAhead(std::string_view key) override { return SecureStore::TakeReadAhead(key); }
    // Hands over both names, since the readable key and the hashed name the entry is stored under
    // differ.
    void OnDamaged(std::string_view key, std::string_view reason) override {
        SetDamagedEntryAside(key, SecureStore::EntryName(key), reason);
    }
};

}  // namespace Kavri
