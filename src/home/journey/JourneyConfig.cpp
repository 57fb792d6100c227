/*
 * Holds the table of reward levels and lengthens it on demand past its last authored row.
 * Validate() checks the table, and the lookups rely on its ascending order and on
 * listRewardByStreak and lstLevelHaveReward naming the same levels. Lookups by level rebuild the
 * lengthened table through Templates() and Horizon(), so what they find depends on the current
 * player's level as well as on the level asked for; the background lookups read the authored rows
 * alone. When authoring, UpdateData() and then TranferData() refill the table.
 */
#include "home/journey/JourneyConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/state/Game.h"
#include "services/tools/GoogleSheetUtility.h"

namespace Kavri {

namespace {

// The extension's rows stand this many levels apart. ListLevelHasReward() and ListRewardByStreak()
// share it, or a level could be listed with no row to pay it.
constexpr int kStep = 10;
constexpr float kGoldGrowth = 1.5f;

bool IsBackground(const Reward& reward) {
    return reward.typeReward == BonusDataReward::BG;
}

int PlayerLevel() {
    return Pool::Get<PlayerSecret>().level;
}

}  // namespace

// The whole division makes the gold grow only on even cycles: 50 stays 50 in cycles 0 and 1, is 75
// in 2 and 3, and 112 in 4 and 5, cut from 112.5.
int ExtendedGold(int gold, int cycle) {
    // Single precision, as the table's makers worked it out, then cut to a whole number within an int.
    const float grown = std::pow(kGoldGrowth, static_cast<float>(cycle / 2)) * static_cast<float>(gold);
    // As a float the int maximum rounds up to 2^31, so whatever passes this test fits an int.
    // Casting a larger or infinite value would be undefined.
    if (grown >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(grown);
}

void JourneyConfig::Validate() const {
    // GetRewardsClosestLess() searches by halves, and the extension starts from the last row as
    // the highest, so both need this order.
    RequireAscending(listRewardByStreak, "listRewardByStreak", &RewardByStreak::StreakMilestone);
    std::vector<int> levels;
    for (size_t i = 0; i < listRewardByStreak.size(); ++i) {
        const RewardByStreak& row = listRewardByStreak[i];
        const std::string field = fmt::format("listRewardByStreak[{}]", i);
        RequireSome(row.Rewards.listReward, field + ".Rewards.listReward");
        for (const Reward& reward : row.Rewards.listReward) {
            RequirePositive(reward.rewardAmount, field + ".Rewards.listReward.rewardAmount");
            // A background's rewardAmount is its id, counted from 1, and not a quantity. The check
            // above gives the lower bound, this one the upper.
            if (IsBackground(reward))
                base::Require(reward.rewardAmount <= std::ssize(lstSpriteBG), field,
                              "names a background that lstSpriteBG lacks");
        }
        levels.push_back(row.StreakMilestone);
    }
    // ListLevelHasReward() extends one list and ListRewardByStreak() the other; were they to end
    // at different levels, the two extensions would drift apart.
    base::Require(levels == lstLevelHaveReward, "lstLevelHaveReward", "must list the rows' levels in their order");
    base::Require(lstSpriteBG.size() == lstSpriteIconBG.size(), "lstSpriteIconBG",
                  "must have a thumbnail for every background of lstSpriteBG");
    base::Require(lstSpriteBG.size() == lstSpriteSky.size(), "lstSpriteSky",
                  "must have a sky for every background of lstSpriteBG");
    RequirePositive(time1ProgressAnim, "time1ProgressAnim");
}

int JourneyConfig::Horizon(int level) const {
    const int last = lstLevelHaveReward.empty() ? 0 : lstLevelHaveReward.back();
    // For a player below the last authored level the answer is that level itself, which leaves the
    // extension no room. An empty table gives 0 and must leave here, since the next step divides
    // by `last`.
    if (last <= 0 || level < last) return last;
    // The next multiple of the last authored level above the player, so the track runs one stride ahead.
    const int next = (std::min(level, LEVEL_LIMIT) / last + 1) * last;
    // With a last level of 100, a player at 100 gets 200, one at 250 gets 300 and one at 2500 gets
    // 2500. The level is capped before the division too, so a huge level cannot overflow the
    // product.
    return std::min(next, LEVEL_LIMIT);
}

std::vector<RewardByStreak> JourneyConfig::Templates() const {
    std::vector<RewardByStreak> templates;
    for (const RewardByStreak& row : listRewardByStreak) {
        // A row with nothing but a background is no template, since the extension drops
        // backgrounds and would be left with an empty row.
        if (row.StreakMilestone >= LEVEL_START_LOOP &&
            std::ranges::any_of(row.Rewards.listReward, [](const Reward& reward) { return !IsBackground(reward); }))
            templates.push_back(row);
    }
    return templates;
}

std::vector<int> JourneyConfig::ListLevelHasReward() const {
    std::vector<int> levels = lstLevelHaveReward;
    if (levels.empty() || Templates().empty()) return levels;
    const int last = levels.back();
    const int horizon = Horizon(PlayerLevel());
    // With a last level of 100 and a horizon of 200 this adds 110, 120 and so on up to 200.
    for (int level = last + kStep; level <= horizon; level += kStep) levels.push_back(level);
    return levels;
}

std::vector<RewardByStreak> JourneyConfig::ListRewardByStreak() const {
    std::vector<RewardByStreak> rows = listRewardByStreak;
    if (rows.empty()) return rows;
    const std::vector<RewardByStreak> templates = Templates();
    if (templates.empty()) return rows;
    const int last = rows.back().StreakMilestone;
    const int horizon = Horizon(PlayerLevel());
    const int count = static_cast<int>(templates.size());
    // With three templates and a last level of 100, k = 7 makes level 180 from the second template
    // in cycle 2, so its gold is multiplied by 1.5. The levels must match those that
    // ListLevelHasReward() adds.
    for (int k = 0; last + kStep * (k + 1) <= horizon; ++k) {
        const RewardByStreak& source = templates[k % count];
        const int cycle = k / count;
        // Name, LevelEnd and ChestModel are not taken from the template; an extension row has only
        // its level and rewards.
        RewardByStreak row{.StreakMilestone = last + kStep * (k + 1)};
        for (const Reward& reward : source.Rewards.listReward) {
            // A template may mix a background with other rewards. Templates() has made sure that
            // at least one of those others remains.
            if (IsBackground(reward)) continue;
            const int amount = reward.typeReward == BonusDataReward::Gold ? ExtendedGold(reward.rewardAmount, cycle)
                                                                          : reward.rewardAmount;
            row.Rewards.listReward.push_back({.rewardAmount = amount, .typeReward = reward.typeReward});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const RewardByStreak* JourneyConfig::GetRewardsByLevelStreak(int level, const std::vector<RewardByStreak>& rows) const {
    const auto found = std::ranges::find(rows, level, &RewardByStreak::StreakMilestone);
    // The pointer leads into the caller's `rows` and lasts only as long as that vector does,
    // unchanged.
    return found == rows.end() ? nullptr : &*found;
}

std::optional<RewardByStreak> JourneyConfig::GetRewardsByLevelStreak(int level) const {
    const std::vector<RewardByStreak> rows = ListRewardByStreak();
    const RewardByStreak* row = GetRewardsByLevelStreak(level, rows);
    // The row is copied out because `rows` ends with this call.
    return row ? std::optional(*row) : std::nullopt;
}

std::optional<RewardByStreak> JourneyConfig::GetRewardsNearestLevelStreak(int level) const {
    const std::vector<RewardByStreak> rows = ListRewardByStreak();
    // Strictly above: with rows at 20, 30 and 45, level 30 answers 45. A caller that also accepts
    // the level itself passes level - 1.
    const auto found =
        std::ranges::find_if(rows, [level](const RewardByStreak& row) { return row.StreakMilestone > level; });
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

std::optional<RewardByStreak> JourneyConfig::GetRewardsClosestLess(int level) const {
    const std::vector<RewardByStreak> rows = ListRewardByStreak();
    // Finds the first row at or above the level, so the one before it is strictly below: with rows
    // at 20, 30 and 45, level 30 answers 20.
    const auto above = std::ranges::lower_bound(rows, level, {}, &RewardByStreak::StreakMilestone);
    if (above == rows.begin()) return std::nullopt;
    return *std::prev(above);
}

std::vector<std::optional<RewardByStreak>> JourneyConfig::GetRewardsByListLevelStreak(
    const std::vector<int>& levels) const {
    // Built once for the whole list, where a call for each level would build the table anew each
    // time.
    const std::vector<RewardByStreak> rows = ListRewardByStreak();
    std::vector<std::optional<RewardByStreak>> found;
    for (const int level : levels) {
        const RewardByStreak* row = GetRewardsByLevelStreak(level, rows);
        // A level without a row still gets an empty entry, so that results and `levels` match
        // index by index.
        found.push_back(row ? std::optional(*row) : std::nullopt);
    }
    return found;
}

int JourneyConfig::idBgRewardByStreak(int milestone) const {
    // Extension rows never hold a background, so the authored rows answer.
    const RewardByStreak* row = GetRewardsByLevelStreak(milestone, listRewardByStreak);
    if (!row) return -1;
    const auto background = std::ranges::find_if(row->Rewards.listReward, IsBackground);
    return background == row->Rewards.listReward.end() ? -1 : background->rewardAmount;
}

std::vector<RewardByStreak> JourneyConfig::RewardsHasBg() const {
    std::vector<RewardByStreak> rows;
    for (const RewardByStreak& row : listRewardByStreak) {
        // Only the first reward counts: a row that pays gold ahead of its background is left out.
        if (!row.Rewards.listReward.empty() && IsBackground(row.Rewards.listReward.front()) && !row.Name.empty())
            rows.push_back(row);
    }
    return rows;
}

std::string JourneyConfig::SpriteBG(int id) const {
    // Ids count from 1 and the list from 0. The signed size lets an id of 0 or less fail the test
    // instead of wrapping round.
    return id >= 1 && id <= std::ssize(lstSpriteBG) ? lstSpriteBG[id - 1] : std::string();
}

std::string JourneyConfig::SpriteSky(int id) const {
    return id >= 1 && id <= std::ssize(lstSpriteSky) ? lstSpriteSky[id - 1] : std::string();
}

std::string JourneyConfig::SpriteIconBG(int id) const {
    return id >= 1 && id <= std::ssize(lstSpriteIconBG) ? lstSpriteIconBG[id - 1] : std::string();
}

void JourneyConfig::UpdateData() {
    GoogleSheetUtility::ParseGoogleDocToConfigAsset(docUrl, rawDataRewardStreak, std::string(kDefaultFile));
}

void JourneyConfig::TranferData() {
    // Starts from nothing, so a second run does not double the rows, and edits made by hand in the
    // reward rows are lost.
    listRewardByStreak.clear();
    for (const DataRewardSteak& raw : rawDataRewardStreak) {
        RewardByStreak row{.StreakMilestone = raw.StreakMilestone,
                           .Name = raw.Name,
                           .LevelEnd = raw.LevelEnd,
                           .ChestModel = raw.ChestModel};
        // Each column in this order, so that a row's paid reward comes before the card that may follow it.
        const std::pair<int, BonusDataReward> columns[] = {
            {raw.Gold, BonusDataReward::Gold},       {raw.UnlimitedLives, BonusDataReward::UnlimitedLive},
            {raw.UNDO, BonusDataReward::Undo},       {raw.SHUFFLE, BonusDataReward::Shuffle},
            {raw.ADDTUBE, BonusDataReward::AddTube}, {raw.BG, BonusDataReward::BG},
            {raw.card, BonusDataReward::Card}};
        // A cell of zero or less means that the row does not give that reward. Skipping it also
        // keeps out amounts that Validate() would refuse.
        for (const auto& [amount, type] : columns) {
            if (amount > 0) row.Rewards.listReward.push_back({.rewardAmount = amount, .typeReward = type});
        }
        listRewardByStreak.push_back(std::move(row));
    }
    // Must come after the rows are complete, or the list of levels would no longer match them.
    GetlevelhaveReward();
}

void JourneyConfig::GetlevelhaveReward() {
    lstLevelHaveReward.clear();
    for (const RewardByStreak& row : listRewardByStreak) lstLevelHaveReward.push_back(row.StreakMilestone);
}

// The flag is read on each call, so the answer can change between calls when the collection is
// switched on or off.
const JourneyConfig& JourneyConfig::Current() {
    return Authored<JourneyConfig>(Pool::Get<Game>().isHaveCardCollection ? kCollectionFile : kDefaultFile);
}

void RegisterJourneyConfig() {
    // Both records have the same type and are told apart by file name alone; Current() asks for
    // them by these names.
    FeatureConfigs::Register<JourneyConfig>(JourneyConfig::kDefaultFile);
    FeatureConfigs::Register<JourneyConfig>(JourneyConfig::kCollectionFile);
}

}  // namespace Kavri
