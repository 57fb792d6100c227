#pragma once

#include <functional>
#include <string>

#include "engine/motion/Routine.h"
#include "leaderboards/league/LeaderboardDataSaveV2.h"
#include "leaderboards/online/ILeaderboardBackend.h"

namespace Kavri {
class LeaderboardControllerV2;
}

namespace Kavri::Online {

class LeaderboardSession;

/// Sends the player's score to the online board and reads the board back, ten pages at once, into a list that the
/// player's record keeps for a few hours.
class LeaderboardService {
public:
    using Failed = std::function<void(const std::string&)>;
    using Got = std::function<void(const LeagueRows&)>;

    static constexpr int PAGE_SIZE = 100;
    static constexpr int kPages = 10;
    /// Game seconds between two page requests.
    static constexpr double kPageInterval = 0.15;

    explicit LeaderboardService(LeaderboardControllerV2* controller) : m_Controller(controller) {}

    std::string LeaderboardName() const;
    double GetLeaderboardCooldown() const;
    double SubmitScoreCooldown() const;

    void SubmitScore(int score, std::function<void()> onSuccess, Failed onError);
    void GetLeaderboard(Got onSuccess, Failed onError, std::function<void()> onAllDataReady, bool forceRefresh);
    std::optional<LeagueRows> GetCachedList() const;
    bool CanSubmitScore() const;
    bool IsCacheExpired() const;
    void MarkServerLoadTime();
    void InvalidateCache();
    void UpdateSelfInCache(int score, int nationalId, int avatarId);
    bool IsTestDevice() const;
    LeagueRows MapRankings(const std::vector<BackendEntry>& rankings) const;
    void TopUpWithBots(LeagueRows& list, int forceNationalId) const;

    /// The ten pages, requested 0.15 s apart and put together in page order.
    engine::Routine FetchLeaderboardParallel(Got onSuccess, Failed onError, std::function<void()> onAllDataReady);
    void SendPageRequest(
        int startingPosition,
        std::function<void(const std::optional<std::vector<BackendEntry>>&, const BackendError*)> answered);
    /// Page after page, while they are full, for want of a controller to run the parallel fetch.
    void FetchLeaderboardPagesFallback(int startingPosition, std::vector<BackendEntry> accumulated, Got onSuccess,
                                       Failed onError, std::function<void()> onAllDataReady);

    /// "{country}|{avatar}", with "|IsTestData" on a test device.
    static std::string Metadata(int country, int avatar, bool isTest);
    /// The country and avatar of a stored metadata text; 0 for what is missing or not a number.
    static std::pair<int, int> ReadMetadata(const std::string& metadata);

private:
    static LeaderboardSession* Session();

    LeaderboardControllerV2* m_Controller;
    /// Game seconds since the start.
    double m_LastSubmitTime = -999;
};

}  // namespace Kavri::Online
