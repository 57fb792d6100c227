/*
 * Holds the ladder's rules: it compares the player's current streak with the milestones, and looks
 * up the rewards and chest picture of each. Imported sheet rows pass through TranferData, which
 * rebuilds the reward rows and then derives the milestones from them, so both lists run in
 * parallel. Validate checks that pairing and the ascending order that the lookups count on.
 */
#include "home/streak_ladder/StreakLadderConfig.h"

#include "base/Log.h"
#include "core/framework/Pool.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "services/tools/GoogleSheetUtility.h"

namespace Kavri {

namespace {

// Fetched from the player's record on each call, so the answers below follow the streak as it
// changes.
int Streak() {
    return PlayerPart<StreakLadderRecord>().countWinStreak;
}

}  // namespace

void StreakLadderConfig::Validate() const {
    // MileStoneStreakNearest searches by halves, and the popup subtracts neighbouring milestones
    // to count steps; both need this order.
    RequireAscending(lstLevelHaveReward, "lstLevelHaveReward");
    base::Require(lstLevelHaveReward.size() <= kMostMilestones, "lstLevelHaveReward",
                  "must hold no more milestones than the ladder's popup has room for (6)");
    RequirePositive(time1ProgressAnim, "time1ProgressAnim");
    RequirePositive(timeAnimBirdDown, "timeAnimBirdDown");
    // Compared before the loop, which indexes both lists with the same `i`.
    base::Require(listRewardByStreak.size() == lstLevelHaveReward.size(), "listRewardByStreak",
                  "must hold a row to a milestone of lstLevelHaveReward");
    for (size_t i = 0; i < listRewardByStreak.size(); ++i) {
        const RewardByStreak& row = listRewardByStreak[i];
        base::Require(row.StreakMilestone == lstLevelHaveReward[i], "listRewardByStreak",
                      "must give the milestones of lstLevelHaveReward in their order");
        // One number picks both the closed and the open picture, so it has to fit the shorter
        // list: with 4 closed and 3 open pictures the highest model is 3.
        base::Require(row.ChestModel >= 1 && row.ChestModel <= static_cast<int>(lstSprChest.size()) &&
                          row.ChestModel <= static_cast<int>(lstSprChestOpen.size()),
                      "ChestModel", "must name a chest of lstSprChest and lstSprChestOpen, from 1");
    }
}

// The next milestone strictly above the streak, or 0 when none is left. With milestones 3 and 7, a
// streak of 3 gives 7 and a streak of 7 gives 0.
int StreakLadderConfig::MileStoneStreakNearest() const {
    const auto next = std::ranges::upper_bound(lstLevelHaveReward, Streak());
    return next == lstLevelHaveReward.end() ? 0 : *next;
}

bool StreakLadderConfig::IsEqualMileStoneStreak() const {
    return std::ranges::find(lstLevelHaveReward, Streak()) != lstLevelHaveReward.end();
}

// Gives an index only when the streak stands exactly on a milestone, otherwise -1. The search runs
// from the top, so the distance to the reversed end is the forward index plus one: for 7 in {3, 7,
// 12} it is 2, giving 1.
int StreakLadderConfig::IndexOfCurrentStreak() const {
    base::LogError("countWinStreak : {}", Streak());
    const auto last = std::ranges::find(std::views::reverse(lstLevelHaveReward), Streak());
    return last == std::views::reverse(lstLevelHaveReward).end()
               ? -1
               : static_cast<int>(std::distance(last, std::views::reverse(lstLevelHaveReward).end())) - 1;
}

// The pointer leads into listRewardByStreak and is void once TranferData rebuilds that list. A
// streak without a row of its own gives null.
const RewardByStreak* StreakLadderConfig::GetRewardsByLevelStreak(int levelStreak) const {
    const auto row = std::ranges::find(listRewardByStreak, levelStreak, &RewardByStreak::StreakMilestone);
    return row == listRewardByStreak.end() ? nullptr : &*row;
}

std::string StreakLadderConfig::ChestPicture(const RewardByStreak& row, bool isOpen) const {
    const std::vector<std::string>& pictures = isOpen ? lstSprChestOpen : lstSprChest;
    // Models count from 1, the list from 0. Numbers out of range fall to the nearest picture, so
    // the list must hold at least one.
    return pictures[static_cast<size_t>(std::clamp(row.ChestModel, 1, static_cast<int>(pictures.size())) - 1)];
}

// Fills the raw rows; the ladder reads the ones TranferData makes from them.
void StreakLadderConfig::UpdateData() {
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(docUrl, rawDataRewardStreak, std::string(kFile));
}

void StreakLadderConfig::TranferData() {
    listRewardByStreak.clear();
    for (const DataRewardSteak& raw : rawDataRewardStreak) {
        RewardByStreak row{.StreakMilestone = raw.StreakMilestone, .ChestModel = raw.ChestModel};
        // The ladder gives no background or card: those columns stay behind, as do the journey's name and end.
        const std::pair<int, BonusDataReward> columns[] = {{raw.Gold, BonusDataReward::Gold},
                                                           {raw.UnlimitedLives, BonusDataReward::UnlimitedLive},
                                                           {raw.UNDO, BonusDataReward::Undo},
                                                           {raw.SHUFFLE, BonusDataReward::Shuffle},
                                                           {raw.ADDTUBE, BonusDataReward::AddTube}};
        for (const auto& [amount, type] : columns) {
            // A column of zero or less adds no entry: Gold 100, UNDO 0 and SHUFFLE 2 give two
            // rewards, in column order.
            if (amount > 0) row.Rewards.listReward.push_back({.rewardAmount = amount, .typeReward = type});
        }
        listRewardByStreak.push_back(std::move(row));
    }
    // Has to come after the loop, since the milestones are copied from the finished rows. Sheet
    // order is kept, not sorted.
    GetlevelhaveReward();
}

void StreakLadderConfig::GetlevelhaveReward() {
    lstLevelHaveReward.clear();
    for (const RewardByStreak& row : listRewardByStreak) lstLevelHaveReward.push_back(row.StreakMilestone);
}

void RegisterStreakLadderConfig() {
    FeatureConfigs::Register<StreakLadderConfig>(StreakLadderConfig::kFile);
}

}  // namespace Kavri
