#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collection/CollectionConfig.h"
#include "collection/CollectionSaveData.h"
#include "core/framework/BaseController.h"

namespace Kavri {

class DataController;
class PopupAlbum;
class PopupCollection;
class PopupFxCollection;
class PopupOpenCard;

/// The card collection: which cards the player owns, which are new, which albums are complete and claimed, and every
/// card that the game grants, drawn by rarity and novelty into packs of at most six. A grant records its cards and
/// pays its duplicates at once; the packs are shown afterwards. While the player is below the collection's level the
/// packs and their gold wait in the record, and are offered at the first visit home once it opens.
///
/// Features that grant cards either call PrepareGetCardSessionDatas as they give the reward and, as they show it,
/// TryShowLockedCollectionFx or else ShowPreparedOpenCardPopup; or raise "Collection.GET_CARD", which draws and shows
/// at once.
class CollectionController : public BaseController {
public:
    static constexpr std::string_view COLLECTION_SECRET = CollectionSaveData::kKey;

    /// One card that a draw may pick.
    struct CardCandidate {
        int albumID = 0;
        int cardIndex = 0;
        std::string cardID;
        CardCollectionType cardType = CardCollectionType::Common;
        std::string cardSprite;
        bool isOwned = false;
    };

    /// The number of slots of a draw's pool.
    static constexpr int kPoolSize = 100;

    /// Reads the record, or a fresh one, puts it in the pool and has every save write it.
    static void LoadRecord(DataController& data);

    void BehaviourAwake() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    // ---- The record and the albums
    static CollectionSaveData& collectionSaveData();
    /// Empty when the tables are missing.
    static CollectionConfig* collectionConfig();

    void EnsureCollectionDataInitialized();
    bool IsUnlocked() const;
    bool IsUnlockedFeature() const;
    bool IsLockedByLevel() const;
    int GetAlbumUnlockLevel(int albumID) const;
    CardCollectionType GetCardType(const AlbumData& albumData, int cardIndex) const;
    std::string GetLockSpriteForCard(CardCollectionType cardType) const;
    /// Empty for a card whose album or place no longer exists.
    std::string ResolveCardId(const CardSaveData& cardData) const;
    std::set<std::string> BuildCardIdSet(const std::vector<CardSaveData>& cards) const;
    bool ContainsCardId(const std::vector<CardSaveData>& cards, std::string_view cardId) const;
    static bool ContainsCardData(const std::vector<CardSaveData>& cards, const CardSaveData& cardData);
    std::optional<CardSaveData> CreateCardSaveData(std::string_view cardId) const;
    bool IsCardCollected(std::string_view cardID) const;
    bool IsCardNew(std::string_view cardID) const;
    /// True when the card was not owned before; saves at once when `notifyDataChanged`.
    bool AddNewCardInternal(std::string_view cardID, bool notifyDataChanged);
    int GetAlbumProgress(int albumID) const;
    /// Its reward has been claimed.
    bool IsAlbumCollected(int albumID) const;
    /// False for a negative id or one claimed before; otherwise saves at once.
    bool MarkAlbumRewardClaimed(int albumID);
    std::set<int> GetCompletedAlbumIds() const;
    int GetTotalAlbumCompletedCount() const;
    int GetTotalCardCollectedCount() const;
    bool IsAllCardsCollected() const;
    /// Some album is complete and its reward waits.
    bool CheckHasAnyAlbumCompleted() const;
    bool HasAnyNewCardUnviewed() const;
    /// Forgets the "new" marks of an album, and saves.
    void ClearDataMark(int albumID);
    /// The badge of the Collection tab.
    bool CheckShowDotNoti() const;
    void TrackJoinCollectionFirstTime();
    WinCardProgressData GetWinCardProgress(int currentLevel);
    /// Grants a card when `currentLevel` reaches a milestone of won levels; runs `callback` itself when every card is
    /// owned.
    bool TryClaimWinLevelCardReward(int currentLevel, const Action& callback);
    /// Saves everything at once.
    void CollectionDataChanged();
    void ResetCollectionSaveData();
    bool CompleteAlbumCheat(int albumID);

    // ---- Draws and packs
    void HandleGetCard(int amount, const std::string& source, const Action& callback);
    /// Draws `amount` cards in packs, records them and pays their duplicates, or keeps the packs for later while the
    /// collection is locked. Empty when no card can be drawn.
    std::vector<OpenCardSessionData> PrepareGetCardSessionDatas(int amount, const std::string& source);
    std::optional<OpenCardSessionData> CalculateOpenCardSessionData(int amount, const std::string& source);
    /// Opens the packs; with none, or while locked, runs `callback` at once.
    void ShowOpenCardPopup(const std::vector<OpenCardSessionData>& sessionDatas, const Action& callback);
    void ShowPreparedOpenCardPopup(const std::vector<OpenCardSessionData>& sessionDatas, const Action& callback);
    /// While locked, flies `cardCount` cards from `startPos` toward the collection and answers true; `callback` runs
    /// when they have flown. Otherwise false, and the callback is the caller's.
    bool TryShowLockedCollectionFx(int cardCount, Ref<Node> startPos, const Action& callback);
    /// Opens the packs kept while locked, once, at the first chance after the unlock; false when it opened nothing.
    bool TryAutoShowOpenCardPopup(const Action& callback);
    /// Opens the packs whose opening was never seen to its end; false when there are none, or the collection is
    /// locked.
    bool TryShowUnopenedCardPopup(const Action& callback);
    void AddGoldReward(const std::vector<OpenCardSessionData>& dataList);
    void SaveCardSessionDatasForLater(const std::vector<OpenCardSessionData>& sessionDatas);
    static std::optional<OpenCardSessionSaveData> CreateOpenCardSessionSaveData(const OpenCardSessionData& sessionData);
    std::vector<OpenCardSessionData> RestoreCardSessionDatas(
        const std::vector<OpenCardSessionSaveData>& saveDatas) const;
    bool TryCreateOpenCardDrawItem(const OpenCardDrawItemSaveData& cardData, OpenCardDrawItem& drawItem) const;
    bool TryCreateOpenCardDrawItem(const CardSaveData& cardData, OpenCardDrawItem& drawItem) const;
    std::vector<CardCandidate> BuildUnlockedCardCandidates() const;
    std::optional<CardCandidate> PickCardCandidate(const std::vector<CardCandidate>& allCandidates,
                                                   const std::set<std::string>& selectedCardIds,
                                                   bool useDuplicateBiasRate) const;
    std::optional<CardCandidate> PickCardByTypeWeight(const std::vector<CardCandidate>& newCards,
                                                      const std::vector<CardCandidate>& oldCards,
                                                      bool useAfterOldCardRate) const;
    void GetPoolRates(bool useAfterOldCardRate, int& newRate, int& oldRate) const;
    std::vector<CardCandidate> BuildTypeWeightedPool(const std::vector<CardCandidate>& cards, int poolSize,
                                                     bool isNewCardPool) const;
    static void ShufflePool(std::vector<CardCandidate>& pool);
    int GetCardTypeWeight(CardCollectionType cardType, bool isNewCardPool) const;
    std::vector<OpenCardSessionData> BuildOpenCardSessionDatasFromNewCards() const;
    static std::vector<OpenCardSessionData> BuildLockedCardSessionDatas(int amount);

private:
    int PlayerLevel() const;
    /// Shows packs whose kept forms are `forms`; those leave the record once the opening has ended.
    void OpenPacks(const std::vector<OpenCardSessionData>& sessions, std::vector<OpenCardSessionSaveData> forms,
                   const Action& callback);
    /// Keeps the packs of a grant until their opening ends.
    void KeepUnopened(const std::vector<OpenCardSessionData>& sessions);
    void ForgetUnopened(const std::vector<OpenCardSessionSaveData>& forms);
    /// Appends the kept form of each pack that has cards; true when any was.
    static bool AppendSavedForms(const std::vector<OpenCardSessionData>& sessions,
                                 std::vector<OpenCardSessionSaveData>& kept);

    /// While a grant is being drawn its saves wait, so that its cards, its packs and its gold are saved together.
    int heldSaves = 0;
    bool hasHeldSave = false;
};

/// The card that the pool hands out at slot `k`: the card there when it holds that one slot alone, else the next
/// different card after it, round the end of the pool.
const CollectionController::CardCandidate& PickFromPool(const std::vector<CollectionController::CardCandidate>& pool,
                                                        size_t k);
/// How many of the pool's slots go to new cards, given the two shares.
int NewSlotsOf(int newRate, int oldRate);

}  // namespace Kavri
