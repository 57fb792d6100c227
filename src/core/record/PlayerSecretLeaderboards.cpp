// The record's rules for the leaderboards, the magic streak and the mountain race.
#include "core/framework/Controllers.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "core/util/Utils.h"
#include "engine/scene/World.h"
#include "leaderboards/LeaderboardConfigV2.h"
#include "leaderboards/MountainRaceConfig.h"
#include "services/analytics/TrackingEvent.h"
#include "services/hub/ServicesController.h"

namespace Kavri {
namespace {

constexpr int kMagicStreakHours = 24;

int LeaderboardUnlockLevel() {
    return Authored<LeaderboardConfigV2>(LeaderboardConfigV2::kFile).levelUnlock;
}

// Other types are skipped when the rewards are claimed, and since the cache is emptied first they
// are not offered again.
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

}  // namespace

void PlayerSecret::ClaimCachedWeeklyRewards() {
    // Taken out first: paying raises events, and no listener may find the rewards still due.
    const auto rewards = std::exchange(cachedWeeklyRewards, std::nullopt);
    // A second claim ends here, because the first one left the cache empty.
    if (!rewards) return;
    for (const LeaderboardResourceReward& reward : *rewards) {
        if (!IsWeeklyRewardType(reward.type)) continue;
        hybridData.AddResource(reward.type, ToWalletAmount(reward.type, reward.count), true);
        ReportWeeklyReward(reward, rankRecords);
    }
}

// With isStart set, an end already stored is kept, even one that has passed; without it the end is
// always worked out afresh.
void PlayerSecret::SetTimeEndWeek(bool isStart) {
    if (isStart && tickTimeEndWeek > 0) return;
    const base::DateTime today = Time::Now().Date();
    // A day numbered 3 gives 4; one day more and one second less makes the end 23:59:59 on the
    // fourth day from today. A day numbered 0 gives the seventh day, not today.
    const int daysToNextSunday = 7 - static_cast<int>(today.DayOfWeek());
    tickTimeEndWeek = today.AddDays(daysToNextSunday + 1).AddSeconds(-1).ticks;
}

// The first call starts the clock by storing the present time, so this getter changes the record.
// It raises no SAVE_DATA itself.
base::DateTime PlayerSecret::lastTimeLeaderboard() {
    if (tickslastTimeLeaderboard == 0) tickslastTimeLeaderboard = Time::Now().ticks;
    return {tickslastTimeLeaderboard};
}

// Starting again during a streak moves the end to 24 hours from now and replaces the user data
// with a new object.
void PlayerSecret::BeginMagicStreak() {
    tickBeginMagicStick = Time::Now().ticks;
    tickTimeEndMagicStreak = Time::Now().AddHours(kMagicStreakHours).ticks;
    userDataMagicStreak = std::make_shared<FakeLeaderboardUserData>(true);
}

// An end that was never set is 0 and counts as finished.
bool PlayerSecret::isFinishStreak() const {
    return tickTimeEndMagicStreak < Time::Now().ticks;
}

bool PlayerSecret::IsUnlockedLeaderboard() const {
    return level >= LeaderboardUnlockLevel();
}

// True at the unlock level alone, whereas IsUnlockedLeaderboard stays true beyond it.
bool PlayerSecret::IsJustUnlockedLeaderboard() const {
    return level == LeaderboardUnlockLevel();
}

// The flag is tested first, so the race's configuration is not touched while the feature is off.
bool PlayerSecret::IsMountainRaceUnlocked() const {
    return Pool::Get<Game>().isHaveMountainRace && level >= Pool::Get<GameConfig>().MountainRaceConfig->levelUnlock;
}

}  // namespace Kavri
