// The table of analytics events: which reach the attribution service and under which token, which carry revenue,
// which the analytics service must not see, and which go once per install. It also yields the numbered events that
// the game raises at chosen levels and counts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/RevMilestone.h"
#include "services/hub/ServiceEnums.h"

namespace Kavri {

struct PlatformConfigUrl {
    std::string defaultEventUrl;
    std::string appVersion;
    std::string marketingEventUrl;
    FIELDS(defaultEventUrl, appVersion, marketingEventUrl)
};

struct PlatformParam {
    /// The attribution token, if the event has one.
    std::string adjustEventId;
    bool isPushEventFirebase = true;
    bool isAdjustRev = false;
    bool isUnique = false;
    FIELDS(adjustEventId, isPushEventFirebase, isAdjustRev, isUnique)
};

struct AdjustAnalyticEventConfig {
    using Rows = std::vector<std::vector<std::string>>;

    /// One row: an event as the game pushes it.
    struct Param {
        std::string gameEvent;
        PlatformParam param;
        FIELDS(gameEvent, param)
    };

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;
    FIELDS(configUrl, listData)

    /// Event name to token, for the rows that have both.
    std::map<std::string, std::string, std::less<>> GetDictEvent() const;
    const Param* GetEventParam(std::string_view eventName) const;

    std::vector<int> GetListPlayLevel() const;
    std::vector<int> GetListPlayLevelFirstTime() const;
    std::vector<int> GetListInter() const;
    std::vector<int> GetListLevelComplete() const;
    std::map<RevAdType, std::vector<int>> GetListMilestone() const;
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;
    /// The numbers between `prefix` and `end` (or the end of the name) in the names of the rows.
    std::vector<int> GetListValueEvent(std::string_view prefix, std::string_view end, std::string_view ignore) const;

    /// Refills the table from the two sheets, as the relay hands them over: the default one first.
    void ApplyRows(const Rows& rows, bool isDefaultSheet);
    /// The authoring command: empties the table and fills it from the default sheet, then the marketing one. `onDone`
    /// runs when both have been read.
    void LoadData(std::function<void()> onDone = {});
    /// Fetches one sheet through the relay; the rows are empty if it could not be read.
    static void DownloadCsvFromAuthUrl(const std::string& sheetUrl, std::function<void(const Rows&)> onDone);
};

}  // namespace Kavri
