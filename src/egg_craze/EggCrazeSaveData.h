// What Egg Craze keeps of a player: "EGG_CRAZE_SAVE_DATA", saved with the player's record.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri {

struct EggCrazeConfig;

struct EggCrazeSaveData {
    static constexpr std::string_view SaveDataKey = "EGG_CRAZE_SAVE_DATA";
    /// The tutorial's last step: the first milestone's eggs are in the basket.
    static constexpr int kTutorialDone = 100;
    /// The event's popup was closed before the guided steps ended.
    static constexpr int kTutorialLeft = 8;

    bool hasJoinedEvent = false;
    /// Until then the home icon shows its notice; afterwards only while tickets remain.
    bool hasTappedHomeIcon = false;
    /// 0 not started, 1 to 8 the guided steps, 100 done.
    int tutorialShownStep = 0;
    int winCountSinceJoin = 0;
    int ticketCount = 5;
    /// The milestone count once all are done.
    int currentMilestoneIndex = 0;
    int attemptsInCurrentMilestone = 0;
    int ticketSpentInCurrentMilestone = 0;
    int totalTicketSpent = 0;
    /// The wall on which the current attempt is placed.
    int currentTableSpawnId = 0;
    int cachedAnswerMilestoneId = -1;
    /// Entry i is the right slot of egg i.
    std::optional<std::vector<int>> cachedMilestoneAnswer;
    /// Local calendar ticks.
    int64_t doubleTicketEndTicks = 0;
    int64_t joinedTicks = 0;
    /// 0 for a player who never started.
    int64_t eventStartTicks = 0;
    std::map<int, bool> lockedEggIndexes;
    /// The last slot placed or submitted for each egg, whatever the wall.
    std::map<int, int> placedSlotByEggIndex;
    /// By "T{wall}-E{egg}".
    std::map<std::string, int> placedSlotByTableAndEgg;
    /// "M{milestone}-A{attempt}-T{wall}-E{egg}-S{slot}", one per wrong egg of an accepted submit.
    std::vector<std::string> wrongPlacementHistory;
    bool canGainDoubleTicket = false;
    FIELDS(hasJoinedEvent, hasTappedHomeIcon, tutorialShownStep, winCountSinceJoin, ticketCount, currentMilestoneIndex,
           attemptsInCurrentMilestone, ticketSpentInCurrentMilestone, totalTicketSpent, currentTableSpawnId,
           cachedAnswerMilestoneId, cachedMilestoneAnswer, doubleTicketEndTicks, joinedTicks, eventStartTicks,
           lockedEggIndexes, placedSlotByEggIndex, placedSlotByTableAndEgg, wrongPlacementHistory, canGainDoubleTicket)

    bool isInTutorial() const { return tutorialShownStep < kTutorialDone; }
    void Init() {}

    bool IsMilestoneEggLocked(int egg) const;
    void SetMilestoneEggLocked(int egg, bool locked);
    void SetPlacedSlot(int wall, int egg, int slot);
    void RemovePlacedSlot(int wall, int egg);
    /// By the wall first, then by the egg.
    bool TryGetPlacedSlot(int wall, int egg, int& slot) const;
    bool TryGetPlacedSlotByTableOnly(int wall, int egg, int& slot) const;
    int GetPlacedSlot(int wall, int egg, int fallback) const;
    static std::string BuildTableEggKey(int wall, int egg);
    bool IsEventCompleted(const EggCrazeConfig* config) const;
    void ClearCurrentMilestoneRuntime();
    /// The testers' reset: keeps the tickets, the tutorial and the start.
    void ResetForCycle();
    void ResetAllData();
};

/// One wrong egg of the history, as written.
struct EggCrazeWrongEntry {
    int milestone = -1;
    int attempt = -1;
    int wall = -1;
    int egg = -1;
    int slot = -1;
};

namespace EggCrazeHistory {
std::string Format(int milestone, int attempt, int wall, int egg, int slot);
/// Needs the milestone, the egg and the slot; a part that does not read is passed over, and a later part of the
/// same letter wins.
std::optional<EggCrazeWrongEntry> TryParseWrongHistory(std::string_view text);
/// One part of an entry: `letter`, then a whole number, read into `value` (-1 when it does not read).
bool TryParseChunk(std::string_view chunk, char letter, int& value);
}  // namespace EggCrazeHistory

}  // namespace Kavri
