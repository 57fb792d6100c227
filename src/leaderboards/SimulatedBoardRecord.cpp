/*
 * Keeps the times of the simulated board and its streak as ticks, where 0 means not set yet, and
 * renames the player's rows.
 */
#include "leaderboards/SimulatedBoardRecord.h"

#include "core/record/RecordParts.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

constexpr int kMagicStreakHours = 24;

using engine::Time;

}  // namespace

void RegisterSimulatedBoardRecord() {
    RecordParts::Register<SimulatedBoardRecord>("isDoneShowPiggyRequired2");
}

void SimulatedBoardRecord::SetTimeEndWeek(bool isStart) {
    // At a start, an end already set is kept; otherwise it is worked out anew.
    if (isStart && tickTimeEndWeek > 0) return;
    const base::DateTime today = Time::Now().Date();
    // With Sunday as 0, a Wednesday gives 4, and the week ends that Sunday at 23:59:59.
    const int daysToNextSunday = 7 - static_cast<int>(today.DayOfWeek());
    tickTimeEndWeek = today.AddDays(daysToNextSunday + 1).AddSeconds(-1).ticks;
}

base::DateTime SimulatedBoardRecord::lastTimeLeaderboard() {
    // The first call stamps the current time, so this getter changes the record.
    if (tickslastTimeLeaderboard == 0) tickslastTimeLeaderboard = Time::Now().ticks;
    return {tickslastTimeLeaderboard};
}

void SimulatedBoardRecord::BeginMagicStreak() {
    tickBeginMagicStick = Time::Now().ticks;
    tickTimeEndMagicStreak = Time::Now().AddHours(kMagicStreakHours).ticks;
    userDataMagicStreak = std::make_shared<FakeLeaderboardUserData>(true);
}

void SimulatedBoardRecord::OnRename(const std::string& name) {
    for (const auto& row : {userDataMagicStreak, userDataLeaderboard}) {
        // Either row may not exist yet.
        if (row) row->name = name;
    }
}

bool SimulatedBoardRecord::isFinishStreak() const {
    return tickTimeEndMagicStreak < Time::Now().ticks;
}

}  // namespace Kavri
