/*
 * Holds the rules of the tier board's settings and draws the bots from them. Validate sets the
 * conditions that the other methods lean on: lists to draw from that are not empty, unique country
 * indexes, and tiers in ascending order. The generators then make names, countries and trophy
 * counts at random, while the lookups turn a trophy count, a country id or a place into its entry
 * and have a fallback for values that match nothing.
 */
#include "leaderboards/tier_board/FakeLeaderboardDataConfig.h"

#include <algorithm>
#include <set>

#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"
#include "core/util/RandomHelper.h"

namespace Kavri::FakeLeaderboard {
namespace {

/// The weighted picks draw from a generator seeded with one of this many seeds.
constexpr int kPickSeeds = 100;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone ends here; without this check, substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Gives the position of the picked entry, not the entry. The weights are in the order of the
// entries, so the result indexes the same list. Callers make sure that the list is not empty.
template <class Entry>
size_t WeightedPick(const std::vector<Entry>& entries) {
    std::vector<float> weights;
    weights.reserve(entries.size());
    for (const Entry& entry : entries) weights.push_back(entry.percent);
    RandomPro pick(RandomHelper::Range(0, kPickSeeds));
    return static_cast<size_t>(pick.WeightRandom(weights));
}

}  // namespace

void FakeLeaderboardDataConfig::Validate() const {
    RequirePositive(levelUnlockFeature, "levelUnlockFeature");
    // The generators draw from these.
    RequireSome(nameList, "nameList");
    RequireSome(nationalList, "nationalList");
    std::set<std::string> suffixes;
    for (const NameSuffix& suffix : nameSuffixList) {
        base::Require(suffixes.insert(suffix.name).second, "nameSuffixList", "must not repeat a name");
        base::Require(suffix.percent >= 0, "nameSuffixList", "must not weigh below 0");
    }
    std::set<int> countries;
    for (const NationalData& country : nationalList) {
        base::Require(countries.insert(country.index).second, "nationalList", "must not repeat an index");
        base::Require(country.percent >= 0, "nationalList", "must not weigh below 0");
    }
    // Starting at -1 lets the first tier begin at 0 trophies and refuses a negative threshold. Two
    // tiers with the same threshold are refused as well.
    int previous = -1;
    for (const LeaderboardRankData& tier : ranksList) {
        base::Require(tier.rankName != FakeLeaderboardRankType::Unrank, "ranksList", "must name a real tier");
        // TrophyToRank relies on this order: it takes the first match from the top.
        base::Require(tier.trophyToRankup > previous, "ranksList", "must ascend by trophyToRankup");
        base::Require(tier.numberFakeUser >= 0, "ranksList", "must not draw fewer than 0 bots");
        base::Require(tier.minFakeTrophies <= tier.maxFakeTrophies, "ranksList", "must have min at most max");
        previous = tier.trophyToRankup;
    }
    for (const int gold : rewardRankList) base::Require(gold >= 0, "rewardRankList", "must not be below 0");
}

std::string FakeLeaderboardDataConfig::GeneratorNewName() const {
    std::string name = Trimmed(nameList.at(RandomHelper::Index(nameList.size())));
    // Suffixes are optional, unlike names and countries, so an empty list skips the pick.
    if (!nameSuffixList.empty()) name += nameSuffixList[WeightedPick(nameSuffixList)].name;
    // Trimming cleans only the ends of the base name. This also removes spaces inside it and those
    // from the suffix: "Ann Lee" with " 7" becomes "AnnLee7".
    std::erase(name, ' ');
    return name;
}

int FakeLeaderboardDataConfig::GeneratorNewNational() const {
    return nationalList.at(WeightedPick(nationalList)).index;
}

// A weekly board uses only the lower tiers, up to and including the middle position: with 7 tiers
// `half` is 3, so positions 0 to 3 take part. Each tier's values are sorted on their own and added
// in tier order, so the whole list ascends as long as the tiers' ranges do not overlap.
std::vector<int> FakeLeaderboardDataConfig::GeneratorTrophiesList(bool isWeekly) const {
    std::vector<int> trophies;
    const size_t half = ranksList.size() / 2;
    for (size_t i = 0; i < ranksList.size(); ++i) {
        if (isWeekly && i > half) continue;
        const LeaderboardRankData& tier = ranksList[i];
        RandomPro draw;
        std::vector<int> values;
        // A negative count cast to size_t would become a huge size and make reserve throw, hence
        // the floor of 0.
        values.reserve(static_cast<size_t>(std::max(0, tier.numberFakeUser)));
        for (int n = 0; n < tier.numberFakeUser; ++n) {
            values.push_back(draw.RangeFromTo(tier.minFakeTrophies, tier.maxFakeTrophies));
        }
        std::ranges::sort(values);
        trophies.insert(trophies.end(), values.begin(), values.end());
    }
    return trophies;
}

// Walks from the highest tier down. With thresholds 0, 50 and 120, a count of 70 fails 120 and
// stops at 50. A count below the lowest threshold, or an empty list, gives a default entry.
LeaderboardRankData FakeLeaderboardDataConfig::TrophyToRank(int trophy) const {
    for (auto tier = ranksList.rbegin(); tier != ranksList.rend(); ++tier) {
        if (tier->trophyToRankup <= trophy) return *tier;
    }
    return {};
}

// The pointer leads into `nationalList` and holds only while that list is unchanged; an unknown id
// gives null.
const NationalData* FakeLeaderboardDataConfig::NationalByID(int id) const {
    const auto found = std::ranges::find(nationalList, id, &NationalData::index);
    return found == nationalList.end() ? nullptr : &*found;
}

// Ranks start at 1. With three rewards, rank 3 reads position 2, and ranks 0 and 4 give no gold.
int FakeLeaderboardDataConfig::GetRewardByRank(int rank) const {
    if (rank < 1 || rank > std::ssize(rewardRankList)) return 0;
    return rewardRankList[static_cast<size_t>(rank - 1)];
}

// Rebuilds `nameList` from the comma-separated `nameInput`, dropping the old names. "Ann, Bob"
// gives two trimmed names. The part after the last comma is added too, so a trailing comma adds an
// empty name, and an empty input gives a single empty one.
void FakeLeaderboardDataConfig::UpdateNames() {
    nameList.clear();
    std::string_view rest = nameInput;
    while (true) {
        const auto comma = rest.find(',');
        nameList.push_back(Trimmed(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

void RegisterFakeLeaderboardConfig() {
    FeatureConfigs::Register<FakeLeaderboardDataConfig>(FakeLeaderboardDataConfig::kFile);
}

}  // namespace Kavri::FakeLeaderboard
