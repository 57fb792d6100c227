// The level journey's track: which levels carry rewards, what each gives, and the backgrounds that some of them unlock.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"

namespace Kavri {

/// assets/config/JourneyConfig.json, and JourneyConfigCollection.json while the card collection is on. Unlimited lives
/// are seconds in these rows.
struct JourneyConfig {
    /// Rows from this level on, with something other than a background, are the templates of the track's extension.
    static constexpr int LEVEL_START_LOOP = 55;
    /// The extension's last reward level.
    static constexpr int LEVEL_LIMIT = 2500;
    /// The journey without the card collection, and the one with it.
    static constexpr std::string_view kDefaultFile = "JourneyConfig";
    static constexpr std::string_view kCollectionFile = "JourneyConfigCollection";

    /// The one for the running game.
    static const JourneyConfig& Current();

    /// The level from which the home icon shows, and the one from which it takes taps.
    int levelOpen = 19;
    int levelUnlock = 40;
    /// Seconds of one step of the track's fill.
    float time1ProgressAnim = 0.6f;
    /// Ascending by level; a background row's Name is the background's and its LevelEnd the end of its range.
    std::vector<RewardByStreak> listRewardByStreak;
    /// The rows' levels, in their order.
    std::vector<int> lstLevelHaveReward;
    /// By background id - 1: the land of each home scene, the sky above it, and the scene's thumbnail.
    std::vector<std::string> lstSpriteBG;
    std::vector<std::string> lstSpriteSky;
    std::vector<std::string> lstSpriteIconBG;
    /// The sheet that the authoring import reads, and its rows; the game plays from the reward rows above.
    std::string docUrl;
    std::vector<DataRewardSteak> rawDataRewardStreak;
    FIELDS(levelOpen, levelUnlock, time1ProgressAnim, listRewardByStreak, lstLevelHaveReward, lstSpriteBG, lstSpriteSky,
           lstSpriteIconBG, docUrl, rawDataRewardStreak)
    void Validate() const;

    /// Authoring: reads the sheet at `docUrl` into `rawDataRewardStreak`, in the authoring tool only.
    void UpdateData();
    /// Authoring: rebuilds `listRewardByStreak` from `rawDataRewardStreak`, then the levels.
    void TranferData();
    /// Authoring: the levels of `listRewardByStreak`, in row order.
    void GetlevelhaveReward();

    /// The authored levels and, once the player has passed them, every tenth level for a stretch ahead, up to
    /// LEVEL_LIMIT. A table without templates has no extension.
    std::vector<int> ListLevelHasReward() const;
    /// The authored rows and the extension's, made from the templates in turn, gold growing by half every two rounds.
    std::vector<RewardByStreak> ListRewardByStreak() const;
    /// The row of that reward level; null for none.
    const RewardByStreak* GetRewardsByLevelStreak(int level, const std::vector<RewardByStreak>& rows) const;
    std::optional<RewardByStreak> GetRewardsByLevelStreak(int level) const;
    /// The first row above the level, and the last below it.
    std::optional<RewardByStreak> GetRewardsNearestLevelStreak(int level) const;
    std::optional<RewardByStreak> GetRewardsClosestLess(int level) const;
    std::vector<std::optional<RewardByStreak>> GetRewardsByListLevelStreak(const std::vector<int>& levels) const;
    /// The background that the row of that level gives; -1 for none.
    int idBgRewardByStreak(int milestone) const;
    /// The rows whose first reward is a named background, for the album.
    std::vector<RewardByStreak> RewardsHasBg() const;
    /// A background's pictures by its id, counted from 1; empty for one that is not there.
    std::string SpriteBG(int id) const;
    std::string SpriteSky(int id) const;
    std::string SpriteIconBG(int id) const;

private:
    std::vector<RewardByStreak> Templates() const;
    /// The highest level that the extension reaches for a player at `level`; below the last authored level, none.
    int Horizon(int level) const;
};

/// The gold of an extension row made in round `cycle` from a template's: half as much again every two rounds, held
/// within what an int can count.
int ExtendedGold(int gold, int cycle);

/// Loads both journeys with the other configuration records.
void RegisterJourneyConfig();

}  // namespace Kavri
