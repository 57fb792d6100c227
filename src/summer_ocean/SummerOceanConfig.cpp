/*
 * Checks the dig event's authored values, fills in what they leave out, and answers lookups for
 * pictures, layouts and rewards. The controller runs FillDefaults on its own copy and then merges
 * the remote rewards and end date into that copy. Lookups answer an unknown id or an index out of
 * range with null or an empty string, except that chest icons clamp the index. Dates and reward
 * names arrive as loose text, so both are read through several accepted spellings.
 */
#include "summer_ocean/SummerOceanConfig.h"

#include <algorithm>
#include <cctype>

#include "core/state/ConfigChecks.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "engine/render/Sprite.h"

namespace Kavri {

namespace {

// Lowercases the text and drops blanks, line ends, underscores and hyphens, so "Helper_Undo" and
// "helper undo" both become "helperundo".
std::string Normalised(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '_' || c == '-' || c == '\t') continue;
        // tolower is undefined for a negative value, which a plain char can hold, hence the cast
        // to unsigned char first.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

std::string At(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

// One unknown name fails the whole field. An empty list passes, so lengths that matter are checked
// apart in Validate.
void RequireArt(const std::vector<std::string>& names, std::string_view field) {
    for (const std::string& name : names) {
        base::Require(engine::Sprite::Exists(name), field, "names a picture that the game does not have");
    }
}

// Tried in this order once the configured format has failed. Every slashed form puts the day
// before the month, so "05/08/2026" reads as 5 August.
constexpr std::string_view kFormats[] = {"dd/MM/yyyy", "d/M/yyyy",      "dd/M/yyyy",       "d/MM/yyyy",
                                         "yyyy-MM-dd", "d/M/yyyy H:mm", "dd/MM/yyyy H:mm", "yyyy-MM-dd HH:mm"};

}  // namespace

// Overwrites rather than adds: setting Gold to 60 and then to 80 leaves one entry of 80.
void SummerOceanStageReward::SetRewardAmount(BonusDataReward rewardType, int amount) {
    const auto found = std::ranges::find(rewards, rewardType, &SummerOceanRewardEntry::rewardType);
    if (found != rewards.end()) {
        found->amount = amount;
    } else {
        rewards.push_back({rewardType, amount});
    }
}

// Restores a 1080 by 1920 screen with one layout for each size from 4 to 8 at the default scale
// and place. totalStepMiss keeps its value.
void SummerOceanAspectConfig::ResetAspectRatio() {
    width = 1080;
    height = 1920;
    configs.clear();
    for (int size = 4; size <= 8; ++size) configs.push_back({.size = size});
}

void SummerOceanConfig::Validate() const {
    RequirePositive(initialShovel, "initialShovel");
    RequirePositive(shovelPerWin, "shovelPerWin");
    base::Require(doubleShovelDurationMinutes > 0 && doubleShovelDurationMinutes <= 60, "doubleShovelDurationMinutes",
                  "must be from 1 to 60");
    base::Require(GetFallbackEndTime().ticks > 0, "fallbackEndDate", "must be a date in remoteDateFormat");
    // GetChestIcon clamps its index to the open list and uses the same index in the closed one, so
    // a shorter closed list would leave a chest without a picture.
    base::Require(chestCloseIcons.size() >= chestOpenIcons.size(), "chestCloseIcons",
                  "must have at least as many as chestOpenIcons");
    // GetRewardIcon reads positions 0 to 5 directly, so the order matters as much as the count.
    base::Require(rewardIcons.size() == 6, "rewardIcons", "must name Gold, Undo, Shuffle, AddTube, Card and Shovel");
    base::Require(bgBoards.size() == 5, "bgBoards", "must name a board for each size from 4 to 8");
    base::Require(cellLooks.size() == 5, "cellLooks", "must name the plain cell and the four corners");
    RequireArt(rewardIcons, "rewardIcons");
    RequireArt(chestCloseIcons, "chestCloseIcons");
    RequireArt(chestOpenIcons, "chestOpenIcons");
    RequireArt(bgBoards, "bgBoards");
    RequireArt(cellLooks, "cellLooks");
    RequireArt(transitionCoverLeft, "transitionCoverLeft");
    RequireArt(transitionCoverRight, "transitionCoverRight");
    for (const SummerOceanItemArt& item : summerOceanItems) {
        RequireArt({item.boardArt, item.flyingArt, item.shadowArt}, "summerOceanItems");
    }
    // Shape ids count from 1, so the loop includes kShapeKinds itself. A duplicate id passes, and
    // GetItemForSize then takes the first.
    for (int shapeId = 1; shapeId <= SummerOceanShapeCatalog::kShapeKinds; ++shapeId) {
        base::Require(GetItemForSize(shapeId) != nullptr, "summerOceanItems", "must draw every shape from 1 to 12");
    }
    // The controller picks the layout nearest to the screen's shape and would have nothing to pick
    // from.
    base::Require(!aspectConfigs.empty(), "aspectConfigs", "must hold a layout");
    for (const SummerOceanStageReward& reward : stageRewards) {
        for (const SummerOceanRewardEntry& entry : reward.rewards) RequirePositive(entry.amount, "stageRewards");
    }
}

// Default rewards come in only when the list is empty, so a single authored stage reward keeps all
// of them out.
void SummerOceanConfig::FillDefaults() {
    if (!stageData) stageData.emplace();
    stageData->EnsureDefaultData();
    if (stageRewards.empty()) stageRewards = BuildDefaultRewards();
}

// Each row is a stage id, a chest and its entries. Odd stages pay one thing and have no chest
// (-1); even stages pay several and take chests 1 to 5.
std::vector<SummerOceanStageReward> SummerOceanConfig::BuildDefaultRewards() {
    using enum BonusDataReward;
    return {
        {1, -1, {{Undo, 1}}},    {2, 1, {{Gold, 60}, {Shovel, 10}}},
        {3, -1, {{Card, 2}}},    {4, 2, {{Gold, 120}, {Shovel, 15}}},
        {5, -1, {{Gold, 200}}},  {6, 3, {{Card, 3}, {Shovel, 20}}},
        {7, -1, {{Shuffle, 1}}}, {8, 4, {{Undo, 1}, {Card, 4}, {Shovel, 30}}},
        {9, -1, {{AddTube, 1}}}, {10, 5, {{Gold, 500}, {Undo, 1}, {Shuffle, 1}, {Card, 6}}},
    };
}

// The positions here must match the order of rewardIcons. A type without a case, such as
// UnlimitedLive, gives an empty string.
std::string SummerOceanConfig::GetRewardIcon(BonusDataReward rewardType) const {
    switch (rewardType) {
        case BonusDataReward::Gold: return GetRewardIconAt(0);
        case BonusDataReward::Undo: return GetRewardIconAt(1);
        case BonusDataReward::Shuffle: return GetRewardIconAt(2);
        case BonusDataReward::AddTube: return GetRewardIconAt(3);
        case BonusDataReward::Card: return GetRewardIconAt(4);
        case BonusDataReward::Shovel: return GetRewardIconAt(5);
        default: return {};
    }
}

std::string SummerOceanConfig::GetRewardIconAt(int index) const {
    return At(rewardIcons, index);
}

std::string SummerOceanConfig::GetChestIcon(int chestId, bool isOpen) const {
    // clamp needs a low bound no higher than the high one, and an empty list would make the high
    // bound -1.
    if (chestOpenIcons.empty()) return {};
    // With five open icons, id 9 becomes index 4 and id -1 becomes index 0.
    const int index = std::clamp(chestId, 0, static_cast<int>(chestOpenIcons.size()) - 1);
    return At(isOpen ? chestOpenIcons : chestCloseIcons, index);
}

const SummerOceanItemArt* SummerOceanConfig::GetItemForSize(int shapeId) const {
    const auto found = std::ranges::find(summerOceanItems, shapeId, &SummerOceanItemArt::shapeId);
    return found == summerOceanItems.end() ? nullptr : &*found;
}

const SummerOceanLevelData* SummerOceanConfig::GetLevelDataForStageIndex(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(levelDatas.size())) return nullptr;
    return &levelDatas[static_cast<size_t>(stageIndex)];
}

// Stage id 3 with index 0 reads the first layout of levelDatas[2]. An id of 0 becomes index -1 and
// gives null.
const RandomSeedLevelData* SummerOceanConfig::GetLevelDataForStage(int stageId, int index) const {
    const SummerOceanLevelData* levels = GetLevelDataForStageIndex(stageId - 1);
    if (!levels || index < 0 || index >= static_cast<int>(levels->randomSeedLevelData.size())) return nullptr;
    return &levels->randomSeedLevelData[static_cast<size_t>(index)];
}

// Searches by id, so stageRewards need not be in stage order. The pointer leads into that list and
// lasts only until the list changes.
const SummerOceanStageReward* SummerOceanConfig::GetRewardForStage(int stageId) const {
    const auto found = std::ranges::find(stageRewards, stageId, &SummerOceanStageReward::stageId);
    return found == stageRewards.end() ? nullptr : &*found;
}

SummerOceanStageReward* SummerOceanConfig::GetRewardForStage(int stageId) {
    // Casting const away is allowed because this overload is only called on an object that is not
    // const.
    return const_cast<SummerOceanStageReward*>(std::as_const(*this).GetRewardForStage(stageId));
}

int SummerOceanConfig::StageCount() const {
    return stageData ? static_cast<int>(stageData->stages.size()) : 0;
}

// With 10 stages, index 9 and anything above it is the last. An empty table counts as last, so
// nobody looks for a next stage.
bool SummerOceanConfig::IsLastStageIndex(int stageIndex) const {
    return StageCount() == 0 || stageIndex >= StageCount() - 1;
}

// Works in two passes, first clearing and then filling. In a single pass, gold and then card for
// stage 2 would leave only the card, because the second element would clear the first.
void SummerOceanConfig::ApplyRemoteRewards(const std::vector<SummerOceanRemoteRewardData>& remoteRewards) {
    // An element with a stage or quantity below 1, or a blank type, is ignored in both passes, so
    // it cannot empty a stage's reward.
    const auto counts = [](const SummerOceanRemoteRewardData& element) {
        return element.stage > 0 && element.quantity > 0 && !Normalised(element.reward_type).empty();
    };
    // The list replaces the whole reward of each stage it names.
    for (const SummerOceanRemoteRewardData& element : remoteRewards) {
        if (!counts(element)) continue;
        if (SummerOceanStageReward* reward = GetRewardForStage(element.stage)) reward->rewards.clear();
    }
    for (const SummerOceanRemoteRewardData& element : remoteRewards) {
        if (!counts(element)) continue;
        SummerOceanStageReward* reward = GetRewardForStage(element.stage);
        const std::optional<BonusDataReward> type = SummerOceanRewards::TryParseRewardType(element.reward_type);
        // Quantities of the same stage and type do not add up; the last one stands. A stage
        // without an entry in stageRewards is skipped, not added.
        if (reward && type) reward->SetRewardAmount(*type, element.quantity);
    }
}

// The named day is included: 30/08/2026 ends at the start of 31/08/2026, the same moment as the
// fixed date used when the text cannot be read.
base::DateTime SummerOceanConfig::GetFallbackEndTime() const {
    std::optional<base::DateTime> date = base::DateTime::ParseExact(fallbackEndDate, remoteDateFormat);
    if (!date) date = base::DateTime::Parse(fallbackEndDate);
    if (!date) return base::DateTime::Of(2026, 8, 31);
    return date->Date().AddDays(1);
}

base::DateTime SummerOceanConfig::ParseRemoteEndTime(std::string_view text) const {
    std::optional<base::DateTime> parsed = base::DateTime::ParseExact(text, remoteDateFormat);
    for (const std::string_view format : kFormats) {
        // Once a format has matched, the rest are skipped, so the configured format takes priority
        // over this list.
        if (!parsed) parsed = base::DateTime::ParseExact(text, format);
    }
    if (!parsed) parsed = base::DateTime::Parse(text);
    if (!parsed) return GetFallbackEndTime();
    // "2026-08-30 18:00" ends at that hour, while "2026-08-30" ends at the start of 31 August.
    const bool hasTime = text.find(':') != std::string_view::npos || text.find('T') != std::string_view::npos;
    // A date alone ends with that whole day.
    return hasTime ? *parsed : parsed->Date().AddDays(1);
}

// Compares normalised text, so a name added here must be lowercase without spaces, underscores or
// hyphens, or it would never match.
std::optional<BonusDataReward> SummerOceanRewards::TryParseRewardType(std::string_view value) {
    const std::string name = Normalised(value);
    if (name == "gold") return BonusDataReward::Gold;
    if (name == "unlimitedlives") return BonusDataReward::UnlimitedLive;
    if (name == "undo" || name == "helperundo") return BonusDataReward::Undo;
    if (name == "shuffle" || name == "helpershuffle") return BonusDataReward::Shuffle;
    if (name == "addtube" || name == "helperaddtube") return BonusDataReward::AddTube;
    if (name == "card") return BonusDataReward::Card;
    if (name == "shovel") return BonusDataReward::Shovel;
    return std::nullopt;
}

const SummerOceanConfig& SummerOceanConfig::Shipped() {
    return Authored<SummerOceanConfig>(kFile);
}

// Registers under the same kFile that Authored is asked for, so the two names cannot drift apart.
void RegisterSummerOceanConfig() {
    FeatureConfigs::Register<SummerOceanConfig>(SummerOceanConfig::kFile);
}

}  // namespace Kavri
