#pragma once

#include <map>
#include <memory>

#include "base/Json.h"
#include "leaderboards/online/ILeaderboardBackend.h"

namespace Kavri::Online {

/// The leaderboard service on the device: accounts and entries in a file of the data folder, answers on a later frame.
/// A test gives it other players' entries, makes it fail or slows it down.
class LocalLeaderboardBackend : public ILeaderboardBackend {
public:
    /// What a call would answer, by its operation ("login", "name", "submit", "page") and, for a page, its starting
    /// position: an error, or none to answer as usual.
    using FailWith = std::function<std::optional<BackendError>(std::string_view operation, int startingPosition)>;

    static constexpr std::string_view kFile = "leaderboard.json";

    LocalLeaderboardBackend();

    void SetTitleId(const std::string& titleId) override { m_TitleId = titleId; }
    void LoginWithCustomId(const std::string& customId, std::function<void(const AuthContext&)> done,
                           Failed failed) override;
    void UpdateDisplayName(const AuthContext& auth, const std::string& name,
                           std::function<void(const std::string&)> done, Failed failed) override;
    void UpdateLeaderboardEntry(const AuthContext& auth, const std::string& statistic, const std::string& entityId,
                                const std::vector<std::string>& scores, const std::string& metadata,
                                std::function<void()> done, Failed failed) override;
    void GetLeaderboardPage(const AuthContext& auth, const std::string& statistic, int pageSize, int startingPosition,
                            std::function<void(const std::optional<std::vector<BackendEntry>>&)> done,
                            Failed failed) override;

    /// Another player's entry, with no display name when `displayName` is none.
    void AddEntry(const std::string& statistic, const std::string& entityId, std::optional<std::string> displayName,
                  int score, const std::string& metadata);
    void SetFailWith(FailWith failWith) { m_FailWith = std::move(failWith); }
    /// Seconds of real time before each answer, past the next frame.
    void SetDelay(double seconds) { m_Delay = seconds; }
    /// The calls made, by operation.
    int Calls(std::string_view operation) const;

private:
    struct Entry {
        std::string score;
        std::string metadata;
    };

    /// Runs `answer` on a later frame, unless this backend is gone by then.
    void Answer(std::function<void()> answer);
    std::optional<BackendError> Failure(std::string_view operation, int startingPosition = 0);
    bool IsKnown(const AuthContext& auth) const;
    void Read();
    void Write() const;

    std::string m_TitleId;
    /// By custom id.
    std::map<std::string, std::string> m_Accounts;
    /// By entity id.
    std::map<std::string, std::string> m_Names;
    /// By statistic, then entity id.
    std::map<std::string, std::map<std::string, Entry>> m_Boards;
    FailWith m_FailWith;
    double m_Delay = 0;
    std::map<std::string, int, std::less<>> m_Calls;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Kavri::Online
