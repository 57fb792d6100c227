// The magic streak's entries on the testers' panel.
#include "core/record/RecordParts.h"
#include "devtools/CheatCode.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "leaderboards/magic_streak/MagicStreakFeature.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void MagicStreakFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    CheatInput::AddField(panel, "Add Score Magic Streak", 10, [](Entry& entry) {
        const auto trophies = CheatInput::Int(entry);
        if (!trophies) return;
        const std::shared_ptr<FakeLeaderboardUserData>& row = PlayerPart<SimulatedBoardRecord>().userDataMagicStreak;
        // The row is first made by the controller or by a level's end, so the field can be used
        // before there is one.
        if (!row) return CheatInput::Refuse(entry, "the player has no row on the streak's board yet");
        // Goes past AddRankLevel, so streakCupWins catches up only when a level's end is next
        // booked.
        row->trophy += *trophies;
    });
    // The number is a step, not a multiplier: 4 shows as x25 and makes the next win pay 100.
    CheatInput::AddField(panel, "Set Bonus MagicStreak", PlayerPart<SimulatedBoardRecord>().coefficientsMagicStreak,
                         [](Entry& entry) {
                             if (const auto bonus = CheatInput::Int(entry, 0))
                                 PlayerPart<SimulatedBoardRecord>().coefficientsMagicStreak = *bonus;
                         });
}

}  // namespace Kavri
