/*
 * Builds the boolean and record reads of a store on its integer and string ones, and turns
 * unreadable JSON into a call to OnDamaged instead of an exception.
 */
#include "core/persistence/IDataService.h"

#include "base/Log.h"

namespace Kavri {

void IDataService::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool IDataService::GetBool(std::string_view key, bool fallback) {
    // Marks an absent key, so a stored -1 also gives the fallback; any other nonzero value reads
    // as true.
    constexpr int kUnset = -1;
    const int value = GetInt(key, kUnset);
    return value == kUnset ? fallback : value != 0;
}

void IDataService::OnDamaged(std::string_view key, std::string_view reason) {
    base::LogError("The value of \"{}\" cannot be read: {}", key, reason);
}

void IDataService::ReadJson(std::string_view key, const std::function<void(const base::Json&)>& read) {
    std::optional<base::Json> ahead = TakeReadAhead(key);
    const std::string text = ahead ? std::string() : GetString(key, "");
    // Empty text counts as absent, not as damage: read is not called.
    if (!ahead && text.empty()) return;
    try {
        if (ahead) {
            read(*ahead);
        } else {
            read(base::Json::Parse(text));
        }
    } catch (const base::JsonError& error) {
        // Catches errors from parsing and those thrown by read itself, such as FindObject's for
        // null.
        OnDamaged(key, error.what());
    }
}

}  // namespace Kavri
