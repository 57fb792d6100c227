/*
 * Keeps the rules for the gift box's saved state. Points rise one at a time until the box is full,
 * and a claim sets them to zero and raises the level, which in turn picks the next requirement
 * from GiftBoxConfig. Apart from that, a block on extra tubes is set by the number held and lifted
 * by rewarded ads.
 */
#include "home/gift_box/GiftBoxRecord.h"

#include "core/framework/EventController.h"
#include "core/framework/EventList.h"
#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "home/gift_box/GiftBoxConfig.h"

namespace Kavri {
namespace {

constexpr int kFirstGiftBoxLevel = 3;
constexpr int kMostAddTubesBeforeBlock = 4;
constexpr int kAdsToLiftAddTubeBlock = 2;

int AddTubesHeld() {
    return Pool::Get<PlayerSecret>().hybridData.Peek(ResourceType::AddTube);
}

}  // namespace

void RegisterGiftBoxRecord() {
    RecordParts::Register<GiftBoxRecord>("isDailyRewardShowed");
}

bool GiftBoxRecord::IsGiftBoxUnlocked() const {
    const int level = Pool::Get<PlayerSecret>().level;
    // The player must be past the unlock level, not just on it: a value of 5 opens the box at
    // level 6. With the default of 0 the floor decides, and it opens at level 3.
    return Pool::Get<Game>().isHaveGiftBox && level >= kFirstGiftBoxLevel && level > levelUnlockGiftBox;
}

bool GiftBoxRecord::IsGiftBoxFull() const {
    return giftBoxPoints >= Authored<GiftBoxConfig>().GetPointsRequired(giftBoxLevel);
}

bool GiftBoxRecord::TryAddGiftBoxPoint() {
    // A full box takes no more points, so nothing carries over into the next level's box.
    if (!IsGiftBoxUnlocked() || IsGiftBoxFull()) return false;
    ++giftBoxPoints;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    return true;
}

void GiftBoxRecord::ClaimGiftBox() {
    giftBoxPoints = 0;
    ++giftBoxLevel;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GiftBoxRecord::TrackGiftBoxGoldReceived(int amount) {
    totalGoldFromGiftBox += amount;
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GiftBoxRecord::UpdateAddTubeBlockState() {
    // Holding 4 tubes sets no block, holding 5 does. Setting it again also restarts the count of
    // ads.
    if (AddTubesHeld() <= kMostAddTubesBeforeBlock) return;
    isAddTubeBlocked = true;
    countRAAfterAddTubeDepleted = 0;
}

void GiftBoxRecord::OnRAWatchedForAddTubeUnblock() {
    // An ad counts just while the block is on and no tubes are left. The first brings the count to
    // 1, the second to 2, which lifts the block.
    if (!isAddTubeBlocked || AddTubesHeld() > 0) return;
    if (++countRAAfterAddTubeDepleted >= kAdsToLiftAddTubeBlock) {
        isAddTubeBlocked = false;
        countRAAfterAddTubeDepleted = 0;
    }
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GiftBoxRecord::WriteDerived(base::Json& json) const {
    json.Set("IsGiftBoxUnlocked", IsGiftBoxUnlocked());
    json.Set("IsGiftBoxFull", IsGiftBoxFull());
}

}  // namespace Kavri
