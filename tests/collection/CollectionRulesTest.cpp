/*
 * Checks the collection's rules on small tables made in the tests, then the reveal of a single
 * card on a stage. The Collection fixture puts a table and a save record into the pool and keeps
 * pointers to both, so a test can alter either one and ask the controller again. The table tests
 * need no controller and read or build their configs directly. The draw tests follow a grant from
 * the request through packs, ownership and the gold of duplicates to the packs kept while the
 * collection is locked.
 */
#include <climits>
#include <numeric>

#include "collection/CardRewardUI.h"
#include "collection/CollectionController.h"
#include "core/record/RecordFixture.h"
#include "core/state/ConfigFile.h"
#include "support/Stage.h"

namespace Kavri {
namespace {

using Candidate = CollectionController::CardCandidate;

// The cards are all alike in name and picture, so they are told apart by their index alone. With
// no types given, each counts as Common.
AlbumData Album(int id, std::string name, int cards, std::vector<CardCollectionType> types = {}) {
    AlbumData album{.id = id, .albumName = std::move(name), .albumSprite = "cards/cover_ocean"};
    for (int i = 0; i < cards; ++i) {
        album.cardSprites.push_back("cards/fish");
        album.cardName.push_back("Card");
    }
    album.cardTypes = std::move(types);
    return album;
}

/// A player at level 40 with two albums of their own: "Sea" (id 1, four cards, open from 10) and "Farm" (id 2, five
/// cards, open from 50); the collection itself opens at 30.
class Collection : public RecordFixture {
protected:
    // Member initialisers run before this body, so the controller is spawned before the tables and
    // the record enter the pool.
    Collection() {
        game.isHaveCardCollection = true;
        player.level = 40;
        tables->levelUnlock = 30;
        tables->albumDatas = {Album(1, "Sea", 4), Album(2, "Farm", 5)};
        tables->listDataRewardCollection = {{1, 10, {{100, BonusDataReward::Gold}}},
                                            {2, 50, {{2, BonusDataReward::Undo}}}};
        tables->cardLockSprites = {"cards/back_common", "cards/back_rare", "cards/back_epic", "cards/back_legend"};
        Pool::Set(tables);
        Pool::Set(record);
    }

    // Takes the first cards of the album in order and goes through the controller, so each one is
    // also marked new. The count must not pass the album's number of cards.
    void Own(int album, int count) {
        for (int i = 0; i < count; ++i) cards.AddNewCardInternal(tables->GetAlbum(album)->GetCardID(i), false);
    }

    static std::vector<size_t> Sizes(const std::vector<OpenCardSessionData>& sessions) {
        std::vector<size_t> sizes;
        for (const OpenCardSessionData& session : sessions) sizes.push_back(session.cards.size());
        return sizes;
    }

    std::shared_ptr<CollectionConfig> tables = std::make_shared<CollectionConfig>();
    std::shared_ptr<CollectionSaveData> record = std::make_shared<CollectionSaveData>();
    CollectionController& cards = engine::Spawn<CollectionController>(nullptr);
};

TEST_F(Collection, ShippedAlbumsAreWholeAndEveryPictureIsBaked) {
    const CollectionConfig& shipped = Authored<CollectionConfig>();
    EXPECT_GE(shipped.TotalPhotoAlbum(), 1);
    for (const AlbumData& album : shipped.albumDatas) {
        EXPECT_TRUE(Sprite::Exists(album.albumSprite)) << album.albumSprite;
        for (const std::string& picture : album.cardSprites) EXPECT_TRUE(Sprite::Exists(picture)) << picture;
    }
    for (const std::string& back : shipped.cardLockSprites) EXPECT_TRUE(Sprite::Exists(back)) << back;
    // Cards must be drawable before the collection opens, or nothing would ever wait for it.
    const int firstAlbum = shipped.listDataRewardCollection.front().LevelUnlock;
    EXPECT_LT(firstAlbum, shipped.levelUnlock);
}

TEST(CollectionTables, AFaultyTableNamesItsField) {
    // Tells whether a table with this change is turned down with a message that names the field.
    // The change replaces whole top-level entries of a sound table, so whatever it leaves out
    // stays sound and cannot be the cause.
    const auto refused = [](std::string_view change, std::string_view field) {
        base::Json json = base::Json::Parse(R"({"levelUnlock": 30, "albumDatas": [
            {"id": 1, "albumName": "A", "albumSprite": "x", "cardSprites": ["a", "b"], "cardName": ["a", "b"]},
            {"id": 2, "albumName": "B", "albumSprite": "x", "cardSprites": ["a"], "cardName": ["a"]}],
            "listDataRewardCollection": [{"AlbumID": 1, "LevelUnlock": 5, "rewards": [{"rewardAmount": 1}]},
                                         {"AlbumID": 2, "LevelUnlock": 5, "rewards": [{"rewardAmount": 1}]}],
            "cardLockSprites": ["a", "b", "c", "d"]})");
        base::Json patch = base::Json::Parse(change);
        for (auto& [key, value] : patch.AsObject()) json.Set(key, value);
        CollectionConfig config;
        try {
            base::ReadInto(json, config, base::Reading::Authored);
        } catch (const std::exception& error) {
            return std::string(error.what()).find(field) != std::string::npos;
        }
        return false;
    };
    EXPECT_FALSE(refused("{}", "albumDatas")) << "the base table is sound";
    // A card is known by its album's name and its index, as in Sea_0, so two albums called A would
    // both own the card A_0.
    EXPECT_TRUE(refused(R"({"albumDatas": [{"id": 1, "albumName": "A", "albumSprite": "x", "cardSprites": ["a"],
        "cardName": ["a"]}, {"id": 2, "albumName": "A", "albumSprite": "x", "cardSprites": ["a"], "cardName": ["a"]}]})",
                        "albumDatas"));
    // Album 2 is left without a row of its own.
    EXPECT_TRUE(refused(R"({"listDataRewardCollection": [{"AlbumID": 1, "LevelUnlock": 5,
        "rewards": [{"rewardAmount": 1}]}]})",
                        "listDataRewardCollection"));
    // The second row is sound; the first fails on a reward type that does not exist.
    EXPECT_TRUE(refused(R"({"listDataRewardCollection": [
        {"AlbumID": 1, "LevelUnlock": 5, "rewards": [{"rewardAmount": 1, "typeReward": "Shovel"}]},
        {"AlbumID": 2, "LevelUnlock": 5, "rewards": [{"rewardAmount": 1}]}]})",
                        "listDataRewardCollection"));
    EXPECT_TRUE(refused(R"({"cardLockSprites": ["a"]})", "cardLockSprites"));
}

TEST(CollectionTables, WinLevelMilestonesFollowTheRowsThenRepeat) {
    struct Case {
        const char* json;
        std::vector<std::pair<int, int>> targets;  // milestone, level
    };
    // Milestones are numbered by ID, whatever the order of the rows. Rows that end at level 100
    // are followed by 103 and then 109, as if there were no rows. Rows that end at 110 have passed
    // 103, so the steps of six go on from there: 116, 122. The row with ID 0 shifts none of these.
    const std::vector<Case> cases{
        {"", {{1, 103}, {2, 109}, {3, 115}}},
        {R"([{"ID": 3, "Level": 100}, {"ID": 1, "Level": 20}, {"ID": 2, "Level": 50}])", {{2, 50}, {4, 103}, {5, 109}}},
        {R"([[{"ID": 1, "Level": 30}], [{"ID": 2, "Level": 110}, {"ID": 0, "Level": 5}]])", {{3, 116}, {4, 122}}},
    };
    for (const Case& c : cases) {
        CollectionConfig config{.levelUnlock = 30, .winCardLevelJson = c.json};
        for (const auto& [milestone, level] : c.targets)
            EXPECT_EQ(config.GetWinCardTargetLevel(milestone), level) << c.json << " milestone " << milestone;
    }

    CollectionConfig defaults{.levelUnlock = 30};
    // A level that is a milestone belongs to the one it completes, so 103 is milestone 1 at full
    // progress. One level later the next span begins: (104 - 103) / (109 - 103) is one sixth.
    const WinCardProgressData at103 = defaults.GetWinCardProgress(103);
    EXPECT_EQ(at103.milestoneId, 1);
    EXPECT_EQ(at103.progress, 1);
    const WinCardProgressData at104 = defaults.GetWinCardProgress(104);
    EXPECT_EQ(at104.milestoneId, 2);
    EXPECT_EQ(at104.targetLevel, 109);
    EXPECT_EQ(at104.previousLevel, 103);
    EXPECT_FLOAT_EQ(at104.progress, 1.0f / 6);
    for (const int level : {103, 109, 115}) EXPECT_TRUE(defaults.CheckWinLevelCard(level)) << level;
    // 97 lies six below 103, but the steps run upwards only and 103 is the first.
    for (const int level : {104, 97}) EXPECT_FALSE(defaults.CheckWinLevelCard(level)) << level;
}

TEST(CollectionTables, MilestoneJsonReadsNestedAndFlatAlikeAndNeverFails) {
    // Both inputs list ID 2 before ID 1, so the loop below also shows that the result is sorted by
    // ID. The null between the nested lists is passed over.
    const auto flat = CollectionConfig::ParseWinCardLevelJson(R"([{"ID": 2, "Level": 9}, {"ID": 1, "Level": 4}])");
    const auto nested =
        CollectionConfig::ParseWinCardLevelJson(R"([[{"ID": 2, "Level": 9}], null, [{"ID": 1, "Level": 4}]])");
    ASSERT_EQ(flat.size(), 2u);
    ASSERT_EQ(nested.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(flat[i].ID, static_cast<int>(i) + 1);
        EXPECT_EQ(nested[i].ID, flat[i].ID);
        EXPECT_EQ(nested[i].Level, flat[i].Level);
    }
    // Text that cannot be parsed and an object in place of a list both give no rows instead of an
    // exception.
    EXPECT_TRUE(CollectionConfig::ParseWinCardLevelJson("not json").empty());
    EXPECT_TRUE(CollectionConfig::ParseWinCardLevelJson(R"({"ID": 1})").empty());
}

TEST(CollectionTables, PercentRoundsHalfToEvenAndWeightsFallBack) {
    EXPECT_EQ((WinCardProgressData{.targetLevel = 1, .progress = 0.125f}).ProgressPercent(), 12);
    EXPECT_EQ((WinCardProgressData{.targetLevel = 1, .progress = 0.135f}).ProgressPercent(), 14);
    EXPECT_EQ((WinCardProgressData{.targetLevel = 1, .progress = 1.5f}).ProgressPercent(), 100);

    // The flag picks the weight: true reads the first number and false the second. A negative
    // weight counts as 0, and a rarity without a row takes its weight from the default table.
    CollectionConfig config{.cardTypeRates = {{CardCollectionType::Rare, -5, 7}}};
    EXPECT_EQ(config.GetCardTypeRate(CardCollectionType::Rare, true), 0);
    EXPECT_EQ(config.GetCardTypeRate(CardCollectionType::Rare, false), 7);
    EXPECT_EQ(config.GetCardTypeRate(CardCollectionType::Common, true), 50) << "the default table fills in";
    EXPECT_EQ(config.GetCardTypeRate(CardCollectionType::Legend, false), 0);
    // Index 5 lies past the one type given and past the two cards, and still gets an answer.
    EXPECT_EQ(Album(1, "A", 2, {CardCollectionType::Epic}).GetCardCollectionType(5), CardCollectionType::Common);
}

TEST_F(Collection, OwnedAndNewMarksKeepEachCardOnce) {
    // The first call adds the card. The next three are refused: a card already owned, an album
    // that does not exist, and an index past the four cards of Sea. The counts of two below show
    // that a refusal leaves nothing in either list.
    EXPECT_TRUE(cards.AddNewCardInternal("Sea_0", false));
    EXPECT_FALSE(cards.AddNewCardInternal("Sea_0", false));
    EXPECT_FALSE(cards.AddNewCardInternal("Moon_0", false));
    EXPECT_FALSE(cards.AddNewCardInternal("Sea_9", false));
    cards.AddNewCardInternal("Farm_1", false);
    EXPECT_EQ(record->albumCardCollected.size(), 2u);
    EXPECT_EQ(record->albumCardNew.size(), 2u);

    // Clearing takes the new marks of one album; its cards stay owned and the marks of other
    // albums stay.
    cards.ClearDataMark(1);
    EXPECT_FALSE(cards.IsCardNew("Sea_0"));
    EXPECT_TRUE(cards.IsCardNew("Farm_1"));
    EXPECT_TRUE(cards.IsCardCollected("Sea_0"));
}

TEST_F(Collection, StaleCardsCountNowhere) {
    Own(1, 4);
    // Sea has cards 0 to 3 and there is no album 9, so both rows point at nothing. A record may
    // hold such rows after the tables have changed, and counting them would give Sea five cards of
    // four.
    record->albumCardCollected.push_back({1, 7});
    record->albumCardCollected.push_back({9, 0});
    EXPECT_EQ(cards.GetAlbumProgress(1), 4);
    EXPECT_EQ(cards.GetTotalCardCollectedCount(), 4);
    EXPECT_EQ(cards.GetCompletedAlbumIds(), std::set<int>{1});
    EXPECT_TRUE(cards.CheckHasAnyAlbumCompleted());
}

TEST_F(Collection, AnAlbumIsClaimedOnce) {
    // The mark is given although no card of the album is owned: this call guards only against a
    // second claim and a bad id. Whether the album is complete has to be asked beforehand.
    EXPECT_TRUE(cards.MarkAlbumRewardClaimed(1));
    EXPECT_FALSE(cards.MarkAlbumRewardClaimed(1));
    EXPECT_FALSE(cards.MarkAlbumRewardClaimed(-1));
    EXPECT_EQ(record->albumRewardClaimed, std::vector<int>{1});
    Own(1, 4);
    // Sea is complete now, but its reward is gone, so it no longer counts as an album waiting to
    // be claimed.
    EXPECT_FALSE(cards.CheckHasAnyAlbumCompleted());
}

TEST_F(Collection, ResetKeepsTheBadgeAndJoinMarks) {
    Own(1, 2);
    // Everything the record keeps is filled first, so that each check below can tell a field that
    // was reset from one that was empty all along.
    record->wasShowNotiInHome = record->hasJoinedCollection = true;
    record->wasLastDrawOldCard = record->hasAutoShownOpenCardOnUnlock = true;
    record->albumRewardClaimed = {1};
    record->dataCardGainLater.push_back({});
    cards.ResetCollectionSaveData();
    EXPECT_TRUE(record->albumCardCollected.empty() && record->albumCardNew.empty());
    EXPECT_TRUE(record->albumRewardClaimed.empty() && record->dataCardGainLater.empty());
    EXPECT_FALSE(record->wasLastDrawOldCard || record->hasAutoShownOpenCardOnUnlock);
    EXPECT_TRUE(record->wasShowNotiInHome && record->hasJoinedCollection);
}

TEST_F(Collection, UnlockAndTheTabBadge) {
    // The unlock level itself counts as unlocked: 29 is locked and 30 is open.
    player.level = 29;
    EXPECT_TRUE(cards.IsLockedByLevel());
    EXPECT_FALSE(cards.CheckShowDotNoti());
    player.level = 30;
    EXPECT_TRUE(cards.IsUnlockedFeature());
    EXPECT_TRUE(cards.CheckShowDotNoti()) << "until the tab is first visited";
    record->wasShowNotiInHome = true;
    EXPECT_FALSE(cards.CheckShowDotNoti());
    cards.AddNewCardInternal("Sea_1", false);
    EXPECT_TRUE(cards.CheckShowDotNoti());
    // The game's own switch wins over a badge that is due: Sea_1 is still new here.
    game.isHaveCardCollection = false;
    EXPECT_FALSE(cards.CheckShowDotNoti());

    // Without albums there are no cards to miss, yet the answer must be no and not a completed
    // collection.
    tables->albumDatas.clear();
    EXPECT_FALSE(cards.IsAllCardsCollected());
}

TEST_F(Collection, AGrantComesInPacksOfSixFromOpenAlbumsOnly) {
    player.level = 60;
    // Both albums are open at 60, nine cards in all, so thirteen draws must repeat some. Repeats
    // may fall in different packs, which is why the sizes still add up to thirteen.
    EXPECT_EQ(Sizes(cards.PrepareGetCardSessionDatas(13, "spin")), (std::vector<size_t>{6, 6, 1}));
    EXPECT_TRUE(cards.PrepareGetCardSessionDatas(0, "spin").empty());
    // However many a save or a server asks for, one grant draws no more than it can show.
    EXPECT_EQ(cards.PrepareGetCardSessionDatas(1000, "spin").size(),
              size_t{OpenCardSessionData::kMostCardsInGrant / OpenCardSessionData::kMaxCards});

    // At 40 only the four cards of "Sea" can be drawn, and each once in a pack.
    player.level = 40;
    // Six are asked for and four come: a pack gets smaller before it shows a card twice.
    const std::vector<OpenCardSessionData> sessions = cards.PrepareGetCardSessionDatas(6, "spin");
    ASSERT_EQ(Sizes(sessions), std::vector<size_t>{4});
    std::set<std::string> ids;
    for (const OpenCardDrawItem& card : sessions[0].cards) {
        EXPECT_EQ(card.albumID, 1);
        ids.insert(card.cardID);
    }
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(Collection, DuplicatesPayTheirPriceOnceAsTheyAreDrawn) {
    // Sea is the only album open at level 40, so owning all of it makes each draw a duplicate.
    Own(1, 4);
    const int gold = player.hybridData.GetResourceCount(ResourceType::Gold);
    const std::vector<OpenCardSessionData> sessions = cards.PrepareGetCardSessionDatas(3, "weekly_mission");
    ASSERT_EQ(Sizes(sessions), std::vector<size_t>{3});
    for (const OpenCardDrawItem& card : sessions[0].cards) EXPECT_TRUE(card.isDuplicate);
    // Three duplicates at 50 each. The gold is in the player's account as soon as the draw
    // returns, before anything is shown, so a popup that paid it as well would pay twice.
    EXPECT_EQ(sessions[0].duplicateGold, 150);
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + 150);
    EXPECT_TRUE(record->wasLastDrawOldCard);
}

TEST_F(Collection, CardsDrawnWhileLockedWaitWithTheirGoldAndOpenOnceAfterTheUnlock) {
    // Level 20 lies between the opening of Sea at 10 and that of the collection at 30, so cards
    // can be drawn but not yet shown.
    player.level = 20;
    Own(1, 2);
    const int gold = player.hybridData.GetResourceCount(ResourceType::Gold);
    const std::vector<OpenCardSessionData> drawn = cards.PrepareGetCardSessionDatas(4, "weekly_mission");
    // Four cards are drawn and Sea has four, each once in a pack, so the draw holds the two owned
    // cards as duplicates and the two missing ones as new.
    ASSERT_EQ(Sizes(drawn), std::vector<size_t>{4});
    EXPECT_EQ(cards.GetAlbumProgress(1), 4) << "the new cards are owned at once";
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold) << "the duplicates' gold waits";
    ASSERT_EQ(record->dataCardGainLater.size(), 1u);

    EXPECT_FALSE(cards.TryAutoShowOpenCardPopup({})) << "still locked";
    player.level = 30;
    int closed = 0;
    // Opening the popup is what empties the kept list and pays the held gold; no tap is needed for
    // either.
    EXPECT_TRUE(cards.TryAutoShowOpenCardPopup([&closed] { ++closed; }));
    EXPECT_TRUE(record->dataCardGainLater.empty());
    EXPECT_EQ(player.hybridData.GetResourceCount(ResourceType::Gold), gold + drawn[0].duplicateGold);
    EXPECT_FALSE(cards.TryAutoShowOpenCardPopup({})) << "offered once";
}

TEST_F(Collection, KeptPacksAreRepackedBySixAndShareTheirGold) {
    // The first cards of the pack are the duplicates, as many as asked for. The index runs from 0
    // to 3 and round again, so it stays within the four cards of Sea.
    const auto kept = [](int count, int duplicates, int gold) {
        OpenCardSessionSaveData session{.duplicateGold = gold};
        for (int i = 0; i < count; ++i)
            session.cards.push_back({1, i % 4, "", CardCollectionType::Common, i < duplicates});
        return session;
    };
    // Two kept packs of four are joined into one row of eight and cut again after six.
    EXPECT_EQ(Sizes(cards.RestoreCardSessionDatas({kept(4, 0, 0), kept(4, 0, 0)})), (std::vector<size_t>{6, 2}));

    // The 100 gold belongs to three duplicates as 33, 33 and 34, the last taking what the division
    // leaves. The first pack has five cards, so one duplicate moves up into it with 33, and the
    // other two keep 67. No gold is lost to rounding.
    const std::vector<OpenCardSessionData> shared = cards.RestoreCardSessionDatas({kept(5, 0, 0), kept(3, 3, 100)});
    ASSERT_EQ(Sizes(shared), (std::vector<size_t>{6, 2}));
    EXPECT_EQ(shared[0].duplicateGold, 33);
    EXPECT_EQ(shared[1].duplicateGold, 67) << "33 and 34 of the two in the second pack";

    OpenCardSessionSaveData gone = kept(2, 2, 100);
    for (OpenCardDrawItemSaveData& card : gone.cards) card.albumID = 9;
    EXPECT_TRUE(cards.RestoreCardSessionDatas({gone}).empty()) << "its gold goes with its cards";
}

TEST_F(Collection, APoolGivesACardThatFillsSeveralSlotsToTheNextDifferentOne) {
    const auto card = [](const char* id) { return Candidate{.cardID = id}; };
    const std::vector<Candidate> pool{card("a"), card("b"), card("b"), card("c")};
    EXPECT_EQ(PickFromPool(pool, 0).cardID, "a");
    // Slot 1 holds b, which also fills slot 2, so the pick goes on to c. A card that fills a
    // single slot, like a, is taken as it is.
    EXPECT_EQ(PickFromPool(pool, 1).cardID, "c");
    EXPECT_EQ(PickFromPool(pool, 2).cardID, "c");
    EXPECT_EQ(PickFromPool({card("b"), card("a"), card("b")}, 2).cardID, "a") << "round the end";
    // When the whole pool is one card there is no different one to go on to, so the search has to
    // end and give that card.
    EXPECT_EQ(PickFromPool({card("b"), card("b")}, 1).cardID, "b");

    EXPECT_EQ(NewSlotsOf(60, 40), 60);
    EXPECT_EQ(NewSlotsOf(70, 30), 70);
    // With both weights at zero there is no proportion to work out, and the split falls back to
    // 60.
    EXPECT_EQ(NewSlotsOf(0, 0), 60);
}

TEST_F(Collection, OwnedLegendsAreDrawnOnlyWhenNothingElseWeighs) {
    const std::vector<Candidate> legends{{.cardID = "l1", .cardType = CardCollectionType::Legend},
                                         {.cardID = "l2", .cardType = CardCollectionType::Legend}};
    std::vector<Candidate> mixed = legends;
    mixed.push_back({.cardID = "c", .cardType = CardCollectionType::Common});
    // Owned cards are asked for here, and an owned Legend has a default weight of 0, so beside a
    // Common it gets no slot.
    for (const Candidate& slot : cards.BuildTypeWeightedPool(mixed, 100, false)) EXPECT_EQ(slot.cardID, "c");
    std::set<std::string> drawn;
    // With nothing but legends no weight is left at all. The pool must still hold both of them, or
    // a player who owns everything else could draw nothing.
    for (const Candidate& slot : cards.BuildTypeWeightedPool(legends, 100, false)) drawn.insert(slot.cardID);
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(Collection, RaritiesOfTheLargestWeightStillDrawAtOnce) {
    tables->cardTypeRates.clear();
    for (const CardCollectionType rarity :
         {CardCollectionType::Common, CardCollectionType::Rare, CardCollectionType::Epic, CardCollectionType::Legend})
        tables->cardTypeRates.push_back({rarity, INT_MAX, INT_MAX});
    const std::vector<OpenCardSessionData> sessions = cards.PrepareGetCardSessionDatas(6, "weekly_mission");
    EXPECT_EQ(Sizes(sessions), std::vector<size_t>{4});
    EXPECT_EQ(cards.GetAlbumProgress(1), 4);
}

}  // namespace
}  // namespace Kavri

namespace Kavri {
namespace {

class CardView : public Stage {
protected:
    // Built in a member initialiser because a reference must be bound at once. The base class is
    // complete by then, so its canvas can already take the card.
    CardRewardUI& card = [this]() -> CardRewardUI& {
        Ref<CardRewardUI> made;
        Make<CardRewardUI>().Bind(made).Spawn(canvas);
        return *made;
    }();
};

TEST_F(CardView, AGlowPathWhosePointsCoincideStillLetsTheFramesGoOn) {
    // All points of the path in one place make its length zero, so a glow that moves by distance
    // gets nowhere. If it looped without using up time, the Wait below would never return.
    for (const Ref<Node>& point : card.fxPos) point->SetLocalPosition(Vec2(0));
    // A Rare card that is no duplicate, as the glow is shown only for cards that qualify.
    card.Init({.albumID = 1, .cardIndex = 0, .cardID = "x_0", .cardType = CardCollectionType::Rare});
    ASSERT_TRUE(card.CanPlayRevealedGlow());
    card.PlayRevealedGlow();
    Wait(0.5);
    EXPECT_TRUE(card.fxGlow->IsActiveSelf());
    card.KillAnimation();
    EXPECT_FALSE(card.fxGlow->IsActiveSelf());
}

TEST_F(CardView, ADuplicateEpicTurnsWithoutGlowAndCallsBackAfterItsPause) {
    card.Init({.cardID = "x_1", .cardType = CardCollectionType::Epic, .isDuplicate = true});
    card.PrepareAtStartPosition({});
    int done = 0;
    card.PlayRevealAnimation(
        0, 0.5f, 0, [&done](CardRewardUI&) { ++done; }, true);
    // The turn of an Epic lasts 0.5 * 1.2 * 1.08 = 0.648 seconds. At 0.798 the callback has not
    // come, and by 1.098 it has, so the pause after the turn is between 0.15 and 0.45 seconds.
    Wait(0.648 + 0.15);
    EXPECT_EQ(done, 0) << "a duplicate waits a moment after its turn";
    Wait(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(card.tagDup->IsActiveSelf());
    EXPECT_FALSE(card.tagNew->IsActiveSelf());
    EXPECT_FALSE(card.glow->IsActiveSelf());
    // The card ends half a turn round, showing its other side.
    EXPECT_NEAR(card.cardRoot->Rotation().y, 180, 0.5);
}

}  // namespace
}  // namespace Kavri
