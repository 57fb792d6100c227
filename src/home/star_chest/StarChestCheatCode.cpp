// The star chest's entries on the testers' panel.
#include "core/record/RecordParts.h"
#include "devtools/CheatCode.h"
#include "home/star_chest/StarChestFeature.h"
#include "home/star_chest/StarChestRecord.h"
#include "services/tools/CheatInput.h"

namespace Kavri::StarChest {

void StarChestFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    CheatInput::AddField(panel, "Set Star", 0, [](Entry& entry) {
        if (const auto stars = CheatInput::Int(entry, 1)) PlayerPart<StarChestRecord>().star = *stars;
    });
    // The first chest, 0, cannot be set.
    CheatInput::AddField(panel, "Set Chest (first = 0)", 0, [](Entry& entry) {
        if (const auto chest = CheatInput::Int(entry, 1)) PlayerPart<StarChestRecord>().chestIndex = *chest;
    });
}

}  // namespace Kavri::StarChest
