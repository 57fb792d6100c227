// The gift box's popup and its meter in a level.
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/gift_box/GiftBoxHolder.h"
#include "home/gift_box/GiftBoxRecord.h"
#include "home/gift_box/PopupGiftBox.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {
namespace {

void ShowPopup(BonusDataReward type, int amount, int multiplier) {
    // In a level the meter pays the claim and closes the popup; here the claim only closes it.
    const auto close = [] { Screen<PopupGiftBox>()->Hide(); };
    Screen<PopupGiftBox>()->ShowWithType(type, amount, multiplier, close, close);
}

void ShowMeter(int points) {
    IDataExt::Game().isHaveGiftBox = true;
    PlayerPart<GiftBoxRecord>().giftBoxLevel = 4;
    PlayerPart<GiftBoxRecord>().giftBoxPoints = points;
    Gallery::Exhibit(Make<GiftBoxHolder>().Scale(2));
}

}  // namespace

void AddGiftBoxSamples(Samples& samples) {
    samples.push_back({"PopupGiftBox", Stage::Level, [] { ShowPopup(BonusDataReward::Gold, 50, 3); }});
    samples.push_back({"PopupGiftBox.AddTube", Stage::Level, [] { ShowPopup(BonusDataReward::AddTube, 1, 2); }});
    samples.push_back({"GiftBoxHolder", Stage::Level, [] { ShowMeter(5); }});
    samples.push_back({"GiftBoxHolder.Full", Stage::Level, [] { ShowMeter(99); }});
}

}  // namespace Kavri
