#include "leaderboards/WeeklyLeagueRecord.h"

#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "leaderboards/LeaderboardConfigV2.h"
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

void ReportWeeklyReward(const LeaderboardResourceReward& reward, const std::vector<int>& ranks) {
    if (reward.type == ResourceType::UnlimitedLive) return;
    [[maybe_unused]] const int rank = ranks.empty() ? 0 : ranks.back();
    const auto services = Controllers::Get<ServicesController>();
    if (services && reward.type == ResourceType::Gold) {
        services->PushEvent(TrackingEvent::GoldIn("leader_board", reward.count, "Free"));
    }
    // TODO(leaderboards): for all, PushEvent(TrackingEvent::LeaderboardReward(rank, ranks.size(),
    // Utils::ToSnakeCase(base::EnumName(reward.type)))).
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
        if (!IsWeeklyRewardType(reward.type)) continue;
        wallet.AddResource(reward.type, ToWalletAmount(reward.type, reward.count), true);
        ReportWeeklyReward(reward, rankRecords);
    }
}

bool WeeklyLeagueRecord::IsUnlockedLeaderboard() const {
    return Level() >= LeaderboardUnlockLevel();
}

bool WeeklyLeagueRecord::IsJustUnlockedLeaderboard() const {
    return Level() == LeaderboardUnlockLevel();
}

}  // namespace Kavri
