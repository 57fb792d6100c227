#pragma once

#include "core/persistence/IDataService.h"
#include "services/time/ITimeServer.h"

namespace Kavri {

/// Counts the days on which the game was used.
class RetentionModule {
public:
    RetentionModule(IDataService& data, const ITimeServer& time) : m_Data(data), m_Time(time) {}

    void UpdateTimeNow();

    /// "Dx": how many dates have seen an update. Both counts read 1 until this run's first update.
    int GetCountDate() const { return m_CountDate; }
    /// "Dy": whole 24-hour periods since the very first update, plus 1.
    int GetCountDay() const { return m_CountDay; }

private:
    std::optional<base::DateTime> StoredTime(std::string_view key) const;
    void StoreTime(std::string_view key, base::DateTime time) const;

    IDataService& m_Data;
    const ITimeServer& m_Time;
    int m_CountDate = 1;
    int m_CountDay = 1;
};

}  // namespace Kavri
