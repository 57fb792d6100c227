// The gift box's share of the player's record: its level and points, and the block on extra tubes that it gives.
#pragma once

#include "base/Record.h"

namespace Kavri {

struct GiftBoxRecord {
    bool IsGiftBoxUnlocked() const;
    bool IsGiftBoxFull() const;
    bool TryAddGiftBoxPoint();
    void ClaimGiftBox();
    void TrackGiftBoxGoldReceived(int amount);
    /// The box stops giving extra tubes to a player who hoards them...
    void UpdateAddTubeBlockState();
    /// ...until they have run out and watched two rewarded ads.
    void OnRAWatchedForAddTubeUnblock();
    void WriteDerived(base::Json& json) const;

    int levelUnlockGiftBox = 0;
    int giftBoxLevel = 1;
    int giftBoxPoints = 0;
    int totalGoldFromGiftBox = 0;
    int countRAAfterAddTubeDepleted = 0;
    bool isAddTubeBlocked = false;
    FIELDS(levelUnlockGiftBox, giftBoxLevel, giftBoxPoints, totalGoldFromGiftBox, countRAAfterAddTubeDepleted,
           isAddTubeBlocked)
};

/// Stores the part in the player's record, after the daily bonus.
void RegisterGiftBoxRecord();

}  // namespace Kavri
