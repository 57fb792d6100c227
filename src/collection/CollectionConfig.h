// The card collection's authored tables: the albums and their cards, each album's unlock level and completion reward,
// the draw's weights, and the milestones of won levels that give a card. assets/config/CollectionConfig.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "core/state/Reward.h"
#include "engine/audio/AudioClip.h"

namespace Kavri {

/// A card's rarity. Stored as its number.
enum class CardCollectionType { Common, Rare, Epic, Legend };
ENUM_NAMES(CardCollectionType, Common, Rare, Epic, Legend)

/// How a card's name is lettered: the colour of its outline.
enum class CardNameStyle { Plain, Ocean, Forest, Berry, Royal, Gold };
ENUM_NAMES(CardNameStyle, Plain, Ocean, Forest, Berry, Royal, Gold)

/// One album: a fixed list of picture cards.
struct AlbumData {
    /// The key of its reward row and of its saved cards.
    int id = 0;
    /// Shown, and the prefix of its cards' ids, so no two albums share one.
    std::string albumName;
    std::string albumSprite;
    /// One picture a card: their count is the album's.
    std::vector<std::string> cardSprites;
    /// By card; a card without an entry is Common.
    std::vector<CardCollectionType> cardTypes;
    std::vector<std::string> cardName;
    std::vector<CardNameStyle> cardMaterials;
    FIELDS(id, albumName, albumSprite, cardSprites, cardTypes, cardName, cardMaterials)

    int CardCount() const { return static_cast<int>(cardSprites.size()); }
    /// "{albumName}_{index}".
    std::string GetCardID(int index) const;
    CardCollectionType GetCardCollectionType(int index) const;
    CardNameStyle GetCardNameStyle(int index) const;
    const std::string& GetCardName(int index) const;
};

/// An album's unlock level and what completing it gives.
struct DataRewardCollection {
    int AlbumID = 0;
    /// From this level its cards can be drawn and it opens on the collection screen.
    int LevelUnlock = 0;
    std::vector<Reward> rewards;
    FIELDS(AlbumID, LevelUnlock, rewards)
};

/// A rarity's weight among new cards and among owned ones.
struct CardTypeRateConfig {
    CardCollectionType cardType = CardCollectionType::Common;
    int newCardRate = 0;
    int oldCardRate = 0;
    FIELDS(cardType, newCardRate, oldCardRate)
};

/// A won level that gives a card; ids from 1. Valid when both are above 0.
struct DataLevelConfigGainCardData {
    int ID = 0;
    int Level = 0;
    FIELDS(ID, Level)
};

/// Where a player stands between two win-card milestones. Worked out, never saved.
struct WinCardProgressData {
    int milestoneId = 0;
    int currentLevel = 0;
    int previousLevel = 0;
    int targetLevel = 0;
    /// 0 to 1.
    float progress = 0;

    bool IsValid() const { return targetLevel > 0; }
    bool IsComplete() const { return IsValid() && currentLevel >= targetLevel; }
    /// Rounded half to even: 12.5 gives 12.
    int ProgressPercent() const;
};

/// The two sounds of a pack's opening: its tear, and the cards turning.
struct CardCollectionAudioClips {
    engine::AudioClip openCard;
    engine::AudioClip appearCard;
    FIELDS(openCard, appearCard)
};

struct CollectionConfig {
    static constexpr std::string_view kFile = "CollectionConfig";

    int levelUnlock = 0;
    /// Gold for each duplicate drawn.
    int duplicateGoldPrice = 50;
    CardCollectionAudioClips audioClips;
    /// In display order.
    std::vector<AlbumData> albumDatas;
    /// One row an album.
    std::vector<DataRewardCollection> listDataRewardCollection;
    /// The back of a card not yet collected, by rarity.
    std::vector<std::string> cardLockSprites;
    static constexpr int kMostShare = 1'000'000;
    /// The shares of new and owned cards in a draw's pool, and the same right after a duplicate.
    int newCardRateDefault = 60;
    int oldCardRateDefault = 40;
    int newCardRateAfterOldCard = 70;
    int oldCardRateAfterOldCard = 30;
    std::vector<CardTypeRateConfig> cardTypeRates = DefaultCardTypeRates();
    /// The milestones as JSON, a list of {ID, Level} or a list of such lists; used when the list below is empty.
    std::string winCardLevelJson;
    std::vector<DataLevelConfigGainCardData> listDataLevelConfigGainCardData;
    /// After the last milestone, one every `repeatWinCardInterval` levels from this one.
    int repeatWinCardFromLevel = 103;
    int repeatWinCardInterval = 6;
    FIELDS(levelUnlock, duplicateGoldPrice, audioClips, albumDatas, listDataRewardCollection, cardLockSprites,
           newCardRateDefault, oldCardRateDefault, newCardRateAfterOldCard, oldCardRateAfterOldCard, cardTypeRates,
           winCardLevelJson, listDataLevelConfigGainCardData, repeatWinCardFromLevel, repeatWinCardInterval)
    /// A pack's gold adds a price to a duplicate, and a share is summed with its twin.
    AT_MOST({duplicateGoldPrice, kMostRewardAmount}, {newCardRateDefault, kMostShare}, {oldCardRateDefault, kMostShare},
            {newCardRateAfterOldCard, kMostShare}, {oldCardRateAfterOldCard, kMostShare})
    void Validate() const;

    static std::vector<CardTypeRateConfig> DefaultCardTypeRates();

    int TotalPhotoAlbum() const { return static_cast<int>(albumDatas.size()); }
    int TotalPhoto() const;
    const AlbumData* GetAlbum(int id) const;
    const DataRewardCollection* GetDataRewardByAlbum(int id) const;
    /// Empty for a rarity without one.
    std::string GetCardLockSprite(CardCollectionType cardType) const;
    /// A negative authored weight counts as 0; a rarity without a row takes the default table's.
    int GetCardTypeRate(CardCollectionType cardType, bool isNewCardPool) const;

    // ---- Win-level milestones. Each query first settles the list (EnsureWinCardLevelConfigs).
    int defaultWinCardPreviousLevel() const { return levelUnlock; }
    void EnsureWinCardLevelConfigs();
    /// Never fails: what cannot be read gives no rows, and is logged.
    static std::vector<DataLevelConfigGainCardData> ParseWinCardLevelJson(std::string_view json);
    void ConvertWinCardLevelJsonToData();
    static bool IsValidWinCardLevelData(const DataLevelConfigGainCardData* row);
    const DataLevelConfigGainCardData* GetConfiguredWinCardData(int milestoneId);
    int GetLastConfiguredWinCardId();
    int GetLastConfiguredWinCardLevel();
    /// The milestone that a player at `level` works towards.
    int GetWinCardMilestoneIdByLevel(int level);
    /// 0 when it cannot be worked out.
    int GetWinCardTargetLevel(int milestoneId);
    int GetPreviousWinCardTargetLevel(int milestoneId);
    WinCardProgressData GetWinCardProgress(int level);
    WinCardProgressData GetWinCardProgress(int level, int milestoneId);
    bool CheckWinLevelCard(int level);

private:
    /// Milestone ids count from this one.
    static constexpr int DefaultWinCardMilestoneId = 1;

    int FirstRepeatingLevel();
};

/// Loads the collection's tables with the other configuration records.
void RegisterCollectionConfig();

}  // namespace Kavri
