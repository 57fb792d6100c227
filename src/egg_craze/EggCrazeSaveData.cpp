/*
 * Keeps the books of a player's progress through a milestone, and turns wrong guesses into text
 * and back. Each placement is stored twice, by wall and egg and by egg alone, so that a lookup can
 * ask for one wall or fall back on the egg's last slot. The resets nest: the one for all data runs
 * the cycle's, which runs the milestone's.
 */
#include "egg_craze/EggCrazeSaveData.h"

#include <charconv>

#include "egg_craze/EggCrazeConfig.h"

namespace Kavri {

// An egg without an entry counts as unlocked.
bool EggCrazeSaveData::IsMilestoneEggLocked(int egg) const {
    const auto found = lockedEggIndexes.find(egg);
    return found != lockedEggIndexes.end() && found->second;
}

void EggCrazeSaveData::SetMilestoneEggLocked(int egg, bool locked) {
    lockedEggIndexes[egg] = locked;
}

void EggCrazeSaveData::SetPlacedSlot(int wall, int egg, int slot) {
    placedSlotByTableAndEgg[BuildTableEggKey(wall, egg)] = slot;
    // Overwritten by each placement, whatever the wall. If egg 2 goes to slot 0 on wall 1 and then
    // to slot 3 on wall 2, this entry is 3 while "T1-E2" still gives 0.
    placedSlotByEggIndex[egg] = slot;
}

void EggCrazeSaveData::RemovePlacedSlot(int wall, int egg) {
    placedSlotByTableAndEgg.erase(BuildTableEggKey(wall, egg));
    // The egg's last slot goes too, even if another wall set it, so the fallback in
    // TryGetPlacedSlot finds nothing until the egg is placed again.
    placedSlotByEggIndex.erase(egg);
}

// On failure `slot` is left as the caller set it.
bool EggCrazeSaveData::TryGetPlacedSlot(int wall, int egg, int& slot) const {
    if (TryGetPlacedSlotByTableOnly(wall, egg, slot)) return true;
    const auto found = placedSlotByEggIndex.find(egg);
    if (found == placedSlotByEggIndex.end()) return false;
    slot = found->second;
    return true;
}

bool EggCrazeSaveData::TryGetPlacedSlotByTableOnly(int wall, int egg, int& slot) const {
    const auto found = placedSlotByTableAndEgg.find(BuildTableEggKey(wall, egg));
    if (found == placedSlotByTableAndEgg.end()) return false;
    slot = found->second;
    return true;
}

int EggCrazeSaveData::GetPlacedSlot(int wall, int egg, int fallback) const {
    int slot = fallback;
    return TryGetPlacedSlot(wall, egg, slot) ? slot : fallback;
}

std::string EggCrazeSaveData::BuildTableEggKey(int wall, int egg) {
    // The letters and the dash keep the pairs apart: wall 1 with egg 12 gives "T1-E12", wall 11
    // with egg 2 gives "T11-E2". The keys are saved, so another format would no longer find the
    // stored ones.
    return fmt::format("T{}-E{}", wall, egg);
}

bool EggCrazeSaveData::IsEventCompleted(const EggCrazeConfig* config) const {
    // With 3 milestones the indexes in play are 0 to 2, and 3 means completed. Without a config
    // the answer is no.
    return config && currentMilestoneIndex >= config->MilestoneCount();
}

void EggCrazeSaveData::ClearCurrentMilestoneRuntime() {
    lockedEggIndexes.clear();
    placedSlotByEggIndex.clear();
    placedSlotByTableAndEgg.clear();
    wrongPlacementHistory.clear();
    attemptsInCurrentMilestone = 0;
    ticketSpentInCurrentMilestone = 0;
    currentTableSpawnId = 0;
    // The id and the answer are dropped together, so that an old answer cannot be taken for the
    // next milestone's.
    cachedAnswerMilestoneId = -1;
    cachedMilestoneAnswer.reset();
}

void EggCrazeSaveData::ResetForCycle() {
    winCountSinceJoin = 0;
    doubleTicketEndTicks = 0;
    joinedTicks = 0;
    currentMilestoneIndex = 0;
    attemptsInCurrentMilestone = 0;
    ticketSpentInCurrentMilestone = 0;
    totalTicketSpent = 0;
    currentTableSpawnId = 0;
    hasJoinedEvent = false;
    hasTappedHomeIcon = false;
    canGainDoubleTicket = false;
    cachedAnswerMilestoneId = -1;
    cachedMilestoneAnswer.reset();
    ClearCurrentMilestoneRuntime();
}

void EggCrazeSaveData::ResetAllData() {
    tutorialShownStep = 0;
    // The same count that a new record starts with in the header; the two belong together.
    ticketCount = 5;
    ResetForCycle();
}

std::string EggCrazeHistory::Format(int milestone, int attempt, int wall, int egg, int slot) {
    return fmt::format("M{}-A{}-T{}-E{}-S{}", milestone, attempt, wall, egg, slot);
}

bool EggCrazeHistory::TryParseChunk(std::string_view chunk, char letter, int& value) {
    value = -1;
    if (chunk.size() < 2 || chunk.front() != letter) return false;
    int read = 0;
    const auto [rest, error] = std::from_chars(chunk.data() + 1, chunk.data() + chunk.size(), read);
    // from_chars stops at the first character that is no digit, so the end is checked as well:
    // "E12" reads as 12, while "E1x" fails.
    if (error != std::errc{} || rest != chunk.data() + chunk.size()) return false;
    value = read;
    return true;
}

std::optional<EggCrazeWrongEntry> EggCrazeHistory::TryParseWrongHistory(std::string_view text) {
    if (text.empty()) return std::nullopt;
    EggCrazeWrongEntry entry;
    const std::pair<char, int*> fields[] = {
        {'M', &entry.milestone}, {'A', &entry.attempt}, {'T', &entry.wall}, {'E', &entry.egg}, {'S', &entry.slot}};
    size_t start = 0;
    // Walks the parts between dashes. For "M3-A1-T2-E0-S4" the last part has no dash after it, so
    // `end` is cut to the text's size and the loop breaks there. A minus sign cannot survive this:
    // "S-1" falls into "S" and "1", and neither reads.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('-', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        for (const auto& [letter, field] : fields) {
            int value = -1;
            if (TryParseChunk(part, letter, value)) *field = value;
        }
        if (end == text.size()) break;
    }
    // The attempt and the wall may be missing and then stay -1; callers that use them must allow
    // for it.
    if (entry.milestone < 0 || entry.egg < 0 || entry.slot < 0) return std::nullopt;
    return entry;
}

}  // namespace Kavri
