/*
 * Checks the bank's authored settings, and answers which tier applies and which showing of the
 * popup is due. GetCurrentTier is the gate: it gives null below the unlock level, and the
 * milestone tests then answer false. Those tests set the tier's amounts against the gold and the
 * shown flags in the player's record, so their answers change as the record does.
 */
#include "home/piggy_bank/PiggyBankConfig.h"

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "home/piggy_bank/PiggyBankRecord.h"

namespace Kavri {

namespace {

/// The popup's text and the showings read both milestones.
constexpr size_t kMilestones = 2;

const PiggyBankRecord& Bank() {
    return PlayerPart<PiggyBankRecord>();
}

}  // namespace

void PiggyBankTier::Validate() const {
    RequirePositive(goldPerLevel, "goldPerLevel");
    RequireAscending(milestoneGolds, "milestoneGolds");
    // The milestone tests below read entries 0 and 1 with no size check of their own.
    base::Require(milestoneGolds.size() >= kMilestones, "milestoneGolds", "must hold two milestones");
}

void PiggyBankConfig::Validate() const {
    RequirePositive(showPopupInterval, "showPopupInterval");
    RequireSome(tiers, "tiers");
    base::Require(milestoneText.size() == kMilestones, "milestoneText", "must hold a text to a milestone");
    // The popup picks a pack by its tier's index, so the lists must be equally long.
    base::Require(packs.size() == tiers.size(), "packs", "must hold one pack to a tier");
    for (const PiggyBankPack& pack : packs) {
        const bool hasGold = std::ranges::any_of(
            pack.resources, [](const ResourceConfig& resource) { return resource.type == ResourceType::Gold; });
        base::Require(hasGold, "packs", "must each hold a Gold entry, which takes the bank's gold");
    }
}

bool PiggyBankConfig::IsFeatureUnlocked() const {
    return Pool::Get<PlayerSecret>().level >= levelUnlock;
}

const PiggyBankTier* PiggyBankConfig::GetCurrentTier() const {
    if (!IsFeatureUnlocked() || tiers.empty()) return nullptr;
    // A saved tier outside the list takes the nearest one: with three tiers, 5 gives index 2 and
    // -1 gives index 0.
    return &tiers[std::clamp(Bank().piggyBankTier, 0, static_cast<int>(tiers.size()) - 1)];
}

bool PiggyBankConfig::IsMileStone1Reached() const {
    const PiggyBankTier* tier = GetCurrentTier();
    return tier && Bank().piggyBankGold >= tier->milestoneGolds[0] && !Bank().isDoneShowPiggyRequired1;
}

bool PiggyBankConfig::IsMileStone2Reached() const {
    const PiggyBankTier* tier = GetCurrentTier();
    return tier && Bank().piggyBankGold >= tier->milestoneGolds[1] && !Bank().isDoneShowPiggyRequired2;
}

bool PiggyBankConfig::IsMileStone2ReachedOver() const {
    const PiggyBankTier* tier = GetCurrentTier();
    const int returns = Pool::Get<GamePlayGroup>()->returnHomeCountToShowPiggyBank;
    // Zero is a multiple of every interval, hence the test for a positive count. With an interval
    // of 3, returns 3 and 6 qualify and 4 does not.
    return tier && Bank().piggyBankGold >= tier->milestoneGolds[1] && returns > 0 && returns % showPopupInterval == 0;
}

void RegisterPiggyBankConfig() {
    FeatureConfigs::Register<PiggyBankConfig>(PiggyBankConfig::kFile);
}

}  // namespace Kavri
