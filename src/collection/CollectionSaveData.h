// The collection's saved record, "COLLECTION_SECRET", and the opening sessions that a grant of cards is shown in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "collection/CollectionConfig.h"

namespace Kavri {

/// A card the player owns.
struct CardSaveData {
    int albumID = 0;
    /// The card's place in its album, despite the name.
    int cardID = 0;
    FIELDS(albumID, cardID)

    bool operator==(const CardSaveData&) const = default;
};

struct OpenCardDrawItemSaveData {
    int albumID = 0;
    int cardIndex = 0;
    std::string cardID;
    CardCollectionType cardType = CardCollectionType::Common;
    bool isDuplicate = false;
    FIELDS(albumID, cardIndex, cardID, cardType, isDuplicate)

    bool operator==(const OpenCardDrawItemSaveData&) const = default;
};

/// A pack kept in the record until it can be opened, or until its opening has been seen to its end.
struct OpenCardSessionSaveData {
    std::vector<OpenCardDrawItemSaveData> cards;
    int duplicateGold = 0;
    FIELDS(cards, duplicateGold)

    bool operator==(const OpenCardSessionSaveData&) const = default;
};

struct CollectionSaveData {
    static constexpr std::string_view kKey = "COLLECTION_SECRET";

    /// In the order gained.
    std::vector<CardSaveData> albumCardCollected;
    /// Owned cards not yet seen in their album.
    std::vector<CardSaveData> albumCardNew;
    std::vector<int> albumRewardClaimed;
    /// The last card drawn was a duplicate, which favours new cards in the next pick.
    bool wasLastDrawOldCard = false;
    /// The Collection tab was opened while its badge showed.
    bool wasShowNotiInHome = false;
    bool hasJoinedCollection = false;
    /// The cards drawn while locked have been offered, once the collection opened.
    bool hasAutoShownOpenCardOnUnlock = false;
    /// Packs drawn while locked; their duplicates' gold waits with them.
    std::vector<OpenCardSessionSaveData> dataCardGainLater;
    /// Packs drawn and paid whose opening has not been seen to its end (the game stopped before it, say); the next
    /// visit home opens them.
    std::vector<OpenCardSessionSaveData> dataCardUnopened;
    FIELDS(albumCardCollected, albumCardNew, albumRewardClaimed, wasLastDrawOldCard, wasShowNotiInHome,
           hasJoinedCollection, hasAutoShownOpenCardOnUnlock, dataCardGainLater, dataCardUnopened)

    /// The empty collection; the badge's and the first visit's marks stay.
    void ResetData();
};

/// A drawn card, as the pack shows it.
struct OpenCardDrawItem {
    int albumID = 0;
    int cardIndex = 0;
    std::string cardID;
    CardCollectionType cardType = CardCollectionType::Common;
    std::string cardSprite;
    bool isDuplicate = false;
};

/// One pack: at most kMaxCards cards, and the gold paid for its duplicates.
struct OpenCardSessionData {
    static constexpr int kMaxCards = 6;
    /// The most cards that one grant draws and flies, whatever a table, a save or a server asks: each is drawn, saved
    /// and shown on its own.
    static constexpr int kMostCardsInGrant = 10 * kMaxCards;
    std::vector<OpenCardDrawItem> cards;
    int duplicateGold = 0;
};

}  // namespace Kavri
