#pragma once

#include <string>

#include "core/state/ConfigFile.h"

namespace Kavri {

/// The secrets of the developer tools and of support, from config/DeveloperKeys.json. None of them is ever logged.
struct DeveloperKeys {
    /// Goes into the seed of the testers' daily code.
    int accessCodeOffset = 0;
    /// 32 letters and digits: the key of the records in the support log.
    std::string logCipherKey;
    /// The access token of the spreadsheet relay.
    std::string relayToken;
    FIELDS(accessCodeOffset, logCipherKey, relayToken)

    void Validate() const { base::Require(logCipherKey.size() == 32, "logCipherKey", "must be 32 characters long"); }
    static const DeveloperKeys& Get() { return Authored<DeveloperKeys>("DeveloperKeys"); }
};

}  // namespace Kavri
