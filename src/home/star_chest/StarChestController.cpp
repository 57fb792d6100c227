/*
 * Keeps the rules of stars and chests over two numbers in the player's record, the stars and the
 * index of the current chest. Tubes add or take stars, and ClaimChest spends them on as many
 * chests as they cover. The current chest is held as a copy, which UpdateCurrentChest renews at
 * the start and after each chest opened.
 */
#include "home/star_chest/StarChestController.h"

#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "home/star_chest/StarChestRecord.h"

namespace Kavri::StarChest {

// The record is read at the start step; until then the first chest stands.
StarChestController::StarChestController()
    : m_Config(AuthoredShared<StarChestConfig>(StarChestConfig::kFile)), m_CurChest(m_Config->CurrentChest(0)) {}

void StarChestController::BehaviourStart() {
    UpdateCurrentChest();
}

bool StarChestController::IsAvailable() const {
    // Both the game's switch and the player's level must allow it; earning, returning and the
    // question of a full chest all go through here.
    return Game().isHaveStarChest && PlayerData().level >= m_Config->levelUnlock;
}

bool StarChestController::EarnStar(int amount) {
    if (!IsAvailable()) return false;
    PlayerPart<StarChestRecord>().star += amount;
    return true;
}

bool StarChestController::ReturnStar(int amount) {
    if (!IsAvailable()) return false;
    PlayerPart<StarChestRecord>().star -= amount;
    return true;
}

bool StarChestController::HasAvailableChestToClaim() const {
    return IsAvailable() && PlayerPart<StarChestRecord>().star >= m_CurChest.exp;
}

std::tuple<int, int, std::vector<Reward>> StarChestController::GetCurrentProgress() const {
    return {PlayerPart<StarChestRecord>().star, m_CurChest.exp, m_CurChest.rewards};
}

void StarChestController::UpdateCurrentChest() {
    m_CurChest = m_Config->CurrentChest(PlayerPart<StarChestRecord>().chestIndex);
}

ChestRewards StarChestController::ClaimChest() {
    ChestRewards rewards;
    PlayerSecret& player = PlayerData();
    // With chests of 10, 20 and 30 stars, 35 stars open two: 35 falls to 25, then to 5, and the
    // index moves on by 2. It ends because each chest needs at least one star.
    while (player.Part<StarChestRecord>().star >= m_CurChest.exp) {
        for (const Reward& reward : m_CurChest.rewards) {
            // Amounts of one resource are summed across chests, so 50 gold and then 100 gold
            // become a single entry of 150.
            const auto same = std::ranges::find(rewards, reward.type, &ChestRewards::value_type::first);
            if (same == rewards.end()) {
                rewards.emplace_back(reward.type, reward.count);
            } else {
                same->second += reward.count;
            }
        }
        player.Part<StarChestRecord>().star -= m_CurChest.exp;
        ++player.Part<StarChestRecord>().chestIndex;
        UpdateCurrentChest();
    }
    return rewards;
}

}  // namespace Kavri::StarChest
