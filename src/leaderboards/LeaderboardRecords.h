// The leaderboards' rows and results, as they are saved in the player record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record/ResourceType.h"

namespace Kavri {

/// A row of a simulated board.
struct FakeLeaderboardUserData {
    FakeLeaderboardUserData() = default;
    /// The first row ever made for the player starts with some trophies.
    explicit FakeLeaderboardUserData(bool isMyUser);

    /// From 1.
    int index = 0;
    bool isMe = false;
    int rank = 0;
    std::string name;
    int nationalID = 0;
    int trophy = 0;
    int trophyWeekly = 0;
    FIELDS(index, isMe, rank, name, nationalID, trophy, trophyWeekly)
};

/// The country that the simulated boards show for a system language such as "Korean"; 0 for one they do not know.
int CountryIdOfLanguage(std::string_view language);

/// A row of the weekly league or of an online list.
struct LeaderboardUserDataV2 {
    std::string id;
    /// From 0.
    int index = 0;
    bool isMe = false;
    /// From 1.
    int rank = 0;
    std::string name;
    int nationalID = 0;
    int avatarID = 0;
    int trophy = 0;
    int trophyWeekly = 0;
    FIELDS(id, index, isMe, rank, name, nationalID, avatarID, trophy, trophyWeekly)
};

/// How much a bot of the weekly league has earned today, and may still earn.
struct FakeBotEarningProfile {
    std::string id;
    int earnedToday = 0;
    int earnTodayLimit = 0;
    int64_t lastTick = 0;
    FIELDS(id, earnedToday, earnTodayLimit, lastTick)
};

struct LeaderboardResourceReward {
    ResourceType type = ResourceType::Gold;
    /// Minutes, for unlimited lives.
    int count = 0;
    FIELDS(type, count)
    AT_MOST({count, kMostRewardAmount})
};

/// How a finished week ended for the player.
struct LeaderboardResult {
    /// From 0.
    int position = 0;
    int trophy = 0;
    std::optional<std::vector<LeaderboardResourceReward>> rewards;
    FIELDS(position, trophy, rewards)
};

}  // namespace Kavri
