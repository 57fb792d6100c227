/*
 * Fills in the parameters of the leaderboard events. Each GetParams starts from Level's own
 * parameters and sets its keys on top, so an event carries the level's data too. The reward event
 * sends no "cup".
 */
#include "leaderboards/LeaderboardTracking.h"

namespace Kavri::TrackingEvent {

base::Json Leaderboard::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("cup", m_Cup);
    params.Set("rank", m_Rank);
    params.Set("join_times", m_JoinTimes);
    return params;
}

base::Json LeaderboardReward::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("rank", m_Rank);
    params.Set("join_times", m_JoinTimes);
    params.Set("reward_type", m_RewardType);
    return params;
}

base::Json LeaderboardOpen::GetParams() const {
    base::Json params = Level::GetParams();
    params.Set("cup", m_Cup);
    params.Set("rank", m_Rank);
    return params;
}

}  // namespace Kavri::TrackingEvent
