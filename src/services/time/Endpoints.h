#pragma once

#include "core/state/ConfigFile.h"

namespace Kavri {

/// The addresses of the makers' services. A request to an empty one fails softly and sends nothing.
struct Endpoints {
    std::string serverTime;
    std::string location;
    /// The game network, up to and without its "/api".
    std::string gameNetwork;
    /// The event collection, ending in "/api/events".
    std::string eventCollection;
    /// The spreadsheet relay, which answers a sheet as JSON rows.
    std::string sheetRelay;
    /// The published sheet of testers' advertising ids, as CSV.
    std::string testerSheet;
    /// The host of the published spreadsheets, whose export addresses the authoring tools build.
    std::string sheetService;
    /// ".../sendAnalyticEvent.php", which hears of the tracking-consent answer.
    std::string trackingConsent;
    FIELDS(serverTime, location, gameNetwork, eventCollection, sheetRelay, testerSheet, sheetService, trackingConsent)

    static Endpoints& Get() { return Authored<Endpoints>("Endpoints"); }
};

}  // namespace Kavri
