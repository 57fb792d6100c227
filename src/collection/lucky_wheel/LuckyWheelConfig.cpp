/*
 * Holds the rules for the lucky wheel's settings: it checks them, supplies built-in slots and
 * chests, and lays remote rows over them. The remote methods change spinOptions and chests in
 * place and skip rows whose slot or chest number is out of range. They do not call Validate
 * themselves. Slots, chests and pictures are numbered from 1 in the data and from 0 in the
 * vectors, so lookups subtract 1 after a range check.
 */
#include "collection/lucky_wheel/LuckyWheelConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "engine/render/Sprite.h"

namespace Kavri {

namespace {

// TryParseRewardType searches this list, so a kind left out of it cannot be read by its enum name.
constexpr BonusDataReward kAllKinds[] = {BonusDataReward::Gold,     BonusDataReward::UnlimitedLive,
                                         BonusDataReward::Undo,     BonusDataReward::Shuffle,
                                         BonusDataReward::AddTube,  BonusDataReward::BG,
                                         BonusDataReward::AddOrder, BonusDataReward::Key,
                                         BonusDataReward::Card,     BonusDataReward::Shovel};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter because std::tolower is undefined for negative char values other than
        // EOF.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Returns a view into the given text, which must outlive it: " Gold\n" gives "Gold", and text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsInteger(std::string_view text) {
    long long value = 0;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is removed first. The
    // whole text must then be used up: "+12" passes, "12a" does not.
    if (!text.empty() && (text.front() == '+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

LuckyWheelSpinOption FallbackSlot(std::string id, int icon, int rate, int exp, bool isBonus = false) {
    return {.id = std::move(id),
            .icon = icon,
            .rate = rate,
            .expChest = exp,
            .bonusSpin = isBonus ? 1 : 0,
            .isBonus = isBonus,
            .hasReward = false};
}

}  // namespace

void LuckyWheelConfig::Validate() const {
    base::Require(unlockAtLevel >= 1, "unlockAtLevel", "must be at least 1");
    base::Require(freeEnergyPerDay >= 0, "freeEnergyPerDay", "must not be below 0");
    base::Require(energyPerWin >= 0, "energyPerWin", "must not be below 0");
    RequirePositive(startBonusEnergy, "startBonusEnergy");
    RequirePositive(adSpinReward, "adSpinReward");
    RequireAscending(betOptions, "betOptions");
    RequireSome(spinOptions, "spinOptions");
    // The wheel's picture has a slot every 45 degrees.
    base::Require(spinOptions.size() == 8, "spinOptions", "must hold the wheel's eight slots");
    for (const LuckyWheelSpinOption& slot : spinOptions) {
        base::Require(slot.rate >= 0, "spinOptions.rate", "must not be below 0");
        base::Require(slot.expChest >= 0, "spinOptions.expChest", "must not be below 0");
        base::Require(slot.bonusSpin >= 0, "spinOptions.bonusSpin", "must not be below 0");
        base::Require(slot.icon >= 1 && slot.icon <= static_cast<int>(slotIcons.size()), "spinOptions.icon",
                      "must number a picture of slotIcons");
        // A slot's rewardType counts only when hasReward is set, so Shovel is let through on a
        // slot without a reward.
        base::Require(slot.rewardType != BonusDataReward::Shovel || !slot.hasReward, "spinOptions.rewardType",
                      "must be something that the wheel can pay");
    }
    // Single slots may have rate 0, but at least one must be above it.
    base::Require(TotalRate() > 0, "spinOptions.rate", "must not all be 0");
    RequireAscending(chests, "chests", &LuckyWheelChest::expFull);
    for (const LuckyWheelChest& chest : chests) {
        RequireSome(chest.rewards, "chests.rewards");
        for (const LuckyWheelReward& reward : chest.rewards) {
            RequirePositive(reward.amount, "chests.rewards.amount");
            base::Require(reward.rewardType != BonusDataReward::Shovel, "chests.rewards.rewardType",
                          "must be something that the wheel can pay");
        }
    }
    for (const std::string& icon : slotIcons) {
        base::Require(engine::Sprite::Exists(icon), "slotIcons", "names a picture that the game does not have");
    }
    base::Require(engine::Sprite::Exists(energyIcon), "energyIcon", "names a picture that the game does not have");
}

// Adds in 64 bits and caps the result at the largest int, so large rates cannot overflow. Negative
// rates count as 0.
int LuckyWheelConfig::TotalRate() const {
    int64_t total = 0;
    for (const LuckyWheelSpinOption& slot : spinOptions) total += std::max(0, slot.rate);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

const LuckyWheelChest* LuckyWheelConfig::GetChestByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(chests.size())) return nullptr;
    return &chests[static_cast<size_t>(index)];
}

// An index past the end also counts as last, as does any index when there are no chests. With
// three chests, 2 and above are last.
bool LuckyWheelConfig::IsLastChestIndex(int index) const {
    return chests.empty() || index >= static_cast<int>(chests.size()) - 1;
}

void LuckyWheelConfig::FillFallback() {
    betOptions = {1, 2, 5, 10, 20};
    // The rates add up to 100, so each reads as a percentage; the bonus slot has 10. Icon numbers
    // count from 1, as SlotIcon expects.
    spinOptions = {FallbackSlot("R4", 4, 11, 6),          FallbackSlot("R2", 2, 14, 5), FallbackSlot("R5", 5, 12, 6),
                   FallbackSlot("R1", 1, 13, 5),          FallbackSlot("R3", 3, 12, 5), FallbackSlot("R2", 2, 13, 5),
                   FallbackSlot("Bonus", 6, 10, 0, true), FallbackSlot("R1", 1, 15, 5)};
    using enum BonusDataReward;
    chests = {{"Chest_01", 50, {{Gold, 100}, {Undo, 1}, {Card, 2}}},
              {"Chest_02", 200, {{Gold, 200}, {Shuffle, 1}, {Card, 2}}},
              {"Final_Chest", 400, {{Gold, 1000}, {AddTube, 1}, {Card, 4}}}};
}

// Gathers the valid rows by chest first, then swaps whole reward lists. With three chests and
// valid rows for mile 2 only, chests[1] gets exactly those rewards, in row order, and the other
// two keep theirs.
void LuckyWheelConfig::ApplyRemoteRewards(const std::vector<LuckyWheelRemoteRewardData>& rows) {
    if (rows.empty() || chests.empty()) return;
    std::vector<std::optional<std::vector<LuckyWheelReward>>> gathered(chests.size());
    for (const LuckyWheelRemoteRewardData& row : rows) {
        if (row.quantity <= 0 || row.mile < 1 || row.mile > static_cast<int>(chests.size())) continue;
        const std::optional<BonusDataReward> type = LuckyWheelRewards::TryParseRewardType(row.reward_type);
        if (!type) continue;
        auto& list = gathered[static_cast<size_t>(row.mile - 1)];
        // The list is created by the first valid row, so a chest whose rows were all skipped stays
        // empty here and is not overwritten below.
        if (!list) list.emplace();
        list->push_back({*type, row.quantity});
    }
    for (size_t i = 0; i < chests.size(); ++i) {
        if (gathered[i]) chests[i].rewards = std::move(*gathered[i]);
    }
}

// Each row changes one slot on its own and leaves the others as they are. If a slot appears twice
// the later row wins, and a negative rate becomes 0.
void LuckyWheelConfig::ApplyRemoteRates(const std::vector<LuckyWheelRemoteRateData>& rows) {
    for (const LuckyWheelRemoteRateData& row : rows) {
        if (row.slot < 1 || row.slot > static_cast<int>(spinOptions.size())) continue;
        spinOptions[static_cast<size_t>(row.slot - 1)].rate = std::max(0, row.rate);
    }
}

// Icon 1 gives slotIcons[0]; a number outside the list gives an empty string.
std::string LuckyWheelConfig::SlotIcon(int icon) const {
    if (icon < 1 || icon > static_cast<int>(slotIcons.size())) return {};
    return slotIcons[static_cast<size_t>(icon - 1)];
}

// Ignores case and outer blanks, and refuses whole numbers before comparing names. " add TUBE "
// matches no enum name because of its inner space, but the spaced spellings below the loop turn it
// into AddTube.
std::optional<BonusDataReward> LuckyWheelRewards::TryParseRewardType(std::string_view value) {
    const std::string_view name = Trimmed(value);
    if (name.empty() || IsInteger(name)) return std::nullopt;
    for (const BonusDataReward kind : kAllKinds) {
        if (SameIgnoringCase(name, base::EnumName(kind))) return kind;
    }
    if (SameIgnoringCase(name, "Unlimited Lives")) return BonusDataReward::UnlimitedLive;
    if (SameIgnoringCase(name, "Add Tube")) return BonusDataReward::AddTube;
    if (SameIgnoringCase(name, "Add Order")) return BonusDataReward::AddOrder;
    return std::nullopt;
}

void RegisterLuckyWheelConfig() {
    FeatureConfigs::Register<LuckyWheelConfig>(LuckyWheelConfig::kFile);
}

}  // namespace Kavri
