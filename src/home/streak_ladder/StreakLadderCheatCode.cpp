// The win streak's entry on the testers' panel, and its desktop key.
#include "core/Kavri.h"
#include "core/record/RecordParts.h"
#include "devtools/CheatCode.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/StreakLadderFeature.h"
#include "home/streak_ladder/StreakLadderRecord.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void StreakLadderFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    CheatInput::AddField(panel, "Set Count Streak", PlayerPart<StreakLadderRecord>().countWinStreak, [](Entry& entry) {
        if (const auto count = CheatInput::Int(entry, 0)) PlayerPart<StreakLadderRecord>().countWinStreak = *count;
    });
}

bool StreakLadderFeature::OnCheatKey(std::string_view key) {
    if (key != "T") return false;
    // The ladder plays its fall.
    PlayerPart<StreakLadderRecord>().isDownStreak = true;
    if (const Ref<PopupStreakLadder> popup = Screen<PopupStreakLadder>()) popup->Show();
    return true;
}

}  // namespace Kavri
