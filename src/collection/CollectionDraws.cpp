// The drawing half of the collection: every card the game grants is drawn here, as it is granted.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "collection/CollectionController.h"
#include "collection/CollectionTracking.h"
#include "collection/PopupFxCollection.h"
#include "collection/PopupOpenCard.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/util/RandomHelper.h"
#include "home/main/ScreenMain.h"
#include "services/hub/ServicesController.h"

namespace Kavri {

namespace {

using Candidate = CollectionController::CardCandidate;

// With no services hub the event is dropped, so a draw goes on whether or not tracking is there.
void Report(const TrackingEvent::AnalyticEvent& event) {
    if (const Ref<ServicesController> services = IDataExt::Services()) services->PushEvent(event);
}

/// A uniform place in a list of that size.
size_t AnyIndex(size_t count) {
    // Callers in this file pass at least one: lists are tested for being empty first, and the
    // shuffle stops while two slots remain.
    return RandomHelper::Index(count);
}

/// The cards that a grant of `amount` draws, logged once when a grant asks for more.
int CapCardsInGrant(int amount) {
    // Zero and negative amounts pass through unchanged; the loops that split a grant into packs
    // then make none.
    if (amount <= OpenCardSessionData::kMostCardsInGrant) return amount;
    static bool isLogged = false;
    if (!std::exchange(isLogged, true)) {
        base::LogWarning("A grant of {0} cards gives {1}, the most that one grant draws", amount,
                         OpenCardSessionData::kMostCardsInGrant);
    }
    return OpenCardSessionData::kMostCardsInGrant;
}

}  // namespace

const Candidate& PickFromPool(const std::vector<Candidate>& pool, size_t k) {
    // The result refers into the pool, so the pool must outlive its use; at() throws when the slot
    // is past the end.
    const Candidate& drawn = pool.at(k);
    const auto sameAsDrawn = [&](const Candidate& other) { return other.cardID == drawn.cardID; };
    // The count includes the drawn slot itself, so one means that no other slot holds this card.
    if (std::ranges::count_if(pool, sameAsDrawn) <= 1) return drawn;
    // A card that fills several slots gives way to the next different one.
    for (size_t step = 1; step < pool.size(); ++step) {
        // With slots A, A, B and k = 0, step 1 meets A again and step 2 returns B. The index
        // wraps, so a draw near the end goes on from the front. The card returned may fill several
        // slots itself; it is not tested again.
        const Candidate& next = pool[(k + step) % pool.size()];
        if (!sameAsDrawn(next)) return next;
    }
    // Reached when every slot holds the same card, as when one card is left to pick from.
    return drawn;
}

int NewSlotsOf(int newRate, int oldRate) {
    // The same split as the fallback in GetPoolRates, so the two should change together; it also
    // keeps the division below from a zero divisor.
    if (newRate + oldRate <= 0) return 60;
    // The rates need not add up to 100: 100 and 100 give 50 slots, 1 and 2 give 33. An exact half
    // goes to the even number under the default rounding mode, so 1 and 7 give 12.5 and then 12.
    const double share = static_cast<double>(newRate) / static_cast<double>(newRate + oldRate) * 100.0;
    return std::clamp(static_cast<int>(std::nearbyint(share)), 0, CollectionController::kPoolSize);
}

void CollectionController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent != EventList::Collection::GET_CARD) return;
    // The event carries the amount, the source and the callback, in that order. The cards are
    // recorded by the time this call returns, so the refresh below already counts them.
    HandleGetCard(param.p0.AsInt(), param.p1.AsString(), param.p2.As<Action>());
    // The tab's badge and the icons follow the new cards, when the home screen is there.
    if (const Ref<ScreenMain> home = Screen<ScreenMain>()) home->UpdateUIAfterLoadRemoteConfig();
}

void CollectionController::HandleGetCard(int amount, const std::string& source, const Action& callback) {
    // The draw is complete and recorded before anything is shown, so the callback still runs when
    // there is no pack or no popup.
    ShowOpenCardPopup(PrepareGetCardSessionDatas(amount, source), callback);
}

std::vector<OpenCardSessionData> CollectionController::PrepareGetCardSessionDatas(int amount,
                                                                                  const std::string& source) {
    std::vector<OpenCardSessionData> sessions;
    // One save for the whole grant: a kill in its middle keeps neither cards without their packs nor packs
    // without their gold.
    ++heldSaves;
    // Capped before the split, so the limit holds for the grant as a whole and not for each pack.
    amount = CapCardsInGrant(amount);
    while (amount > 0) {
        // A grant of 14, if the cap lets it through, becomes packs of 6, 6 and 2.
        const int count = std::min(amount, OpenCardSessionData::kMaxCards);
        // Each pack builds its candidates anew from the record, so a card that was new in the
        // first pack can come up again as a duplicate in the second. Within one pack no card
        // repeats.
        if (std::optional<OpenCardSessionData> session = CalculateOpenCardSessionData(count, source))
            sessions.push_back(std::move(*session));
        // Counted down by what was asked for, not by what was drawn, so the loop ends even when no
        // card can be drawn.
        amount -= count;
    }
    if (IsLockedByLevel()) {
        // The gold is not paid on this branch. It stays inside the kept packs until
        // TryAutoShowOpenCardPopup pays it.
        SaveCardSessionDatasForLater(sessions);
    } else {
        AddGoldReward(sessions);
        // Kept before any popup opens, because ShowOpenCardPopup shows only packs that it finds in
        // this list.
        KeepUnopened(sessions);
    }
    // The count must drop before the save below, since a save asked for while it is above zero is
    // put off again.
    --heldSaves;
    if (hasHeldSave) CollectionDataChanged();
    return sessions;
}

void CollectionController::KeepUnopened(const std::vector<OpenCardSessionData>& sessions) {
    // Packs without cards have no kept form, so a grant that drew nothing leaves the list alone
    // and asks for no save.
    if (AppendSavedForms(sessions, collectionSaveData().dataCardUnopened)) CollectionDataChanged();
}

void CollectionController::ForgetUnopened(const std::vector<OpenCardSessionSaveData>& forms) {
    std::vector<OpenCardSessionSaveData>& kept = collectionSaveData().dataCardUnopened;
    bool isRemoved = false;
    // Each form removes one equal entry at most. If two identical packs are kept and one was
    // opened, the other stays. The forms must be a list apart from the record's own, because this
    // loop erases from that one.
    for (const OpenCardSessionSaveData& form : forms) {
        if (const auto found = std::ranges::find(kept, form); found != kept.end()) {
            kept.erase(found);
            isRemoved = true;
        }
    }
    if (isRemoved) CollectionDataChanged();
}

void CollectionController::OpenPacks(const std::vector<OpenCardSessionData>& sessions,
                                     std::vector<OpenCardSessionSaveData> forms, const Action& callback) {
    const Ref<Kavri::PopupOpenCard> popup = Screen<Kavri::PopupOpenCard>();
    if (!popup) {
        // Nothing showed them: they stay kept for the next visit home.
        if (callback) callback();
        return;
    }
    // The forms travel with the popup's end callback, so a kill while the packs are opening leaves
    // them in the record. The controller is looked up again at that point instead of being
    // captured.
    popup->Init(sessions, [forms = std::move(forms), callback] {
        if (const Ref<CollectionController> cards = Controllers::Get<CollectionController>())
            cards->ForgetUnopened(forms);
        // Runs after the packs are forgotten, so a callback that looks for unopened packs does not
        // find these again.
        if (callback) callback();
    });
    popup->Show();
}

std::optional<OpenCardSessionData> CollectionController::CalculateOpenCardSessionData(int amount,
                                                                                      const std::string& source) {
    if (amount <= 0) return std::nullopt;
    // The owned flags are those from the start of the pack. They stay good enough for the whole
    // pack because a picked card is never offered again in it.
    const std::vector<Candidate> candidates = BuildUnlockedCardCandidates();
    if (candidates.empty()) return std::nullopt;
    CollectionSaveData& data = collectionSaveData();
    // The config can be used without a test here: when it is missing the candidate list is empty
    // and the method has already returned.
    const int price = collectionConfig()->duplicateGoldPrice;
    OpenCardSessionData session;
    std::set<std::string> selected;
    // A pack never repeats a card, so it holds no more than there are candidates: 6 asked with 4
    // available gives 4.
    amount = std::min(amount, static_cast<int>(candidates.size()));
    // Whether the last card was a duplicate sets the rates for the next one. The record carries
    // that across packs and grants, so the first card here follows on from the last card drawn
    // before.
    bool wasDuplicate = data.wasLastDrawOldCard;
    bool isChanged = false;
    while (static_cast<int>(session.cards.size()) < amount) {
        const std::optional<Candidate> card = PickCardCandidate(candidates, selected, wasDuplicate);
        // Picks can run out before the amount is reached if candidates share an id, since one pick
        // then rules out all of them.
        if (!card) break;
        selected.insert(card->cardID);
        wasDuplicate = card->isOwned;
        session.cards.push_back(
            {card->albumID, card->cardIndex, card->cardID, card->cardType, card->cardSprite, card->isOwned});
        Report(TrackingEvent::CollectionClaim(source, card->cardID, card->isOwned));
        if (card->isOwned) {
            // Only added up here, and paid by AddGoldReward. At a price of 10, a pack with two
            // owned cards carries 20.
            session.duplicateGold += price;
        } else {
            // Passing false leaves the save to the end of the loop, so a pack asks for one save
            // and not one for each card.
            isChanged |= AddNewCardInternal(card->cardID, false);
        }
        if (wasDuplicate != data.wasLastDrawOldCard) {
            data.wasLastDrawOldCard = wasDuplicate;
            isChanged = true;
        }
    }
    if (isChanged) CollectionDataChanged();
    if (!session.cards.empty()) {
        // The daily task counts each card of the pack, duplicates included.
        EventController::RaiseEvent(EventList::DailyTask::ADD_PROGRESS_COLLECT_CARD,
                                    {.p0 = static_cast<int>(session.cards.size())});
    }
    return session;
}

void CollectionController::ShowOpenCardPopup(const std::vector<OpenCardSessionData>& sessionDatas,
                                             const Action& callback) {
    const CollectionConfig* config = collectionConfig();
    const Ref<Kavri::PopupOpenCard> popup = Screen<Kavri::PopupOpenCard>();
    // The callback still runs on each of these early ways out, so a caller waiting for the packs
    // to close is not left waiting.
    if (sessionDatas.empty() || !config || PlayerLevel() < config->levelUnlock || !popup) {
        if (callback) callback();
        return;
    }
    // Only packs that are still kept unopened show: one that a visit home has opened meanwhile shows no more.
    std::vector<OpenCardSessionSaveData> unmatched = collectionSaveData().dataCardUnopened;
    std::vector<OpenCardSessionData> shown;
    std::vector<OpenCardSessionSaveData> forms;
    for (const OpenCardSessionData& session : sessionDatas) {
        // Packs carry no number of their own and are matched by comparing whole kept forms. A
        // field added to the kept form must therefore come out the same here as when the pack was
        // stored.
        const std::optional<OpenCardSessionSaveData> form = CreateOpenCardSessionSaveData(session);
        if (!form) continue;
        const auto found = std::ranges::find(unmatched, *form);
        if (found == unmatched.end()) continue;
        // Taken from the copy only, so that two identical packs need two kept entries to show
        // both. The record itself changes when the opening ends.
        unmatched.erase(found);
        shown.push_back(session);
        forms.push_back(*form);
    }
    if (shown.empty()) {
        if (callback) callback();
        return;
    }
    OpenPacks(shown, std::move(forms), callback);
}

void CollectionController::ShowPreparedOpenCardPopup(const std::vector<OpenCardSessionData>& sessionDatas,
                                                     const Action& callback) {
    ShowOpenCardPopup(sessionDatas, callback);
}

bool CollectionController::TryShowLockedCollectionFx(int cardCount, Ref<Node> startPos, const Action& callback) {
    const Ref<Kavri::PopupFxCollection> popup = Screen<Kavri::PopupFxCollection>();
    // On false the callback has not been run, and the caller goes on with it.
    if (cardCount == 0 || !IsLockedByLevel() || !popup) return false;
    // Capped as the draw is, so no more cards fly than one grant can give.
    popup->Init(std::move(startPos), CapCardsInGrant(cardCount), callback);
    popup->Show();
    return true;
}

bool CollectionController::TryAutoShowOpenCardPopup(const Action& callback) {
    CollectionSaveData& data = collectionSaveData();
    const CollectionConfig* config = collectionConfig();
    if (data.hasAutoShownOpenCardOnUnlock || !config) return false;
    if (PlayerLevel() < config->levelUnlock) return false;
    // Set whether or not any packs were kept, so later calls on this record stop at the test
    // above.
    data.hasAutoShownOpenCardOnUnlock = true;
    std::vector<OpenCardSessionData> sessions = RestoreCardSessionDatas(data.dataCardGainLater);
    if (sessions.empty()) return false;
    // The packs' gold is paid in the save that moves them among the packs to open, before they show, so that an
    // opening cut short is offered again and paid no more.
    std::vector<OpenCardSessionSaveData> forms = std::move(data.dataCardGainLater);
    // A moved-from vector is valid but its contents are unspecified; clearing it makes sure that
    // the list is empty when saved.
    data.dataCardGainLater.clear();
    // AddGoldReward ends by asking for a save. Without the hold, that save would be written while
    // the packs are in neither list, and a kill just after it would lose them.
    ++heldSaves;
    AddGoldReward(sessions);
    --heldSaves;
    data.dataCardUnopened.insert(data.dataCardUnopened.end(), forms.begin(), forms.end());
    CollectionDataChanged();
    OpenPacks(sessions, std::move(forms), callback);
    return true;
}

bool CollectionController::TryShowUnopenedCardPopup(const Action& callback) {
    const CollectionConfig* config = collectionConfig();
    if (!config || PlayerLevel() < config->levelUnlock) return false;
    // A copy, because ForgetUnopened erases from the record's own list while it walks these forms.
    std::vector<OpenCardSessionSaveData> forms = collectionSaveData().dataCardUnopened;
    const std::vector<OpenCardSessionData> sessions = RestoreCardSessionDatas(forms);
    if (sessions.empty()) {
        // What no longer resolves to a card can never be opened.
        ForgetUnopened(forms);
        return false;
    }
    // Tested here so that the answer is false and the callback stays unused; OpenPacks would run
    // it at once without a popup.
    if (!Screen<Kavri::PopupOpenCard>()) return false;
    // No gold is paid here, since packs enter this list together with the payment of their
    // duplicates. All the forms are forgotten at the end, even though merging may show them as
    // fewer packs.
    OpenPacks(sessions, std::move(forms), callback);
    return true;
}

void CollectionController::AddGoldReward(const std::vector<OpenCardSessionData>& dataList) {
    // Added up in 64 bits and then cut to the largest int, so many large packs cannot wrap round
    // to a negative payment. A negative amount in one pack counts as zero and takes nothing from
    // the others.
    int64_t sum = 0;
    for (const OpenCardSessionData& session : dataList) sum += std::max(0, session.duplicateGold);
    if (sum <= 0) return;
    const int gold = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    Report(TrackingEvent::GoldIn("duplicate_card", gold, "Free"));
    IDataExt::PlayerData().hybridData.AddResource(ResourceType::Gold, gold, true);
    // The draw saved its cards at once; the gold of its duplicates goes into a save of its own just as soon, or a
    // kill before the next one would keep the cards drawn and lose their gold.
    CollectionDataChanged();
}

void CollectionController::SaveCardSessionDatasForLater(const std::vector<OpenCardSessionData>& sessionDatas) {
    if (AppendSavedForms(sessionDatas, collectionSaveData().dataCardGainLater)) CollectionDataChanged();
}

bool CollectionController::AppendSavedForms(const std::vector<OpenCardSessionData>& sessions,
                                            std::vector<OpenCardSessionSaveData>& kept) {
    bool isAdded = false;
    for (const OpenCardSessionData& session : sessions) {
        if (std::optional<OpenCardSessionSaveData> saved = CreateOpenCardSessionSaveData(session)) {
            kept.push_back(std::move(*saved));
            isAdded = true;
        }
    }
    return isAdded;
}

std::optional<OpenCardSessionSaveData> CollectionController::CreateOpenCardSessionSaveData(
    const OpenCardSessionData& sessionData) {
    // An empty pack has nothing to open, so it never reaches either kept list.
    if (sessionData.cards.empty()) return std::nullopt;
    OpenCardSessionSaveData saved{.duplicateGold = sessionData.duplicateGold};
    // The sprite is not stored; TryCreateOpenCardDrawItem takes it from the album again by album
    // and place.
    for (const OpenCardDrawItem& card : sessionData.cards)
        saved.cards.push_back({card.albumID, card.cardIndex, card.cardID, card.cardType, card.isDuplicate});
    return saved;
}

std::vector<OpenCardSessionData> CollectionController::RestoreCardSessionDatas(
    const std::vector<OpenCardSessionSaveData>& saveDatas) const {
    std::vector<OpenCardSessionData> result;
    // Short packs are merged into packs of six, in the order drawn; the index of the one being filled.
    std::optional<size_t> current;
    for (const OpenCardSessionSaveData& saved : saveDatas) {
        if (saved.cards.empty()) continue;
        std::vector<OpenCardDrawItem> cards;
        for (const OpenCardDrawItemSaveData& card : saved.cards) {
            if (OpenCardDrawItem item; TryCreateOpenCardDrawItem(card, item)) cards.push_back(std::move(item));
        }
        // Counted after cards that no longer resolve have dropped out, so the saved gold is shared
        // among the duplicates that will really be shown.
        int duplicates = static_cast<int>(std::ranges::count_if(cards, &OpenCardDrawItem::isDuplicate));
        int goldLeft = std::max(0, saved.duplicateGold);
        std::optional<size_t> firstReceiver;
        for (OpenCardDrawItem& card : cards) {
            // Filling goes on across saved packs: kept packs of 4 and 5 cards come back as 6 and
            // 3.
            if (!current || result[*current].cards.size() >= OpenCardSessionData::kMaxCards) {
                result.emplace_back();
                current = result.size() - 1;
            }
            const bool isDuplicate = card.isDuplicate;
            result[*current].cards.push_back(std::move(card));
            if (!firstReceiver) firstReceiver = current;
            if (duplicates >= 1 && isDuplicate) {
                // Dividing what is left by the duplicates still to come loses nothing to rounding.
                // With 25 gold and two duplicates the first takes 12 and the last 13. Each share
                // goes to the pack its card landed in, so a saved pack split over two shown ones
                // splits its gold too.
                const int share = goldLeft / duplicates;
                result[*current].duplicateGold += share;
                goldLeft -= share;
                --duplicates;
            }
        }
        // After the last duplicate nothing is left. Gold remains only when no duplicate resolved,
        // and then goes to the pack that took the first card of this saved pack.
        if (firstReceiver) result[*firstReceiver].duplicateGold += goldLeft;
    }
    return result;
}

bool CollectionController::TryCreateOpenCardDrawItem(const OpenCardDrawItemSaveData& cardData,
                                                     OpenCardDrawItem& drawItem) const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return false;
    const AlbumData* album = config->GetAlbum(cardData.albumID);
    // The album may have changed since the card was saved, so its place is tested before it is
    // used as an index.
    if (!album || cardData.cardIndex < 0 || cardData.cardIndex >= album->CardCount()) return false;
    // The saved id and rarity win over the album's present ones, so a kept pack shows what was
    // drawn. The album fills in the id only where the record has none.
    drawItem = {album->id,
                cardData.cardIndex,
                cardData.cardID.empty() ? album->GetCardID(cardData.cardIndex) : cardData.cardID,
                cardData.cardType,
                album->cardSprites[cardData.cardIndex],
                cardData.isDuplicate};
    return true;
}

bool CollectionController::TryCreateOpenCardDrawItem(const CardSaveData& cardData, OpenCardDrawItem& drawItem) const {
    const CollectionConfig* config = collectionConfig();
    if (!config) return false;
    const AlbumData* album = config->GetAlbum(cardData.albumID);
    // In this record cardID is a number, the card's place in its album, and not the text id that
    // draws use.
    if (!album || cardData.cardID < 0 || cardData.cardID >= album->CardCount()) return false;
    drawItem = {album->id,
                cardData.cardID,
                album->GetCardID(cardData.cardID),
                album->GetCardCollectionType(cardData.cardID),
                album->cardSprites[cardData.cardID],
                false};
    return true;
}

std::vector<Candidate> CollectionController::BuildUnlockedCardCandidates() const {
    std::vector<Candidate> candidates;
    const CollectionConfig* config = collectionConfig();
    if (!config) return candidates;
    const std::set<std::string> owned = BuildCardIdSet(collectionSaveData().albumCardCollected);
    for (const AlbumData& album : config->albumDatas) {
        // Albums above the player's level add no cards, so the draw can run empty and a pack can
        // come out short.
        if (GetAlbumUnlockLevel(album.id) > PlayerLevel()) continue;
        for (int index = 0; index < album.CardCount(); ++index) {
            std::string id = album.GetCardID(index);
            const bool isOwned = owned.contains(id);
            candidates.push_back(
                {album.id, index, std::move(id), GetCardType(album, index), album.cardSprites[index], isOwned});
        }
    }
    return candidates;
}

std::optional<Candidate> CollectionController::PickCardCandidate(const std::vector<Candidate>& allCandidates,
                                                                 const std::set<std::string>& selectedCardIds,
                                                                 bool useDuplicateBiasRate) const {
    std::vector<Candidate> newCards;
    std::vector<Candidate> oldCards;
    for (const Candidate& card : allCandidates) {
        // Skipped by id, which is what keeps a pack free of repeats.
        if (selectedCardIds.contains(card.cardID)) continue;
        (card.isOwned ? oldCards : newCards).push_back(card);
    }
    if (newCards.empty() && oldCards.empty()) return std::nullopt;
    return PickCardByTypeWeight(newCards, oldCards, useDuplicateBiasRate);
}

std::optional<Candidate> CollectionController::PickCardByTypeWeight(const std::vector<Candidate>& newCards,
                                                                    const std::vector<Candidate>& oldCards,
                                                                    bool useAfterOldCardRate) const {
    if (newCards.empty() && oldCards.empty()) return std::nullopt;
    // With only new cards all 100 slots are theirs, with only owned cards none are. The rates
    // matter only when both kinds are there.
    int newSlots = kPoolSize;
    if (newCards.empty()) {
        newSlots = 0;
    } else if (!oldCards.empty()) {
        int newRate = 0;
        int oldRate = 0;
        GetPoolRates(useAfterOldCardRate, newRate, oldRate);
        newSlots = NewSlotsOf(newRate, oldRate);
    }
    const int oldSlots = kPoolSize - newSlots;
    std::vector<Candidate> pool;
    if (newSlots > 0) pool = BuildTypeWeightedPool(newCards, newSlots, true);
    if (oldSlots > 0) {
        std::vector<Candidate> owned = BuildTypeWeightedPool(oldCards, oldSlots, false);
        pool.insert(pool.end(), owned.begin(), owned.end());
    }
    if (pool.empty())
        return newCards.empty() ? oldCards[AnyIndex(oldCards.size())] : newCards[AnyIndex(newCards.size())];
    // PickFromPool passes from a repeated card to its next different neighbour. Unshuffled, the
    // new cards would stand together before the owned ones, and that step would mostly stay within
    // the same kind.
    ShufflePool(pool);
    return PickFromPool(pool, AnyIndex(pool.size()));
}

void CollectionController::GetPoolRates(bool useAfterOldCardRate, int& newRate, int& oldRate) const {
    // Needs the config to be there; the draw gets this far only with candidates, and those come
    // from it.
    const CollectionConfig& config = *collectionConfig();
    newRate = std::clamp(useAfterOldCardRate ? config.newCardRateAfterOldCard : config.newCardRateDefault, 0, 100);
    oldRate = std::clamp(useAfterOldCardRate ? config.oldCardRateAfterOldCard : config.oldCardRateDefault, 0, 100);
    // Both rates at zero, or clamped to it, would leave no split to work out.
    if (newRate + oldRate <= 0) {
        newRate = 60;
        oldRate = 40;
    }
}

std::vector<Candidate> CollectionController::BuildTypeWeightedPool(const std::vector<Candidate>& cards, int poolSize,
                                                                   bool isNewCardPool) const {
    std::vector<Candidate> pool;
    if (cards.empty() || poolSize <= 0) return pool;
    // Each card as likely as its rarity weighs, or each as likely when none weighs anything.
    std::vector<int64_t> weights;
    weights.reserve(cards.size());
    for (const Candidate& card : cards) weights.push_back(GetCardTypeWeight(card.cardType, isNewCardPool));
    pool.reserve(poolSize);
    // Drawn with replacement, so one card can fill many slots. Weights of 3 and 1 over 60 slots
    // give about 45 and 15.
    for (int i = 0; i < poolSize; ++i) pool.push_back(cards[RandomHelper::WeightedIndex(weights)]);
    return pool;
}

void CollectionController::ShufflePool(std::vector<Candidate>& pool) {
    // Each slot swaps with a uniformly chosen one from itself to the end, which makes every order
    // equally likely. Writing i + 1 < size, and not i < size - 1, keeps an empty pool from
    // wrapping the unsigned size.
    for (size_t i = 0; i + 1 < pool.size(); ++i) std::swap(pool[i], pool[i + AnyIndex(pool.size() - i)]);
}

int CollectionController::GetCardTypeWeight(CardCollectionType cardType, bool isNewCardPool) const {
    const CollectionConfig* config = collectionConfig();
    return config ? config->GetCardTypeRate(cardType, isNewCardPool) : 0;
}

std::vector<OpenCardSessionData> CollectionController::BuildOpenCardSessionDatasFromNewCards() const {
    std::vector<OpenCardSessionData> sessions;
    std::set<std::string> seen;
    for (const CardSaveData& card : collectionSaveData().albumCardNew) {
        OpenCardDrawItem item;
        // A card must resolve before its id is noted, and a repeated id is passed over, so each
        // card shows once.
        if (!TryCreateOpenCardDrawItem(card, item) || !seen.insert(item.cardID).second) continue;
        if (sessions.empty() || sessions.back().cards.size() >= OpenCardSessionData::kMaxCards) sessions.emplace_back();
        sessions.back().cards.push_back(std::move(item));
    }
    return sessions;
}

std::vector<OpenCardSessionData> CollectionController::BuildLockedCardSessionDatas(int amount) {
    std::vector<OpenCardSessionData> sessions;
    amount = CapCardsInGrant(amount);
    while (amount > 0) {
        const int count = std::min(amount, OpenCardSessionData::kMaxCards);
        // The cards are default-made and stand only for their number; nothing is drawn or
        // recorded.
        sessions.push_back({.cards = std::vector<OpenCardDrawItem>(count)});
        amount -= count;
    }
    return sessions;
}

}  // namespace Kavri
