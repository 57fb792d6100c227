// The gift box's entries on the testers' panel.
#include "core/record/RecordParts.h"
#include "devtools/CheatCode.h"
#include "home/gift_box/GiftBoxFeature.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void GiftBoxFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    const GiftBoxRecord& box = PlayerPart<GiftBoxRecord>();
    // The box's levels count from 1; a lower one would be saved and read a row before the table from then on.
    CheatInput::AddField(panel, "Set GiftBoxLevel", box.giftBoxLevel, [](Entry& entry) {
        if (const auto level = CheatInput::Int(entry, 1)) PlayerPart<GiftBoxRecord>().giftBoxLevel = *level;
    });
    CheatInput::AddField(panel, "Set Progress GiftBoxLevel", box.giftBoxPoints, [](Entry& entry) {
        if (const auto points = CheatInput::Int(entry, 0)) PlayerPart<GiftBoxRecord>().giftBoxPoints = *points;
    });
    CheatInput::AddField(panel, "Set TotalGold GiftBoxLevel", box.totalGoldFromGiftBox, [](Entry& entry) {
        if (const auto gold = CheatInput::Int(entry, 0)) PlayerPart<GiftBoxRecord>().totalGoldFromGiftBox = *gold;
    });
}

}  // namespace Kavri
