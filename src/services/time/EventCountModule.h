#pragma once

#include "core/persistence/IDataService.h"

namespace Kavri {

/// Counts how often each analytics event has been pushed since the game was installed.
class EventCountModule {
public:
    static constexpr std::string_view COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(IDataService& data) : m_Data(data) {}

    int GetCount(std::string_view name) const { return m_Data.GetInt(KeyOf(name), 0); }
    /// Returns the new count.
    int IncreaseCount(std::string_view name) {
        const int count = GetCount(name) + 1;
        m_Data.SetInt(KeyOf(name), count);
        return count;
    }
    void ResetCount(std::string_view name) { m_Data.SetInt(KeyOf(name), 0); }

private:
    static std::string KeyOf(std::string_view name) { return std::string(COUNT_PREFIX).append(name); }

    IDataService& m_Data;
};

}  // namespace Kavri
