#pragma once

#include <string>

#include "platform/Http.h"

namespace _KavriModules {

/// Helpers of the authoring tools.
struct EditorAssetHelper {
    /// Saves an edited configuration asset in the authoring tool; the game has nothing to save.
    template <class Asset>
    static void SetDirtyAndSave(const Asset&) {}
    /// The unsent request through which the spreadsheet relay hands a published sheet over as JSON rows.
    static platform::HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl);
};

}  // namespace _KavriModules
