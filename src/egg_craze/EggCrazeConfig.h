// Egg Craze's authored values: its schedule and remote keys, the tickets that wins pay, the milestones with their
// eggs and rewards, the board's distances and times, and its pictures and sounds. assets/config/EggCrazeConfig.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "core/state/Reward.h"
#include "engine/audio/AudioClip.h"

namespace Kavri {

/// Read in list order: a rule covers that many wins after those of the rules before it.
struct EggCrazeTicketRule {
    static constexpr int kMostWins = 10'000;
    int winCount = 1;
    int ticketPerWin = 0;
    FIELDS(winCount, ticketPerWin)
    /// The rules' wins are summed.
    AT_MOST({winCount, kMostWins}, {ticketPerWin, kMostRewardAmount})
};

struct EggCrazeMilestoneData {
    int milestoneId = 1;
    /// From 1: the basket picture.
    int basketIconId = 1;
    /// Also the wall's slots, 3 to 7.
    int eggCount = 3;
    /// The attempt at which the whole answer is given.
    int guaranteedAttempt = 6;
    Reward reward{100, BonusDataReward::Gold};
    FIELDS(milestoneId, basketIconId, eggCount, guaranteedAttempt, reward)
};

/// One element of the remote reward list; `mile` is a milestone id.
struct EggCrazeRemoteRewardData {
    int mile = 0;
    std::string reward_type;
    int quantity = 0;
    FIELDS(mile, reward_type, quantity)
    AT_MOST({quantity, kMostRewardAmount})
};

struct EggCrazeAudioClips {
    engine::AudioClip clickBall;
    engine::AudioClip trueAnswer;
    engine::AudioClip goal;
    engine::AudioClip wrongBall;
    FIELDS(clickBall, trueAnswer, goal, wrongBall)
};

/// The board's distances, in canvas units, and its times, in seconds.
struct EggCrazeBoardValues {
    /// How far below its place a new wall starts its slide.
    float wallSpaceY = 480;
    float wallMoveDuration = 0.25f;
    /// Between stacked walls.
    float historyWallSpacingY = 300;
    int maxHistoryWallsDisplay = 10;
    float eggMoveDuration = 0.2f;
    float eggShrinkDuration = 0.18f;
    float nextMilestoneDelay = 0.35f;
    FIELDS(wallSpaceY, wallMoveDuration, historyWallSpacingY, maxHistoryWallsDisplay, eggMoveDuration,
           eggShrinkDuration, nextMilestoneDelay)
};

struct EggCrazeConfig {
    static constexpr std::string_view kFile = "EggCrazeConfig";
    static constexpr std::string_view DEFAULT_DATE_FORMAT = "dd/MM/yyyy";

    /// The event opens at the level after this one, unless the remote start level says otherwise.
    int unlockAfterWinLevel = 22;
    std::string remoteEnableKey = "egg_craze_enable";
    std::string remoteEndDateKey = "egg_craze_end_date";
    std::string remoteStartLevelKey = "level_start_zaruze_dizez";
    std::string remoteRewardsKey = "reward_zaruze_dizez";
    std::string remoteDateFormat = "dd/MM/yyyy";
    std::string fallbackEndDate = "12/04/2026";
    int ticketAfterAllMilestone = 3;
    std::vector<EggCrazeTicketRule> ticketRules;
    std::vector<EggCrazeMilestoneData> milestones;
    /// By icon index: Gold, UnlimitedLive, Undo, Shuffle, AddTube, AddOrder.
    std::vector<std::string> lstSprRewardIcons;
    /// By basket id - 1.
    std::vector<std::string> lstSprRewardHolder;
    std::optional<EggCrazeAudioClips> audioClips;
    EggCrazeBoardValues board;
    /// The host of the game's short links, which a link to the event names before "/fnFJD".
    std::string shortLinkHost;
    FIELDS(unlockAfterWinLevel, remoteEnableKey, remoteEndDateKey, remoteStartLevelKey, remoteRewardsKey,
           remoteDateFormat, fallbackEndDate, ticketAfterAllMilestone, ticketRules, milestones, lstSprRewardIcons,
           lstSprRewardHolder, audioClips, board, shortLinkHost)
    NOT_EMPTY(milestones)
    void Validate() const;

    /// 0 for no win; past the rules, `ticketAfterAllMilestone`.
    int GetTicketPerWin(int winNumber) const;
    /// None for an empty list; below 0 the first, past the end the last.
    const EggCrazeMilestoneData* GetMilestoneByIndex(int index) const;
    int MilestoneCount() const { return static_cast<int>(milestones.size()); }
    base::DateTime GetFallbackEndTime() const;
    /// The end that a remote text gives: a date alone ends with its day.
    std::optional<base::DateTime> TryParseRemoteEndTime(std::string_view text) const;
    void ApplyRemoteRewards(const std::vector<EggCrazeRemoteRewardData>& list);
    static std::optional<BonusDataReward> TryParseRemoteRewardType(std::string_view text);

    static std::vector<EggCrazeTicketRule> BuildTicketRules();
    static std::vector<EggCrazeMilestoneData> BuildMilestones();
    static EggCrazeMilestoneData BuildMilestone(int id, int basket, int eggs, int guaranteedAttempt,
                                                BonusDataReward kind, int amount);
    /// Both lists from the defaults when either is missing.
    void EnsureDefaultData();
    void BuildDefaultData();
};

/// What the event's rewards grant and how they show.
namespace EggCrazeRewardHelper {
/// False, with Gold, for kinds that grant nothing.
bool TryGetResourceType(BonusDataReward kind, ResourceType& type);
/// -1 for none.
int GetIconIndex(BonusDataReward kind);
std::string GetIcon(const EggCrazeConfig& config, const Reward& reward);
std::string FormatAmount(const std::optional<Reward>& reward);
void Grant(const Reward& reward);
}  // namespace EggCrazeRewardHelper

namespace EggCrazeDates {
/// Reads a date in that pattern exactly (d, dd, M, MM, yyyy, H, HH, mm, ss; a final Z for UTC; anything else stands
/// for itself). A UTC time is answered in local time.
std::optional<base::DateTime> ParseExact(std::string_view text, std::string_view pattern);
}  // namespace EggCrazeDates

void RegisterEggCrazeConfig();

}  // namespace Kavri
