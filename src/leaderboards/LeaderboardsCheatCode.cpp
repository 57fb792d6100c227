// The leaderboards' entries on the testers' panel.
#include "core/framework/IDataExt.h"
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "devtools/CheatCode.h"
#include "leaderboards/LeaderboardsFeature.h"
#include "leaderboards/SimulatedBoardRecord.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void LeaderboardsFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    CheatInput::AddField(panel, "Add Score Leaderboard", 10, [](Entry& entry) {
        const auto trophies = CheatInput::Int(entry);
        if (!trophies) return;
        const std::shared_ptr<FakeLeaderboardUserData>& row = PlayerPart<SimulatedBoardRecord>().userDataLeaderboard;
        if (!row) return CheatInput::Refuse(entry, "the player has no row on the board yet");
        row->trophy += *trophies;
        row->trophyWeekly += *trophies;
    });
    // The weekly board ranks the player by the wins themselves, and its bots by their own draw: these two only read
    // their fields, as testers of the online board expect.
    CheatInput::AddField(panel, "Set Self Trophy Weekly", 99, [](Entry& entry) { (void)CheatInput::Int(entry); });
    CheatInput::AddField(panel, "Set Bot Trophy Weekly", "bot_name,1,100", [](Entry& entry) {
        const auto parts = CheatInput::Split(entry, ',', 3, 3);
        if (!parts) return;
        if (IDataExt::Game().isHaveLeaderboard) LogWarning("Bot trophy setting is disabled under PlayFab.");
    });
}

}  // namespace Kavri
