// The simulated boards' authored values: the bots' names and countries, the rank tiers and the gold by place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace Kavri::FakeLeaderboard {

/// The name of a value is the tier's display text.
enum class FakeLeaderboardRankType { Novice, Apprentice, Master, GrandMaster, Elder, Sage, Unrank };
ENUM_NAMES(FakeLeaderboardRankType, Novice, Apprentice, Master, GrandMaster, Elder, Sage, Unrank)

/// The views of a simulated board.
enum class TypeRank { Weekly, World, Country };
ENUM_NAMES(TypeRank, Weekly, World, Country)

/// One rank tier, and the bots that are drawn in it.
struct LeaderboardRankData {
    static constexpr int kMostFakeUsers = 1000;

    FakeLeaderboardRankType rankName = FakeLeaderboardRankType::Unrank;
    /// All-time trophies from which the tier applies.
    int trophyToRankup = 0;
    int percentPlayer = 0;
    int numberFakeUser = 0;
    /// Both ends included.
    int minFakeTrophies = 0;
    int maxFakeTrophies = 0;
    /// The tier's badge.
    std::string rankView;
    FIELDS(rankName, trophyToRankup, percentPlayer, numberFakeUser, minFakeTrophies, maxFakeTrophies, rankView)
    /// Each bot is made and kept in the player's save.
    AT_MOST({numberFakeUser, kMostFakeUsers})
};

/// A suffix of a bot's name, as likely as its weight.
struct NameSuffix {
    std::string name;
    float percent = 0;
    FIELDS(name, percent)
};

/// A country of the bots, as likely as its weight.
struct NationalData {
    /// The id that rows store.
    int index = 0;
    std::string name;
    /// Shown in the Country view.
    std::string flag;
    /// The picture of a bot of this country in the other views.
    std::string avatar;
    float percent = 0;
    FIELDS(index, name, flag, avatar, percent)
};

/// A simulated board's settings. The tier board's are assets/config/FakeLeaderboardConfig.json; the magic streak keeps
/// its own file of the same kind.
struct FakeLeaderboardDataConfig {
    static constexpr std::string_view kFile = "FakeLeaderboardConfig";

    /// From this level on trophies are earned and the popup opens its board.
    int levelUnlockFeature = 0;
    /// The names below, as the designers type them: separated by commas.
    std::string nameInput;
    std::vector<std::string> nameList;
    std::vector<NameSuffix> nameSuffixList;
    std::vector<NationalData> nationalList;
    /// Ascending by trophyToRankup.
    std::vector<LeaderboardRankData> ranksList;
    /// Gold for places 1, 2, 3...
    std::vector<int> rewardRankList;
    FIELDS(levelUnlockFeature, nameInput, nameList, nameSuffixList, nationalList, ranksList, rewardRankList)
    void Validate() const;

    /// A base name with a weighted suffix, without spaces.
    std::string GeneratorNewName() const;
    /// A weighted country's id.
    int GeneratorNewNational() const;
    /// The bots' trophies, tier by tier, ascending within each. The weekly board takes only the lower half of the
    /// tiers.
    std::vector<int> GeneratorTrophiesList(bool isWeekly) const;
    /// The highest tier whose threshold the count reaches, or an Unrank tier with nothing else in it.
    LeaderboardRankData TrophyToRank(int trophy) const;
    /// None for an id that no country has.
    const NationalData* NationalByID(int id) const;
    /// 0 for a place that earns nothing.
    int GetRewardByRank(int rank) const;
    /// Rebuilds nameList from nameInput.
    void UpdateNames();
};

/// Loads the tier board's settings with the other configuration records.
void RegisterFakeLeaderboardConfig();

}  // namespace Kavri::FakeLeaderboard
