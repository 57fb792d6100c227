// The piggy bank's entry on the testers' panel.
#include <algorithm>

#include "core/framework/IDataExt.h"
#include "core/framework/Screen.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigFile.h"
#include "devtools/CheatCode.h"
#include "home/main/ScreenMain.h"
#include "home/piggy_bank/PiggyBankConfig.h"
#include "home/piggy_bank/PiggyBankFeature.h"
#include "home/piggy_bank/PiggyBankRecord.h"
#include "play/screens/ScreenLevelWin.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void PiggyBankFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    // The field shows the tier counted from 0 and the entry reads it counted from 1, as the testers know it.
    CheatInput::AddField(
        panel, "Set Tier & Gold Piggy Bank", fmt::format("{},1000", PlayerPart<PiggyBankRecord>().piggyBankTier),
        [](Entry& entry) {
            const auto numbers = CheatInput::Ints(entry, ',', 2, 2, INT_MIN, INT_MAX);
            if (!numbers) return;
            const PiggyBankConfig& config = Authored<PiggyBankConfig>();
            if (config.tiers.empty()) return CheatInput::Refuse(entry, "the bank has no tiers");
            PiggyBankRecord& bank = PlayerPart<PiggyBankRecord>();
            bank.piggyBankTier = std::clamp((*numbers)[0] - 1, 0, static_cast<int>(config.tiers.size()) - 1);
            // Below the bank's level there is no tier, and the gold stays as it was.
            if (const PiggyBankTier* tier = config.GetCurrentTier(); tier && !tier->milestoneGolds.empty()) {
                bank.piggyBankGold = std::min((*numbers)[1], tier->milestoneGolds.back());
            }
            const Ref<GamePlayGroup> play = IDataExt::GamePlay();
            if (play && play->isInGamePlay) {
                if (const auto win = Screen<ScreenLevelWin>()) win->UpdateStateBtnPiggy();
            } else if (const auto home = Screen<ScreenMain>()) {
                home->UpdateStateBtnPiggy();
            }
        });
}

}  // namespace Kavri
