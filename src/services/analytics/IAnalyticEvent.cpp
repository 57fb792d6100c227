/*
 * Remembers which once-only events each service has had, so that a sink can drop repeats. The
 * record is a single object in Pool that the sinks share, so it must be placed there before the
 * first check. A sink asks CheckPushedUniqueEvent, which looks the event up in the table, searches
 * the record and adds the missing mark.
 */
#include "services/analytics/IAnalyticEvent.h"

#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/analytics/AnalyticSaveData.h"

namespace Kavri {

AnalyticSaveData& IAnalyticEvent::AnalyticData() {
    return Pool::Get<AnalyticSaveData>();
}

bool IAnalyticEvent::CheckPushedUniqueEvent(std::string_view eventName, AnalyticDataParamType type) const {
    if (!eventConfig) return false;
    const AdjustAnalyticEventConfig::Param* row = eventConfig->GetEventParam(eventName);
    // An event without a row in the table may repeat freely, as may every event when there is no
    // table.
    if (!row || !row->param.isUnique) return false;
    if (IsPushedUniqueEvent(eventName, type)) return true;
    // The mark is set before the caller sends: the first call returns false and the next one true.
    AddAnalyticSaveData(eventName, type);
    return false;
}

bool IAnalyticEvent::IsPushedUniqueEvent(std::string_view eventName, AnalyticDataParamType type) {
    for (const AnalyticDataParam& entry : AnalyticData().listParam) {
        if (entry.eventName == eventName && std::ranges::find(entry.listType, type) != entry.listType.end())
            return true;
    }
    return false;
}

void IAnalyticEvent::AddAnalyticSaveData(std::string_view eventName, AnalyticDataParamType type) {
    std::vector<AnalyticDataParam>& list = AnalyticData().listParam;
    auto entry = std::ranges::find(list, eventName, &AnalyticDataParam::eventName);
    // Each event name has one entry listing its services. An event already marked for Firebase
    // gets Adjust added to that entry, not a second entry.
    if (entry == list.end()) entry = list.insert(list.end(), AnalyticDataParam{.eventName = std::string(eventName)});
    if (std::ranges::find(entry->listType, type) == entry->listType.end()) entry->listType.push_back(type);
    // Saved at once, so that the mark is on the device before the event leaves.
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
}

}  // namespace Kavri
