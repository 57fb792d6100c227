/*
 * Pays the weekly league's cached rewards into the player's wallet and reports them to analytics,
 * and compares the player's level with the unlock level from the config file. The payout empties
 * the cache in the record, then takes the rewards one by one: a payable type goes into the wallet
 * first and is reported after that, along with the history of weekly ranks. The record part has to
 * be registered before the player's record can store any of this.
 */
#include "leaderboards/WeeklyLeagueRecord.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/util/Utils.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "leaderboards/LeaderboardTracking.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {
namespace {

int LeaderboardUnlockLevel() {
    return Authored<LeaderboardConfigV2>(LeaderboardConfigV2::kFile).levelUnlock;
}

bool IsWeeklyRewardType(ResourceType type) {
    using enum ResourceType;
    return type == Gold || type == Undo || type == Shuffle || type == AddTube || type == Key || type == UnlimitedLive;
}

// Gold raises two events, the currency gain and the leaderboard reward, while unlimited lives
// raise none. The rank sent is the newest in `ranks` and the week count is its size: ranks {4, 0}
// report rank 0 and 2 weeks.
void ReportWeeklyReward(const LeaderboardResourceReward& reward, const std::vector<int>& ranks) {
    if (reward.type == ResourceType::UnlimitedLive) return;
    const auto services = Controllers::Get<ServicesController>();
    if (!services) return;
    if (reward.type == ResourceType::Gold) {
        services->PushEvent(TrackingEvent::GoldIn("leader_board", reward.count, "Free"));
    }
    // Rewards cached before any week was recorded still report, as place 0.
    const int rank = ranks.empty() ? 0 : ranks.back();
    const std::string type =
        reward.type == ResourceType::Gold ? "gold" : Utils::ToSnakeCase(base::EnumName(reward.type));
    services->PushEvent(TrackingEvent::LeaderboardReward(rank, static_cast<int>(ranks.size()), type));
}

int Level() {
    return Pool::Get<PlayerSecret>().level;
}

}  // namespace

void RegisterWeeklyLeagueRecord() {
    RecordParts::Register<WeeklyLeagueRecord>("cachedLevelsCurrentDailyChallengeLoop");
}

void WeeklyLeagueRecord::ClaimCachedWeeklyRewards() {
    // Taken out first: paying raises events, and no listener may find the rewards still due.
    const auto rewards = std::exchange(cachedWeeklyRewards, std::nullopt);
    if (!rewards) return;
    HybridData& wallet = Pool::Get<PlayerSecret>().hybridData;
    for (const LeaderboardResourceReward& reward : *rewards) {
        // A reward of any other type is dropped for good, since the cache has already been
        // emptied.
        if (!IsWeeklyRewardType(reward.type)) continue;
        wallet.AddResource(reward.type, ToWalletAmount(reward.type, reward.count), true);
        ReportWeeklyReward(reward, rankRecords);
    }
}

bool WeeklyLeagueRecord::IsUnlockedLeaderboard() const {
    return Level() >= LeaderboardUnlockLevel();
}

// Holds at one level only: with an unlock level of 10, level 10 gives true and level 11 false,
// while IsUnlockedLeaderboard is true for both.
bool WeeklyLeagueRecord::IsJustUnlockedLeaderboard() const {
    return Level() == LeaderboardUnlockLevel();
}

}  // namespace Kavri
