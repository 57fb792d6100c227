#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Json.h"

namespace Kavri {

/// Stands in for the remote-configuration service. Its values are the shipped config/RemoteValues.json, overlaid by
/// remote.json in the data folder and then by the file given at start; a file that does not parse fails the fetch.
/// It needs no network and answers on the next frame.
class LocalRemoteService {
public:
    enum class FetchStatus { Success, Pending, Throttled, Failed };
    using Values = std::map<std::string, std::string, std::less<>>;

    void SetDefaults(Values defaults) { m_Defaults = std::move(defaults); }
    void Fetch(std::function<void(FetchStatus)> onDone);
    /// The values as the last fetch left them, the defaults among them.
    const Values& Activated() const { return m_Values; }

    /// Makes the next fetches end so, whatever the files say.
    std::optional<FetchStatus> simulatedStatus;
    int fetchCount = 0;

private:
    FetchStatus Read(Values& values) const;

    Values m_Defaults;
    Values m_Values;
};

}  // namespace Kavri
