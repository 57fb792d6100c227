// What the lucky wheel keeps of a player: "LUCKY_WHEEL_SAVE_DATA", saved with the player's record.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Record.h"

namespace Kavri {

/// Times are ticks of the local calendar; a day's mark is the ticks of its midnight, 0 for never.
struct LuckyWheelSaveData {
    static constexpr std::string_view SaveDataKey = "LUCKY_WHEEL_SAVE_DATA";

    bool hasStartedEvent = false;
    /// Opened in this cycle.
    bool hasEverOpened = false;
    bool hasSeenInfo = false;
    int energy = 0;
    /// 0 before the first cycle.
    int64_t cycleStartTicks = 0;
    int64_t lastFreeEnergyDateTicks = 0;
    int64_t lastAutoShowDateTicks = 0;
    /// The next chest to pay; the chest count once all are paid.
    int currentChestIndex = 0;
    int currentChestExp = 0;
    bool isCompleted = false;
    int energySpentThisCycle = 0;
    /// Cycles in which the player bet at least once.
    int participationTimes = 0;
    /// Automatic shows of the start screen before the player pressed start.
    int startPopupShowTimes = 0;
    bool hasTrackedJoin = false;
    FIELDS(hasStartedEvent, hasEverOpened, hasSeenInfo, energy, cycleStartTicks, lastFreeEnergyDateTicks,
           lastAutoShowDateTicks, currentChestIndex, currentChestExp, isCompleted, energySpentThisCycle,
           participationTimes, startPopupShowTimes, hasTrackedJoin)

    void ResetAllData() { *this = {}; }
};

}  // namespace Kavri
