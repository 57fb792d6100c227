/*
 * Keeps two retention counts in the data service, next to the first and the latest update time. An
 * update reads the stored times, replaces them, then derives both counts and writes them back.
 */
#include "services/time/RetentionModule.h"

#include "services/store/ParseNumber.h"

namespace Kavri {
namespace {

constexpr std::string_view kFirstTime = "Retention.FirstTime";
constexpr std::string_view kLastTime = "Retention.LastTime";
constexpr std::string_view kCountDate = "Retention.CountDate";
constexpr std::string_view kCountDay = "Retention.CountDay";

}  // namespace

void RetentionModule::UpdateTimeNow() {
    const base::DateTime now = m_Time.GetTimeNowToLocal();
    // Both times are read before either is overwritten. Without a readable first time the last one
    // is ignored, so no date is added.
    const auto first = StoredTime(kFirstTime);
    const auto last = first ? StoredTime(kLastTime) : std::nullopt;
    if (!first) StoreTime(kFirstTime, now);
    StoreTime(kLastTime, now);

    m_CountDate = m_Data.GetInt(kCountDate, 1);
    // A gap of five dates still adds one. First used at 23:00 and again at 01:00, the date count
    // is 2 but the day count stays 1.
    if (last && last->Date() != now.Date()) ++m_CountDate;

    // A clock set back to before the first day leaves the count as it was.
    const int days = (now - first.value_or(now)).Days();
    m_CountDay = days >= 0 ? days + 1 : m_Data.GetInt(kCountDay, 1);

    m_Data.SetInt(kCountDate, m_CountDate);
    m_Data.SetInt(kCountDay, m_CountDay);
}

std::optional<base::DateTime> RetentionModule::StoredTime(std::string_view key) const {
    const auto ticks = ParseNumber<int64_t>(m_Data.GetString(key, ""));
    if (!ticks || *ticks < 0) return std::nullopt;
    return base::DateTime{*ticks};
}

void RetentionModule::StoreTime(std::string_view key, base::DateTime time) const {
    m_Data.SetString(key, std::to_string(time.ticks));
}

}  // namespace Kavri
