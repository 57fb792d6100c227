// The leaderboards' analytics events.
#pragma once

#include <string>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// A finished week, as the result popup shows it.
class Leaderboard : public Level {
public:
    Leaderboard(int cup, int rank, int joinTimes) : m_Cup(cup), m_Rank(rank), m_JoinTimes(joinTimes) {}
    std::string Name() const override { return "leader_board"; }
    base::Json GetParams() const override;

private:
    int m_Cup;
    int m_Rank;
    int m_JoinTimes;
};

/// A week's reward paid.
class LeaderboardReward : public Level {
public:
    LeaderboardReward(int rank, int joinTimes, std::string rewardType)
        : m_Rank(rank), m_JoinTimes(joinTimes), m_RewardType(std::move(rewardType)) {}
    std::string Name() const override { return "leader_board_reward"; }
    base::Json GetParams() const override;

private:
    int m_Rank;
    int m_JoinTimes;
    std::string m_RewardType;
};

/// The leaderboard popup opened.
class LeaderboardOpen : public Level {
public:
    LeaderboardOpen(int cup, int rank) : m_Cup(cup), m_Rank(rank) {}
    std::string Name() const override { return "ldb_open"; }
    base::Json GetParams() const override;

private:
    int m_Cup;
    int m_Rank;
};

}  // namespace Kavri::TrackingEvent
