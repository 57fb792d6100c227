#pragma once

#include <string>

#include "base/Record.h"

namespace Kavri {

/// One remote value: the name the game asks for, and the key it has on the remote service.
struct RemoteConfigData {
    std::string keyName;
    /// Empty means the same as keyName.
    std::string remoteKeyAndroid;
    /// Used on every platform but Android. Empty means the same as keyName.
    std::string remoteKeyIOS;
    /// The answer in test mode.
    std::string testValue;
    FIELDS(keyName, remoteKeyAndroid, remoteKeyIOS, testValue)

    const std::string& RemoteKey(bool isAndroid) const {
        const std::string& key = isAndroid ? remoteKeyAndroid : remoteKeyIOS;
        return key.empty() ? keyName : key;
    }

    /// The shipped records name each value once, under one spelling.
    void Validate() const {
        base::Require(!keyName.empty(), "keyName", "must not be empty");
        base::Require(remoteKeyAndroid.empty() || remoteKeyAndroid == keyName, "remoteKeyAndroid",
                      "must be empty or the same as keyName");
        base::Require(remoteKeyIOS.empty() || remoteKeyIOS == keyName, "remoteKeyIOS",
                      "must be empty or the same as keyName");
    }
};

}  // namespace Kavri
