/*
 * Keeps the player's card collection: the cards owned, those still marked new and the album
 * rewards claimed. A saved card is an album id with an index, while callers use string ids;
 * ResolveCardId and CreateCardSaveData convert between the two through the config. Counts run over
 * the configured albums, so a saved card that fits none of them is left out. Changes to cards and
 * claims go into the shared record that LoadRecord puts into the pool, and CollectionDataChanged
 * then saves them or postpones the save.
 */
#include "collection/CollectionController.h"

#include <algorithm>

#include "base/Log.h"
#include "collection/CollectionTracking.h"
#include "collection/PopupCollection.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Pool.h"
#include "core/framework/Screen.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

void RefreshCollectionPopup() {
    if (const Ref<PopupCollection> popup = Screen<PopupCollection>()) popup->UpdateUI();
}

}  // namespace

void CollectionController::LoadRecord(DataController& data) {
    const std::shared_ptr<CollectionSaveData> record = data.LoadData<CollectionSaveData>(COLLECTION_SECRET);
    // The pool and the auto save get the same shared record, so what the methods here change
    // through collectionSaveData() is the object registered for saving.
    Pool::Set(record);
    data.SetAutoSaveObject(COLLECTION_SECRET, record);
}

void CollectionController::BehaviourAwake() {
    EnsureCollectionDataInitialized();
    // A config that is already in the pool is kept; the authored one is fetched only to fill the
    // gap.
    if (!Pool::HasRecord<CollectionConfig>()) Pool::Set(AuthoredShared<CollectionConfig>(CollectionConfig::kFile));
}

CollectionSaveData& CollectionController::collectionSaveData() {
    return Pool::Get<CollectionSaveData>();
}

// Null while the pool has no config, so callers test it and choose their own fallback.
CollectionConfig* CollectionController::collectionConfig() {
    return Pool::HasRecord<CollectionConfig>() ? &Pool::Get<CollectionConfig>() : nullptr;
}

int CollectionController::PlayerLevel() const {
    return IDataExt::PlayerData().level;
}

void CollectionController::EnsureCollectionDataInitialized() {
    // Every list of the record is always there; a stored null reads as an empty list.
    (void)collectionSaveData();
}

// The three level checks differ when there is no config: this one then compares with level 0,
// while IsUnlockedFeature and IsLockedByLevel both answer false. The last two are therefore not
// simply opposites.
bool CollectionController::IsUnlocked() const {
    const CollectionConfig* config = collectionConfig();
    return PlayerLevel() >= (config ? config->levelUnlock : 0);
}

bool CollectionController::IsUnlockedFeature() const {
    const CollectionConfig* config = collectionConfig();
    return config && PlayerLevel() >= config->levelUnlock;
}

bool CollectionController::IsLockedByLevel() const {
    const CollectionConfig* config = collectionConfig();
    return config && PlayerLevel() < config->levelUnlock;
}

int CollectionController::GetAlbumUnlockLevel(int albumID) const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return 0;
    const DataRewardCollection* row = config->GetDataRewardByAlbum(albumID);
    // An album without a reward row opens together with the whole collection.
    return row ? row->LevelUnlock : config->levelUnlock;
}

CardCollectionType CollectionController::GetCardType(const AlbumData& albumData, int cardIndex) const {
    return albumData.GetCardCollectionType(cardIndex);
}

std::string CollectionController::GetLockSpriteForCard(CardCollectionType cardType) const {
    const CollectionConfig* config = collectionConfig();
    return config ? config->GetCardLockSprite(cardType) : std::string();
}

// Empty when the album is no longer configured or the index lies outside it, as can happen with a
// save made under other tables.
std::string CollectionController::ResolveCardId(const CardSaveData& cardData) const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return {};
    const AlbumData* album = config->GetAlbum(cardData.albumID);
    if (!album || cardData.cardID < 0 || cardData.cardID >= album->CardCount()) return {};
    return album->GetCardID(cardData.cardID);
}

std::set<std::string> CollectionController::BuildCardIdSet(const std::vector<CardSaveData>& cards) const {
    std::set<std::string> ids;
    for (const CardSaveData& card : cards) {
        if (std::string id = ResolveCardId(card); !id.empty()) ids.insert(std::move(id));
    }
    return ids;
}

bool CollectionController::ContainsCardId(const std::vector<CardSaveData>& cards, std::string_view cardId) const {
    // A saved card that cannot be resolved also yields an empty id, so without this check an empty
    // cardId would match it and count as owned.
    if (cardId.empty()) return false;
    return std::ranges::any_of(cards, [&](const CardSaveData& card) { return ResolveCardId(card) == cardId; });
}

bool CollectionController::ContainsCardData(const std::vector<CardSaveData>& cards, const CardSaveData& cardData) {
    return std::ranges::find(cards, cardData) != cards.end();
}

// The reverse of ResolveCardId. It builds the configured ids and compares them instead of
// splitting the text, so an underscore inside an album name does no harm.
std::optional<CardSaveData> CollectionController::CreateCardSaveData(std::string_view cardId) const {
    const CollectionConfig* config = collectionConfig();
    if (cardId.empty() || !config) return std::nullopt;
    for (const AlbumData& album : config->albumDatas) {
        for (int index = 0; index < album.CardCount(); ++index) {
            if (album.GetCardID(index) == cardId) return CardSaveData{album.id, index};
        }
    }
    return std::nullopt;
}

bool CollectionController::IsCardCollected(std::string_view cardID) const {
    return ContainsCardId(collectionSaveData().albumCardCollected, cardID);
}

bool CollectionController::IsCardNew(std::string_view cardID) const {
    return ContainsCardId(collectionSaveData().albumCardNew, cardID);
}

// True only when the card was added: one already owned or an id that no album has changes nothing.
// Pass false for notifyDataChanged when adding several cards, and call CollectionDataChanged once
// afterwards.
bool CollectionController::AddNewCardInternal(std::string_view cardID, bool notifyDataChanged) {
    CollectionSaveData& data = collectionSaveData();
    if (ContainsCardId(data.albumCardCollected, cardID)) return false;
    const std::optional<CardSaveData> card = CreateCardSaveData(cardID);
    if (!card) return false;
    data.albumCardCollected.push_back(*card);
    if (!ContainsCardData(data.albumCardNew, *card)) data.albumCardNew.push_back(*card);
    if (notifyDataChanged) CollectionDataChanged();
    return true;
}

int CollectionController::GetAlbumProgress(int albumID) const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return 0;
    const AlbumData* album = config->GetAlbum(albumID);
    if (!album) return 0;
    // Being a set, it counts a card saved twice once, so progress cannot exceed the album's card
    // count.
    const std::set<std::string> owned = BuildCardIdSet(collectionSaveData().albumCardCollected);
    int count = 0;
    for (int index = 0; index < album->CardCount(); ++index) count += owned.contains(album->GetCardID(index)) ? 1 : 0;
    return count;
}

// Tells whether the album's reward has been claimed, not whether its cards are complete;
// GetCompletedAlbumIds answers that.
bool CollectionController::IsAlbumCollected(int albumID) const {
    return std::ranges::find(collectionSaveData().albumRewardClaimed, albumID) !=
           collectionSaveData().albumRewardClaimed.end();
}

// Only records the claim; no reward is handed out here. False for a negative id or a second claim,
// and then nothing is saved or redrawn.
bool CollectionController::MarkAlbumRewardClaimed(int albumID) {
    if (albumID < 0 || IsAlbumCollected(albumID)) return false;
    collectionSaveData().albumRewardClaimed.push_back(albumID);
    CollectionDataChanged();
    RefreshCollectionPopup();
    return true;
}

std::set<int> CollectionController::GetCompletedAlbumIds() const {
    std::set<int> ids;
    const CollectionConfig* config = collectionConfig();
    if (!config) return ids;
    for (const AlbumData& album : config->albumDatas) {
        // Without the first test an album with no cards would count as complete, since 0 >= 0.
        if (album.CardCount() > 0 && GetAlbumProgress(album.id) >= album.CardCount()) ids.insert(album.id);
    }
    return ids;
}

int CollectionController::GetTotalAlbumCompletedCount() const {
    return static_cast<int>(GetCompletedAlbumIds().size());
}

int CollectionController::GetTotalCardCollectedCount() const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return 0;
    int total = 0;
    for (const AlbumData& album : config->albumDatas) total += GetAlbumProgress(album.id);
    return total;
}

bool CollectionController::IsAllCardsCollected() const {
    const CollectionConfig* config = collectionConfig();
    const int total = config ? config->TotalPhoto() : 0;
    // Both numbers come from the same configured albums, so they can be compared. With no config
    // or no cards the total is 0 and the answer is false.
    return total > 0 && GetTotalCardCollectedCount() >= total;
}

// True only for a completed album whose reward is still unclaimed; once the reward is claimed the
// album no longer counts.
bool CollectionController::CheckHasAnyAlbumCompleted() const {
    return std::ranges::any_of(GetCompletedAlbumIds(), [this](int id) { return !IsAlbumCollected(id); });
}

bool CollectionController::HasAnyNewCardUnviewed() const {
    return !collectionSaveData().albumCardNew.empty();
}

void CollectionController::ClearDataMark(int albumID) {
    std::erase_if(collectionSaveData().albumCardNew,
                  [albumID](const CardSaveData& card) { return card.albumID == albumID; });
    RefreshCollectionPopup();
    CollectionDataChanged();
}

// The dot needs the feature switched on and unlocked, and then one of three reasons: the home
// notice has not been shown yet, a finished album awaits its claim, or a card is still marked new.
bool CollectionController::CheckShowDotNoti() const {
    if (!IDataExt::Game().isHaveCardCollection) return false;
    if (!IsUnlocked()) return false;
    return !collectionSaveData().wasShowNotiInHome || CheckHasAnyAlbumCompleted() || HasAnyNewCardUnviewed();
}

void CollectionController::TrackJoinCollectionFirstTime() {
    CollectionSaveData& data = collectionSaveData();
    if (data.hasJoinedCollection) return;
    // The flag is part of the save record, so the join event is not sent again while that record
    // keeps it.
    data.hasJoinedCollection = true;
    Report(TrackingEvent::JoinCollection());
}

WinCardProgressData CollectionController::GetWinCardProgress(int currentLevel) {
    EnsureCollectionDataInitialized();
    CollectionConfig* config = collectionConfig();
    return config ? config->GetWinCardProgress(currentLevel) : WinCardProgressData{};
}

bool CollectionController::TryClaimWinLevelCardReward(int currentLevel, const Action& callback) {
    const CollectionConfig* config = collectionConfig();
    if (!config || currentLevel < config->levelUnlock) return false;
    EnsureCollectionDataInitialized();
    const WinCardProgressData progress = GetWinCardProgress(currentLevel);
    // The milestone is looked up from the level itself, so a claim normally succeeds exactly on
    // one. With no rows and repeats from 103 every 6 levels, level 109 has target 109 and passes,
    // while 110 already aims at 115 and is turned down.
    if (progress.targetLevel <= 0 || currentLevel < progress.targetLevel) return false;
    if (IsAllCardsCollected()) {
        // With nothing left to collect, the callback runs at once and the result is still false.
        // The other false returns do not run it, and on success it travels with the event in p2.
        if (callback) callback();
        return false;
    }
    EventController::RaiseEvent(EventList::Collection::GET_CARD, {.p0 = 1, .p1 = "win_level", .p2 = callback});
    return true;
}

void CollectionController::CollectionDataChanged() {
    // While a hold is on, the request is only noted in hasHeldSave, so many changes can end in a
    // single save.
    if (heldSaves > 0) {
        hasHeldSave = true;
        return;
    }
    hasHeldSave = false;
    if (const Ref<DataController> data = Controllers::Get<DataController>()) data->SaveData();
}

void CollectionController::ResetCollectionSaveData() {
    collectionSaveData().ResetData();
    CollectionDataChanged();
}

bool CollectionController::CompleteAlbumCheat(int albumID) {
    const CollectionConfig* config = collectionConfig();
    if (!config) return false;
    const AlbumData* album = config->GetAlbum(albumID);
    if (!album || album->CardCount() == 0) return false;
    bool isAnyNew = false;
    // |= does not short-circuit, so the remaining cards are still added after the first new one.
    // Saving waits until after the loop.
    for (int index = 0; index < album->CardCount(); ++index)
        isAnyNew |= AddNewCardInternal(album->GetCardID(index), false);
    if (isAnyNew) CollectionDataChanged();
    return isAnyNew;
}

}  // namespace Kavri
