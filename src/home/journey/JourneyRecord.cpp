/*
 * Works out which journey rewards the player has reached but not yet collected. The record keeps
 * bare level numbers and the track comes from the current configuration, so a level collected in
 * one journey also counts as collected in the other.
 */
#include "home/journey/JourneyRecord.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/GameConfig.h"
#include "core/util/SequenceHelper.h"
#include "home/journey/JourneyConfig.h"

namespace Kavri {

void RegisterJourneyRecord() {
    RecordParts::Register<JourneyRecord>("isNewWinstreak");
}

std::vector<int> JourneyRecord::GetRewardNotCollectList() const {
    std::vector<int> due = JourneyConfig::Current().ListLevelHasReward();
    const int level = Pool::Get<PlayerSecret>().level;
    // The track runs ahead of the player, so levels not yet reached must go too: with rewards at
    // 20, 30 and 45, a player at 30 who has collected 20 is owed only 30.
    std::erase_if(due, [this, level](int rewardLevel) {
        return rewardLevel > level || isCollectedJourneyRewardStreak(rewardLevel);
    });
    return due;
}

bool JourneyRecord::IsHaveJourneyRewardNotCollect() const {
    return !GetRewardNotCollectList().empty();
}

void JourneyRecord::AddLevelJourneyStreakCollected(int rewardLevel) {
    SequenceHelper::AddOnce(lstJourneyRewardStreakCollected, rewardLevel);
}

bool JourneyRecord::isCollectedJourneyRewardStreak(int rewardLevel) const {
    return SequenceHelper::Contains(lstJourneyRewardStreakCollected, rewardLevel);
}

}  // namespace Kavri
