#pragma once

#include "core/framework/BaseController.h"
#include "leaderboards/tier_board/BoardRanking.h"
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"

namespace Kavri {

/// The magic streak's board, in memory only: three fixed bots and bots of every tier drawn anew at every start, with
/// the player's row of the current streak, which the player's record keeps.
struct FakeMagicStreakDataSave {
    /// Ascending by trophies.
    std::optional<FakeLeaderboard::Rows> top3MagicStreak;
    std::optional<FakeLeaderboard::Rows> otherPlayersMagicStreak;
    base::DateTime lastTime;

    static FakeLeaderboard::BoardRow userDataMagicStreak();
    std::optional<FakeLeaderboard::Rows> allPlayersMagicStreak() const;
    FakeLeaderboard::Rows top3ContainPlayerMagicStreak() const;
    int IndexOfPlayer() const { return FakeLeaderboard::IndexOfPlayer(allPlayersMagicStreak()); }
    FakeLeaderboard::BoardRow playerByIndex(int index) const {
        return FakeLeaderboard::PlayerByIndex(allPlayersMagicStreak(), index);
    }
    FakeLeaderboard::Rows playersToShowOnListView() const;
    void AddFakeTop3MagicStreak(const FakeLeaderboard::FakeLeaderboardDataConfig& dataConfig);
    void UpdateTop3();
};

/// Keeps the magic streak's board and adds the trophies that a level's end earns. The streak's times, multiplier and
/// the player's row are in the player's record.
class FakeMagicStreakController : public BaseController {
public:
    static constexpr std::string_view FAKE_MagicStreak_DATA_SAVE =
        "FakeLeaderboardController.FAKE_MagicStreak_DATA_SAVE";
    static constexpr std::string_view kConfigFile = "MagicStreakConfig";

    FakeMagicStreakController();

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;

    void AddRankLevel(int numberRankUp);
    FakeLeaderboard::LeaderboardRankData UserRank(const FakeLeaderboardUserData* userDataRank = nullptr) const;
    int UserPosition() const { return leaderDataSave.IndexOfPlayer(); }
    /// Its unlock level is reached and a streak runs.
    bool IsActiveMagicStreak() const;
    static const FakeLeaderboard::FakeLeaderboardDataConfig& Config();

    FakeMagicStreakDataSave leaderDataSave;
    std::shared_ptr<const FakeLeaderboard::FakeLeaderboardDataConfig> dataConfig;
};

/// Loads the magic streak's board settings with the other configuration records.
void RegisterMagicStreakConfig();

}  // namespace Kavri
