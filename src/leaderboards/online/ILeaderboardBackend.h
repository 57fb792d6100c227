// The outside service that keeps every player's all-time trophies, as the game asks it: every call answers once, on a
// later frame, with a result or an error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kavri::Online {

struct BackendError {
    int httpCode = 0;
    /// Whole seconds, when the service says when to ask again.
    std::optional<int> retryAfterSeconds;
    std::string report;
};

/// Who is logged in; every later call carries it.
struct AuthContext {
    std::string entityId;
    std::string entityType;
    std::string sessionTicket;
};

struct BackendEntry {
    std::string entityId;
    std::optional<std::string> displayName;
    /// From 1.
    int rank = 0;
    std::vector<std::string> scores;
    std::string metadata;
};

class ILeaderboardBackend {
public:
    using Failed = std::function<void(const BackendError&)>;

    virtual ~ILeaderboardBackend() = default;

    virtual void SetTitleId(const std::string& titleId) = 0;
    /// Makes the account when there is none.
    virtual void LoginWithCustomId(const std::string& customId, std::function<void(const AuthContext&)> done,
                                   Failed failed) = 0;
    /// Answers with the name as stored.
    virtual void UpdateDisplayName(const AuthContext& auth, const std::string& name,
                                   std::function<void(const std::string&)> done, Failed failed) = 0;
    virtual void UpdateLeaderboardEntry(const AuthContext& auth, const std::string& statistic,
                                        const std::string& entityId, const std::vector<std::string>& scores,
                                        const std::string& metadata, std::function<void()> done, Failed failed) = 0;
    /// A page of `pageSize` entries from the 1-based starting position; none when the page is missing.
    virtual void GetLeaderboardPage(const AuthContext& auth, const std::string& statistic, int pageSize,
                                    int startingPosition,
                                    std::function<void(const std::optional<std::vector<BackendEntry>>&)> done,
                                    Failed failed) = 0;
};

}  // namespace Kavri::Online
