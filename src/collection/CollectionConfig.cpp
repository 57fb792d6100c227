/*
 * Checks the card collection's authored tables and answers lookups on them. Validate ties albums,
 * reward rows and card backs together. The larger part works out win-card milestones: configured
 * rows come first, and past the highest id further ones follow by arithmetic from
 * repeatWinCardFromLevel and repeatWinCardInterval. Those queries are not const because they first
 * settle the milestone list, from the JSON when it is empty. GetWinCardTargetLevel goes from id to
 * level and GetWinCardMilestoneIdByLevel from level to id, so a change to the repeating rule must
 * reach both, and FirstRepeatingLevel too.
 */
#include "collection/CollectionConfig.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "base/Json.h"
#include "base/Log.h"
#include "core/state/ConfigChecks.h"
#include "core/state/FeatureConfigs.h"

namespace Kavri {

namespace {

// std::nearbyint follows the current rounding mode, which is to nearest, ties to even, unless
// someone changes it: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The sort is stable, so rows that share an ID keep their authored order and a search by ID finds
// the first one written.
void DropInvalidAndSort(std::vector<DataLevelConfigGainCardData>& rows) {
    std::erase_if(rows, [](const DataLevelConfigGainCardData& row) { return row.ID <= 0 || row.Level <= 0; });
    std::ranges::stable_sort(rows, {}, &DataLevelConfigGainCardData::ID);
}

/// Rewards that the album's panel knows how to pay.
bool IsPaidByAlbumPanel(BonusDataReward type) {
    using enum BonusDataReward;
    return type == Gold || type == UnlimitedLive || type == Undo || type == Shuffle || type == AddTube ||
           type == AddOrder;
}

}  // namespace

std::string AlbumData::GetCardID(int index) const {
    return albumName + "_" + std::to_string(index);
}

CardCollectionType AlbumData::GetCardCollectionType(int index) const {
    if (index < 0 || index >= static_cast<int>(cardTypes.size())) return CardCollectionType::Common;
    return cardTypes[index];
}

CardNameStyle AlbumData::GetCardNameStyle(int index) const {
    if (index < 0 || index >= static_cast<int>(cardMaterials.size())) return CardNameStyle::Plain;
    return cardMaterials[index];
}

const std::string& AlbumData::GetCardName(int index) const {
    // Static, because the method returns a reference and a local string would be gone by the time
    // the caller read it.
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(cardName.size())) return kNone;
    return cardName[index];
}

int WinCardProgressData::ProgressPercent() const {
    return RoundHalfToEven(static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) * 100.0);
}

std::vector<CardTypeRateConfig> CollectionConfig::DefaultCardTypeRates() {
    using enum CardCollectionType;
    // Each row holds the weight among new cards, then among owned ones. Both columns add up to
    // 100, and Legend's 0 gives it no weight among owned cards.
    return {{Common, 50, 60}, {Rare, 30, 30}, {Epic, 15, 10}, {Legend, 5, 0}};
}

void CollectionConfig::Validate() const {
    RequirePositive(levelUnlock, "levelUnlock");
    base::Require(duplicateGoldPrice >= 0, "duplicateGoldPrice", "must not be below 0");
    RequireSome(albumDatas, "albumDatas");
    std::set<int> ids;
    std::set<std::string> names;
    for (const AlbumData& album : albumDatas) {
        // insert().second is false when the value was already in the set, which is how a repeated
        // id shows up. The filled set is used again below to check the reward rows.
        base::Require(ids.insert(album.id).second, "albumDatas", "must each have an id of their own");
        base::Require(!album.albumName.empty(), "albumDatas", "must each have a name");
        // The name is the prefix of the cards' ids: two albums of one name would share their cards.
        base::Require(names.insert(album.albumName).second, "albumDatas", "must each have a name of their own");
        base::Require(!album.albumSprite.empty(), "albumDatas", "must each have a cover");
        base::Require(album.CardCount() > 0, "albumDatas", "must each hold a card");
        base::Require(std::ranges::none_of(album.cardSprites, &std::string::empty), "albumDatas",
                      "must give every card a picture");
        base::Require(album.cardName.size() == album.cardSprites.size(), "albumDatas",
                      "must name every card, one name a picture");
    }
    // This loop finds albums with no reward row or with several; the next one finds rows whose
    // album does not exist. Together they make albums and rows match one to one, which
    // GetDataRewardByAlbum relies on when it takes the first hit.
    for (const AlbumData& album : albumDatas) {
        const auto rows = std::ranges::count(listDataRewardCollection, album.id, &DataRewardCollection::AlbumID);
        base::Require(rows == 1, "listDataRewardCollection", "must hold one row for every album");
    }
    for (const DataRewardCollection& row : listDataRewardCollection) {
        base::Require(ids.contains(row.AlbumID), "listDataRewardCollection", "names an album that is not there");
        RequirePositive(row.LevelUnlock, "listDataRewardCollection");
        RequireSome(row.rewards, "listDataRewardCollection");
        for (const Reward& reward : row.rewards) {
            base::Require(IsPaidByAlbumPanel(reward.typeReward), "listDataRewardCollection",
                          "gives only gold, unlimited lives, undo, shuffle, add tube or add order");
            RequirePositive(reward.rewardAmount, "listDataRewardCollection");
        }
    }
    // GetCardLockSprite uses the rarity's number as the index, so Common to Legend need entries 0
    // to 3.
    base::Require(cardLockSprites.size() >= 4, "cardLockSprites", "must give a back for each of the four rarities");
    for (const int rate : {newCardRateDefault, oldCardRateDefault, newCardRateAfterOldCard, oldCardRateAfterOldCard})
        base::Require(rate >= 0 && rate <= 100, "newCardRateDefault", "and the other shares must lie in 0..100");
    base::Require(repeatWinCardInterval >= 0, "repeatWinCardInterval", "must not be below 0");
}

int CollectionConfig::TotalPhoto() const {
    int total = 0;
    for (const AlbumData& album : albumDatas) total += album.CardCount();
    return total;
}

// The pointer leads into albumDatas: it is not the caller's to free, and it dangles once that
// vector is changed. Null for an unknown id.
const AlbumData* CollectionConfig::GetAlbum(int id) const {
    const auto found = std::ranges::find(albumDatas, id, &AlbumData::id);
    return found == albumDatas.end() ? nullptr : &*found;
}

const DataRewardCollection* CollectionConfig::GetDataRewardByAlbum(int id) const {
    const auto found = std::ranges::find(listDataRewardCollection, id, &DataRewardCollection::AlbumID);
    return found == listDataRewardCollection.end() ? nullptr : &*found;
}

std::string CollectionConfig::GetCardLockSprite(CardCollectionType cardType) const {
    const auto index = static_cast<int>(cardType);
    if (index < 0 || index >= static_cast<int>(cardLockSprites.size())) return {};
    return cardLockSprites[index];
}

int CollectionConfig::GetCardTypeRate(CardCollectionType cardType, bool isNewCardPool) const {
    // The optional keeps "no row" apart from "a weight of 0". An authored Rare row with a new-card
    // weight of -5 gives 0, and not the default table's 30, which counts only when Rare has no
    // row.
    const auto pick = [&](const std::vector<CardTypeRateConfig>& rows) -> std::optional<int> {
        const auto row = std::ranges::find(rows, cardType, &CardTypeRateConfig::cardType);
        if (row == rows.end()) return std::nullopt;
        return std::max(0, isNewCardPool ? row->newCardRate : row->oldCardRate);
    };
    if (const std::optional<int> own = pick(cardTypeRates)) return *own;
    return pick(DefaultCardTypeRates()).value_or(0);
}

// Rows already in the list win over the JSON, which is read only when the list is empty. Once the
// list holds valid rows in ID order, another call leaves it as it is, so the queries below can
// call this repeatedly and through one another.
void CollectionConfig::EnsureWinCardLevelConfigs() {
    if (!listDataLevelConfigGainCardData.empty()) {
        DropInvalidAndSort(listDataLevelConfigGainCardData);
        return;
    }
    listDataLevelConfigGainCardData = ParseWinCardLevelJson(winCardLevelJson);
}

std::vector<DataLevelConfigGainCardData> CollectionConfig::ParseWinCardLevelJson(std::string_view json) {
    // Blank text means that no milestones were authored, so it gives no rows and is not logged as
    // an error.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
    const auto readRows = [](const base::Json& list) {
        std::vector<DataLevelConfigGainCardData> rows;
        base::ReadInto(list, rows);
        return rows;
    };
    base::Json parsed;
    try {
        parsed = base::Json::Parse(json);
    } catch (const std::exception& error) {
        base::LogError("Parse win card level json failed: {}", error.what());
        return {};
    }
    // First as a list of lists of rows; whatever fails there is tried as one flat list.
    try {
        // The list is local to this attempt: if a later element fails, the rows gathered so far
        // are dropped with it and the flat reading below starts from nothing.
        std::vector<DataLevelConfigGainCardData> rows;
        for (const base::Json& inner : parsed.AsArray()) {
            if (inner.IsNull()) continue;
            std::vector<DataLevelConfigGainCardData> part = readRows(inner);
            rows.insert(rows.end(), part.begin(), part.end());
        }
        DropInvalidAndSort(rows);
        return rows;
    } catch (const std::exception&) {
    }
    try {
        std::vector<DataLevelConfigGainCardData> rows = readRows(parsed);
        DropInvalidAndSort(rows);
        return rows;
    } catch (const std::exception& error) {
        base::LogError("Parse win card level json failed: {}", error.what());
        return {};
    }
}

// Here the JSON wins over the list, the reverse of EnsureWinCardLevelConfigs. JSON that gives no
// rows leaves the present list in place, and the last call then tidies it.
void CollectionConfig::ConvertWinCardLevelJsonToData() {
    std::vector<DataLevelConfigGainCardData> rows = ParseWinCardLevelJson(winCardLevelJson);
    if (!rows.empty()) listDataLevelConfigGainCardData = std::move(rows);
    EnsureWinCardLevelConfigs();
}

bool CollectionConfig::IsValidWinCardLevelData(const DataLevelConfigGainCardData* row) {
    return row && row->ID > 0 && row->Level > 0;
}

const DataLevelConfigGainCardData* CollectionConfig::GetConfiguredWinCardData(int milestoneId) {
    EnsureWinCardLevelConfigs();
    const auto found =
        std::ranges::find(listDataLevelConfigGainCardData, milestoneId, &DataLevelConfigGainCardData::ID);
    return found == listDataLevelConfigGainCardData.end() ? nullptr : &*found;
}

int CollectionConfig::GetLastConfiguredWinCardId() {
    EnsureWinCardLevelConfigs();
    // With no rows the answer is 0, so the repeating milestones start at id 1.
    int last = 0;
    for (const DataLevelConfigGainCardData& row : listDataLevelConfigGainCardData) last = std::max(last, row.ID);
    return last;
}

// Gives the level of the row with the highest ID, which is not the highest Level if the authored
// levels do not rise with the ids. 0 when there are no rows.
int CollectionConfig::GetLastConfiguredWinCardLevel() {
    EnsureWinCardLevelConfigs();
    const DataLevelConfigGainCardData* last = nullptr;
    for (const DataLevelConfigGainCardData& row : listDataLevelConfigGainCardData) {
        if (!last || row.ID > last->ID) last = &row;
    }
    return last ? last->Level : 0;
}

// The level of the first milestone after the configured ones. With repeats from 103 every 6
// levels, a last row at level 90 gives 103, one at 103 gives 109 and one at 110 gives 116; no rows
// count as level 0 and give 103.
int CollectionConfig::FirstRepeatingLevel() {
    const int lastLevel = GetLastConfiguredWinCardLevel();
    return lastLevel < repeatWinCardFromLevel ? repeatWinCardFromLevel : lastLevel + repeatWinCardInterval;
}

// A configured row answers directly; a higher id is reached by stepping from the last row. With
// the last row {10, 97} and repeats from 103 every 6 levels, id 11 gives 103 and id 12 gives 109.
int CollectionConfig::GetWinCardTargetLevel(int milestoneId) {
    EnsureWinCardLevelConfigs();
    const int m = std::max(milestoneId, DefaultWinCardMilestoneId);
    if (const DataLevelConfigGainCardData* row = GetConfiguredWinCardData(m)) return row->Level;
    if (repeatWinCardInterval <= 0) return 0;
    const int lastId = GetLastConfiguredWinCardId();
    const int lastLevel = GetLastConfiguredWinCardLevel();
    // Without rows the walk starts one interval before the first repeating level: 103 - 6 = 97,
    // from which id 1 steps to 103 and id 2 to 109.
    int level = lastLevel > 0 ? lastLevel : repeatWinCardFromLevel - repeatWinCardInterval;
    // Reached for a gap in the authored ids: with rows 1 and 3 alone, id 2 gets the level of row
    // 3.
    if (m <= lastId) return level;
    for (int i = lastId + 1; i <= m; ++i)
        level = level < repeatWinCardFromLevel ? repeatWinCardFromLevel : level + repeatWinCardInterval;
    return level;
}

int CollectionConfig::GetPreviousWinCardTargetLevel(int milestoneId) {
    if (milestoneId <= 1) return levelUnlock;
    const int previous = GetWinCardTargetLevel(milestoneId - 1);
    return previous > 0 ? previous : levelUnlock;
}

// Finds the first milestone whose level is not below the given one, so a player exactly on a
// milestone still gets that milestone and not the next. Taking the first matching row relies on
// levels that rise with the ids.
int CollectionConfig::GetWinCardMilestoneIdByLevel(int level) {
    EnsureWinCardLevelConfigs();
    for (const DataLevelConfigGainCardData& row : listDataLevelConfigGainCardData) {
        if (row.Level >= level) return std::max(row.ID, DefaultWinCardMilestoneId);
    }
    int milestone = std::max(GetLastConfiguredWinCardId() + 1, DefaultWinCardMilestoneId);
    const int firstRepeating = FirstRepeatingLevel();
    if (repeatWinCardInterval > 0 && firstRepeating < level) {
        // Rounding up picks the next milestone ahead. With no rows and repeats from 103 every 6
        // levels, level 110 is 7 past the first: 7 / 6 rounds up to 2, so the id is 1 + 2 = 3,
        // whose target is 115. Level 109 gives id 2, whose target is 109 itself.
        milestone += static_cast<int>(
            std::ceil(static_cast<double>(level - firstRepeating) / static_cast<double>(repeatWinCardInterval)));
    }
    return milestone;
}

WinCardProgressData CollectionConfig::GetWinCardProgress(int level) {
    return GetWinCardProgress(level, GetWinCardMilestoneIdByLevel(level));
}

WinCardProgressData CollectionConfig::GetWinCardProgress(int level, int milestoneId) {
    WinCardProgressData data;
    data.milestoneId = std::max(milestoneId, DefaultWinCardMilestoneId);
    data.targetLevel = GetWinCardTargetLevel(data.milestoneId);
    // The first milestone has none before it, so its stretch starts at levelUnlock; so does one
    // whose predecessor has no level. With a previous level of 103 and a target of 109, level 106
    // stands at 3 / 6 = 0.5.
    const int before = milestoneId >= 2 ? GetWinCardTargetLevel(milestoneId - 1) : 0;
    data.previousLevel = before > 0 ? before : levelUnlock;
    data.currentLevel = level;
    if (data.previousLevel < data.targetLevel) {
        data.progress = std::clamp(
            static_cast<float>(level - data.previousLevel) / static_cast<float>(data.targetLevel - data.previousLevel),
            0.0f, 1.0f);
    } else {
        // Levels that do not rise leave no stretch to divide by, so progress is either full or
        // empty. A target of 0 means none could be worked out and stays empty.
        data.progress = data.targetLevel > 0 && level >= data.targetLevel ? 1.0f : 0.0f;
    }
    return data;
}

// Asks whether this very level is a milestone, not whether one has been passed. With no rows and
// repeats from 103 every 6 levels, 103, 109 and 115 are milestones and 106 is not.
bool CollectionConfig::CheckWinLevelCard(int level) {
    EnsureWinCardLevelConfigs();
    if (std::ranges::find(listDataLevelConfigGainCardData, level, &DataLevelConfigGainCardData::Level) !=
        listDataLevelConfigGainCardData.end())
        return true;
    if (repeatWinCardInterval <= 0 || level < repeatWinCardFromLevel) return false;
    const int firstRepeating = FirstRepeatingLevel();
    // The lower bound is needed because the remainder of a negative multiple is also 0. After a
    // last row at level 110 the repeats start at 116, and level 104, 12 below, would pass the
    // remainder test alone.
    return level >= firstRepeating && (level - firstRepeating) % repeatWinCardInterval == 0;
}

void RegisterCollectionConfig() {
    FeatureConfigs::Register<CollectionConfig>(CollectionConfig::kFile);
}

}  // namespace Kavri
