/*
 * Checks the egg event's configuration, fills in default tickets and milestones, and answers
 * questions about them. Remote values arrive as text: end dates are tried against a list of
 * patterns, and rewards replace those of milestones that already exist. The reward helper turns a
 * configured reward into an icon, a label and, in the end, an amount added to the player's
 * resources. Milestone ids and the order of the icon list tie these parts together, which is why
 * the checks insist on both.
 */
#include "egg_craze/EggCrazeConfig.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigChecks.h"
#include "core/state/ConfigFile.h"
#include "core/state/FeatureConfigs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace Kavri {

namespace {

/// Tried in this order after the configured one.
constexpr std::string_view kEndFormats[] = {"dd/MM/yyyy",          "d/M/yyyy",
                                            "dd/M/yyyy",           "d/MM/yyyy",
                                            "yyyy-MM-dd",          "d/M/yyyy H:mm",
                                            "dd/M/yyyy H:mm",      "d/MM/yyyy H:mm",
                                            "dd/MM/yyyy H:mm",     "d/M/yyyy HH:mm",
                                            "dd/M/yyyy HH:mm",     "d/MM/yyyy HH:mm",
                                            "dd/MM/yyyy HH:mm",    "d/M/yyyy H:mm:ss",
                                            "dd/M/yyyy H:mm:ss",   "d/MM/yyyy H:mm:ss",
                                            "dd/MM/yyyy H:mm:ss",  "d/M/yyyy HH:mm:ss",
                                            "dd/M/yyyy HH:mm:ss",  "d/MM/yyyy HH:mm:ss",
                                            "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd H:mm",
                                            "yyyy-MM-dd HH:mm",    "yyyy-MM-dd H:mm:ss",
                                            "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                            "yyyy-MM-ddTHH:mm:ssZ"};

// Text made only of blanks gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<base::DateTime> EggCrazeDates::ParseExact(std::string_view text, std::string_view pattern) {
    // A final Z marks a time in UTC, which the event counts in local time.
    const bool isUtc = pattern.ends_with('Z');
    std::optional<base::DateTime> moment = base::DateTime::ParseExact(text, pattern);
    // The difference between the two clocks is the local offset. On a device three hours ahead of
    // UTC, 20:00Z becomes 23:00.
    if (moment && isUtc) *moment = *moment + (engine::Time::Now() - engine::Time::UtcNow());
    return moment;
}

void EggCrazeConfig::Validate() const {
    base::Require(GetFallbackEndTime().ticks > 0, "fallbackEndDate", "must be a date");
    for (const EggCrazeTicketRule& rule : ticketRules) {
        base::Require(rule.ticketPerWin >= 0, "ticketRules", "must pay no negative tickets");
    }
    int expectedId = 1;
    for (const EggCrazeMilestoneData& milestone : milestones) {
        // Ids without gaps or repeats let ApplyRemoteRewards find exactly one milestone for each
        // valid mile.
        base::Require(milestone.milestoneId == expectedId++, "milestones", "must be numbered from 1 in order");
        base::Require(milestone.eggCount >= 3 && milestone.eggCount <= 7, "milestones.eggCount", "must be from 3 to 7");
        base::Require(milestone.guaranteedAttempt >= 1, "milestones.guaranteedAttempt", "must be at least 1");
        base::Require(
            milestone.basketIconId >= 1 && milestone.basketIconId <= static_cast<int>(lstSprRewardHolder.size()),
            "milestones.basketIconId", "must name a basket of lstSprRewardHolder");
        RequirePositive(milestone.reward.rewardAmount, "milestones.reward");
    }
    // The guided first milestone places three eggs against a fixed answer, and needs a second try to show a history.
    if (!milestones.empty()) {
        base::Require(milestones.front().eggCount == 3, "milestones", "must start with a milestone of three eggs");
    }
    // The order matters as much as the count, since GetIconIndex returns fixed positions from 0 to
    // 5.
    base::Require(lstSprRewardIcons.size() == 6, "lstSprRewardIcons",
                  "must name Gold, UnlimitedLive, Undo, Shuffle, AddTube and AddOrder");
    for (const std::string& name : lstSprRewardIcons)
        base::Require(engine::Sprite::Exists(name), "lstSprRewardIcons", "names a picture that the game does not have");
    for (const std::string& name : lstSprRewardHolder)
        base::Require(engine::Sprite::Exists(name), "lstSprRewardHolder",
                      "names a picture that the game does not have");
    RequirePositive(board.wallMoveDuration, "board.wallMoveDuration");
    RequirePositive(board.historyWallSpacingY, "board.historyWallSpacingY");
    RequirePositive(board.eggMoveDuration, "board.eggMoveDuration");
    base::Require(board.maxHistoryWallsDisplay >= 1 && board.maxHistoryWallsDisplay <= 10,
                  "board.maxHistoryWallsDisplay", "must be from 1 to 10");
}

// Each rule covers the next winCount wins, and a running sum finds the one that holds this win.
// With 2 wins paying 2 tickets and then 3 wins paying 3, win 2 pays 2, wins 3 to 5 pay 3, and win
// 6 pays ticketAfterAllMilestone. Win numbers start at 1; zero or less pays nothing.
int EggCrazeConfig::GetTicketPerWin(int winNumber) const {
    if (winNumber <= 0) return 0;
    int sum = 0;
    for (const EggCrazeTicketRule& rule : ticketRules) {
        sum += std::max(0, rule.winCount);
        if (sum >= winNumber) return std::max(0, rule.ticketPerWin);
    }
    return std::max(0, ticketAfterAllMilestone);
}

// An index out of range gives the first or last milestone, and null comes back only when there are
// none. The pointer leads into the vector, so it must not be kept once the list is rebuilt.
const EggCrazeMilestoneData* EggCrazeConfig::GetMilestoneByIndex(int index) const {
    if (milestones.empty()) return nullptr;
    return &milestones[static_cast<size_t>(std::clamp(index, 0, MilestoneCount() - 1))];
}

// Tries the configured format, then a general parse, then a fixed date, so the event has an end
// whatever the text says. A date that was read loses its time of day.
base::DateTime EggCrazeConfig::GetFallbackEndTime() const {
    std::optional<base::DateTime> date = EggCrazeDates::ParseExact(Trimmed(fallbackEndDate), remoteDateFormat);
    if (!date) date = base::DateTime::Parse(fallbackEndDate);
    if (!date) return base::DateTime::Of(2026, 4, 11, 23, 59, 59);
    return date->Date();
}

// Nothing comes back for blank or unreadable text, so the caller can choose another end.
std::optional<base::DateTime> EggCrazeConfig::TryParseRemoteEndTime(std::string_view text) const {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty()) return std::nullopt;
    const bool hasTime = trimmed.find(':') != std::string::npos || trimmed.find('T') != std::string::npos;
    std::optional<base::DateTime> parsed = EggCrazeDates::ParseExact(trimmed, remoteDateFormat);
    for (const std::string_view format : kEndFormats) {
        if (!parsed) parsed = EggCrazeDates::ParseExact(trimmed, format);
    }
    if (!parsed) parsed = base::DateTime::Parse(trimmed);
    if (!parsed) return std::nullopt;
    // A date without a time includes that whole day, so the end moves to the next midnight: with a
    // day-first format, 11/04/2026 ends at 00:00 on 12 April, while 11/04/2026 18:30 stays as
    // written.
    return hasTime ? *parsed : parsed->Date().AddDays(1);
}

// Ignores case and outer blanks, so " AddTube " is accepted. Only these four kinds can come from
// remote data; any other name is turned down.
std::optional<BonusDataReward> EggCrazeConfig::TryParseRemoteRewardType(std::string_view text) {
    const std::string name = Lower(Trimmed(text));
    if (name == "gold") return BonusDataReward::Gold;
    if (name == "undo") return BonusDataReward::Undo;
    if (name == "shuffle") return BonusDataReward::Shuffle;
    if (name == "addtube") return BonusDataReward::AddTube;
    return std::nullopt;
}

// Replaces rewards one by one, and a bad element is logged and skipped without stopping the rest.
// If a mile appears twice, the later element wins.
void EggCrazeConfig::ApplyRemoteRewards(const std::vector<EggCrazeRemoteRewardData>& list) {
    // The milestones must exist first, since a remote reward only changes one and never adds one.
    EnsureDefaultData();
    for (size_t k = 0; k < list.size(); ++k) {
        const EggCrazeRemoteRewardData& element = list[k];
        const std::optional<BonusDataReward> kind = TryParseRemoteRewardType(element.reward_type);
        if (element.mile <= 0 || element.quantity <= 0 || !kind) {
            base::LogWarning("EggCrazeConfig: Ignored invalid remote reward at index {}.", k);
            continue;
        }
        const auto found = std::ranges::find(milestones, element.mile, &EggCrazeMilestoneData::milestoneId);
        if (found == milestones.end()) {
            base::LogWarning("EggCrazeConfig: Ignored remote reward for unknown mile {}.", element.mile);
            continue;
        }
        found->reward = Reward{element.quantity, *kind};
    }
}

EggCrazeMilestoneData EggCrazeConfig::BuildMilestone(int id, int basket, int eggs, int guaranteedAttempt,
                                                     BonusDataReward kind, int amount) {
    return {id, basket, eggs, guaranteedAttempt, Reward{amount, kind}};
}

std::vector<EggCrazeTicketRule> EggCrazeConfig::BuildTicketRules() {
    return {{2, 2}, {3, 3}, {4, 3},  {5, 3},  {5, 3},  {6, 3},  {7, 4}, {7, 4},
            {8, 3}, {9, 4}, {10, 4}, {11, 3}, {13, 3}, {14, 4}, {15, 3}};
}

// The defaults have to meet Validate as well: ids run from 1, eggs go from 3 to 7, and baskets go
// up to 5, so lstSprRewardHolder needs at least five pictures.
std::vector<EggCrazeMilestoneData> EggCrazeConfig::BuildMilestones() {
    using enum BonusDataReward;
    return {BuildMilestone(1, 1, 3, 1, Gold, 50),    BuildMilestone(2, 1, 3, 3, Undo, 1),
            BuildMilestone(3, 1, 3, 3, Gold, 120),   BuildMilestone(4, 2, 4, 4, Shuffle, 1),
            BuildMilestone(5, 2, 4, 4, Undo, 1),     BuildMilestone(6, 2, 4, 4, Gold, 200),
            BuildMilestone(7, 3, 5, 5, Shuffle, 1),  BuildMilestone(8, 3, 5, 5, AddTube, 1),
            BuildMilestone(9, 3, 5, 5, Gold, 300),   BuildMilestone(10, 4, 6, 6, Undo, 2),
            BuildMilestone(11, 4, 6, 6, Gold, 450),  BuildMilestone(12, 4, 6, 6, Gold, 550),
            BuildMilestone(13, 4, 6, 6, Shuffle, 2), BuildMilestone(14, 5, 7, 7, AddTube, 1),
            BuildMilestone(15, 5, 7, 7, Gold, 1000)};
}

// If either list is empty both are replaced, so a filled list is lost when the other has nothing
// in it.
void EggCrazeConfig::EnsureDefaultData() {
    if (ticketRules.empty() || milestones.empty()) BuildDefaultData();
}

void EggCrazeConfig::BuildDefaultData() {
    ticketRules = BuildTicketRules();
    milestones = BuildMilestones();
}

// ---- Rewards

bool EggCrazeRewardHelper::TryGetResourceType(BonusDataReward kind, ResourceType& type) {
    switch (kind) {
        case BonusDataReward::Gold:
        case BonusDataReward::UnlimitedLive:
        case BonusDataReward::Undo:
        case BonusDataReward::Shuffle:
        case BonusDataReward::AddTube:
        case BonusDataReward::BG:
        case BonusDataReward::AddOrder:
        case BonusDataReward::Key:
            if (const std::optional<ResourceType> mapped = ToResourceType(kind)) {
                type = *mapped;
                return true;
            }
            break;
        default: break;
    }
    // Gold is only a filler here. Callers must go by the returned value, or an unknown reward
    // would be paid as gold.
    type = ResourceType::Gold;
    return false;
}

int EggCrazeRewardHelper::GetIconIndex(BonusDataReward kind) {
    switch (kind) {
        case BonusDataReward::Gold: return 0;
        case BonusDataReward::UnlimitedLive: return 1;
        case BonusDataReward::Undo: return 2;
        case BonusDataReward::Shuffle: return 3;
        case BonusDataReward::AddTube: return 4;
        case BonusDataReward::AddOrder: return 5;
        // Kinds without a picture give -1, which GetIcon turns into an empty name.
        default: return -1;
    }
}

std::string EggCrazeRewardHelper::GetIcon(const EggCrazeConfig& config, const Reward& reward) {
    const int index = GetIconIndex(reward.typeReward);
    if (index < 0 || index >= static_cast<int>(config.lstSprRewardIcons.size())) return {};
    return config.lstSprRewardIcons[static_cast<size_t>(index)];
}

// UnlimitedLive is counted in minutes, so 30 reads "30m", while 30 of anything else reads "x30".
// No reward gives no text.
std::string EggCrazeRewardHelper::FormatAmount(const std::optional<Reward>& reward) {
    if (!reward) return {};
    if (reward->typeReward == BonusDataReward::UnlimitedLive) return fmt::format("{}m", reward->rewardAmount);
    return fmt::format("x{}", reward->rewardAmount);
}

void EggCrazeRewardHelper::Grant(const Reward& reward) {
    ResourceType type;
    if (!TryGetResourceType(reward.typeReward, type)) return;
    // The minutes of UnlimitedLive are multiplied by 60 on the way into the player's data, so a
    // reward of 30 adds 1800. Other amounts go in as they are, and a kind without a resource adds
    // nothing.
    const int amount =
        reward.typeReward == BonusDataReward::UnlimitedLive ? reward.rewardAmount * 60 : reward.rewardAmount;
    IDataExt::PlayerData().hybridData.AddResource(type, amount, true);
}

void RegisterEggCrazeConfig() {
    FeatureConfigs::Register<EggCrazeConfig>(EggCrazeConfig::kFile);
}

}  // namespace Kavri
