/*
 * Empties the record field by field; a new field survives a reset unless it is cleared here too.
 */
#include "collection/CollectionSaveData.h"

namespace Kavri {

void CollectionSaveData::ResetData() {
    albumCardCollected.clear();
    dataCardGainLater.clear();
    dataCardUnopened.clear();
    albumCardNew.clear();
    albumRewardClaimed.clear();
    wasLastDrawOldCard = false;
    hasAutoShownOpenCardOnUnlock = false;
}

}  // namespace Kavri
