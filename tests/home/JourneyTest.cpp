// The level journey: its track past the authored rows, what collecting pays, and the background it dresses home in.
#include <limits>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"
#include "core/record/RecordParts.h"
#include "core/state/ConfigFile.h"
#include "core/state/Game.h"
#include "home/journey/ItemJourney.h"
#include "home/journey/JourneyConfig.h"
#include "home/journey/JourneyRecord.h"
#include "home/journey/JourneyRewards.h"
#include "home/journey/PopupJourney.h"
#include "home/journey/PopupJourney_Album.h"
#include "home/main/ScreenMain.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

RewardByStreak Row(int level, BonusDataReward type, int amount) {
    return {.StreakMilestone = level, .Rewards = {.listReward = {{.rewardAmount = amount, .typeReward = type}}}};
}

class JourneyTrack : public Scenario {
protected:
    void SetUp() override {
        Start();
        Wait(1);
    }

    // This is a reference, so a test's edits land in the config that the game reads, not in a
    // copy. A test that replaces listRewardByStreak must replace lstLevelHaveReward too, since
    // both lists have to name the same levels.
    static JourneyConfig& Track() { return Authored<JourneyConfig>(JourneyConfig::kDefaultFile); }
};

// The rows for 60, 80 and 100 are left as templates, and the extension adds a row every 10 levels
// past 100 that takes them in turn: 110 copies 60, 120 copies 80, 130 copies 100, and 140 starts
// over with 60.
TEST_F(JourneyTrack, PastItsLastRowTheTrackRepeatsItsTemplatesWithGrowingGold) {
    JourneyConfig& track = Track();
    // Below level 55, and a background alone, are no templates; a template's background is not copied.
    RewardByStreak withBackground = Row(100, BonusDataReward::Gold, 10);
    withBackground.Rewards.listReward.push_back({.rewardAmount = 2, .typeReward = BonusDataReward::BG});
    track.listRewardByStreak = {Row(50, BonusDataReward::Gold, 5), Row(60, BonusDataReward::Gold, 35),
                                Row(70, BonusDataReward::BG, 2), Row(80, BonusDataReward::Undo, 2), withBackground};
    track.lstLevelHaveReward = {50, 60, 70, 80, 100};
    IDataExt::PlayerData().level = 250;
    // The length of the track is computed from the player's level, which must therefore be set
    // before this call. At level 250 the track reaches 300, 50 levels ahead.
    const std::vector<RewardByStreak> rows = track.ListRewardByStreak();
    ASSERT_EQ(rows.back().StreakMilestone, 300);
    EXPECT_EQ(track.ListLevelHasReward().back(), 300);
    const auto at = [&](int level) { return *track.GetRewardsByLevelStreak(level, rows); };
    EXPECT_EQ(at(110).Rewards.listReward.front().rewardAmount, 35);
    EXPECT_EQ(at(120).Rewards.listReward.front().typeReward, BonusDataReward::Undo);
    EXPECT_EQ(at(130).Rewards.listReward.size(), 1u) << "the template's background stays behind";
    // At these levels the turn is back at the template of 60, worth 35 gold. The gold grows by
    // half after two rounds, rounded down: 110 and 140 give 35, 170 and 200 give 52 (from 52.5),
    // and 230 gives 78.
    for (const auto& [level, gold] : {std::pair{140, 35}, {170, 52}, {200, 52}, {230, 78}}) {
        EXPECT_EQ(at(level).Rewards.listReward.front().rewardAmount, gold) << level;
    }
    // Both lookups step over the level they are given: the closest below 110 is 100, the last
    // listed row, and the next after 100 is 110, the first row of the extension.
    EXPECT_EQ(track.GetRewardsClosestLess(110)->StreakMilestone, 100);
    EXPECT_EQ(track.GetRewardsNearestLevelStreak(100)->StreakMilestone, 110);

    IDataExt::PlayerData().level = 9000;
    EXPECT_EQ(track.ListLevelHasReward().back(), JourneyConfig::LEVEL_LIMIT);
    EXPECT_EQ(ExtendedGold(std::numeric_limits<int>::max() / 2, 10), std::numeric_limits<int>::max())
        << "gold grown past what an int holds stays at its most";

    // Without templates there is no extension, and so nothing past the last row falls due.
    track.listRewardByStreak = {Row(50, BonusDataReward::Gold, 5), Row(100, BonusDataReward::BG, 2)};
    track.lstLevelHaveReward = {50, 100};
    EXPECT_EQ(track.ListLevelHasReward(), (std::vector<int>{50, 100}));
    EXPECT_EQ(track.ListRewardByStreak().size(), 2u);
}

TEST_F(JourneyTrack, TheSheetsRowsBecomeRewardRowsInAFixedOrderWithTheirLevels) {
    JourneyConfig track;
    // The rows cover a background with its name and last level, a paid reward with cards and a
    // chest, and a row without rewards. The last still gives a reward row and a level, so the two
    // lists keep the same length.
    track.rawDataRewardStreak = {
        {.StreakMilestone = 30, .BG = 2, .Name = "Sunset Dunes", .LevelEnd = 59, .Probability = 7},
        {.StreakMilestone = 35, .Gold = 100, .UNDO = 1, .card = 2, .ChestModel = 3},
        {.StreakMilestone = 40}};
    // A reward is made for the amounts that are set: the second row's Gold 100, UNDO 1 and card 2
    // give three. Their order matters, because cards are paid along with the reward they follow.
    track.TranferData();
    ASSERT_EQ(track.listRewardByStreak.size(), 3u);
    const RewardByStreak& background = track.listRewardByStreak[0];
    EXPECT_EQ(background.Name, "Sunset Dunes");
    EXPECT_EQ(background.LevelEnd, 59);
    EXPECT_EQ(background.Probability, 0) << "the sheet's probability is not carried over";
    ASSERT_EQ(background.Rewards.listReward.size(), 1u);
    EXPECT_EQ(background.Rewards.listReward[0].typeReward, BonusDataReward::BG);
    const std::vector<Reward>& rewards = track.listRewardByStreak[1].Rewards.listReward;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].typeReward, BonusDataReward::Gold);
    EXPECT_EQ(rewards[1].typeReward, BonusDataReward::Undo);
    EXPECT_EQ(rewards[2].typeReward, BonusDataReward::Card) << "a card follows the paid reward";
    EXPECT_EQ(rewards[2].rewardAmount, 2);
    EXPECT_EQ(track.listRewardByStreak[1].ChestModel, 3);
    EXPECT_TRUE(track.listRewardByStreak[2].Rewards.listReward.empty());
    EXPECT_EQ(track.lstLevelHaveReward, (std::vector<int>{30, 35, 40}));
}

TEST_F(JourneyTrack, CollectingMergesByKindAndALoneGoldRewardIsMultipliedTheLessTheMore) {
    // The amounts sit on the edges of the bands: 49 still has the factor 10, 50 has 8, 70 and 99
    // have 6, and 100 has 3. So 49 becomes 490 while 100 becomes 300.
    for (const auto& [gold, multiplier] : {std::pair{30, 10}, {49, 10}, {50, 8}, {70, 6}, {99, 6}, {100, 3}}) {
        EXPECT_EQ(GoldMultiplier(gold), multiplier) << gold;
    }
    // The two gold entries add up to 70 in the place of the first, so the undo comes second. The
    // text on the later gold entry does not keep it apart.
    const std::vector<DataReward> merged =
        MergeByType({{ResourceType::Gold, 30}, {ResourceType::Undo, 2}, {ResourceType::Gold, 40, "first"}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].numberResource, 70);
    EXPECT_EQ(JourneyResourceOf(BonusDataReward::Shovel), std::nullopt);
}

class JourneyScenario : public Scenario {
protected:
    /// A player at `level` with every reward below `dueFrom` collected, at home.
    void ComeHome(int level, int dueFrom, bool isGoldMultiplied) {
        Start();
        Wait(1);
        Do(fmt::format(R"(set PlayerData {{"level": {}, "isBoughtStarterPack": true, "hasSetProfileName": true}})",
                       level));
        SkipTheDailyBonus();
        Do(fmt::format(R"(set Game {{"isHaveSRAGoldJourney": {}}})", isGoldMultiplied));
        JourneyRecord& record = PlayerPart<JourneyRecord>();
        // The record is rebuilt from nothing: levels below dueFrom are marked, and those from
        // dueFrom up to the player's level stay due. With level 47 and dueFrom 35, that leaves 35,
        // 40 and 45.
        record.lstJourneyRewardStreakCollected.clear();
        for (const int reward : JourneyConfig::Current().ListLevelHasReward()) {
            if (reward < dueFrom) record.AddLevelJourneyStreakCollected(reward);
        }
        Do("raise GamePlay.GO_HOME");
        WaitUntil([this] { return Shows("ScreenMain"); });
        Wait(1);
        // Whatever the chain opened at home is closed.
        WaitUntil([this] {
            // Closing one popup can let the next of the chain open, so the pass is repeated after
            // half a second until one finds no close button of a popup.
            bool closed = false;
            for (const base::Json& button : Do("screen")["buttons"].AsArray()) {
                const std::string path = button["path"].AsString();
                if (!path.starts_with("Service/UIGroup/Popup") || !path.ends_with("/Close")) continue;
                Do("tap " + path);
                closed = true;
            }
            Wait(0.5);
            return !closed;
        });
    }

    static JourneyRecord& Record() { return PlayerPart<JourneyRecord>(); }
};

// Gold and the other rewards are booked at different moments. Gold is paid and its level collected
// before the reveal, so a kill does not lose it. The add tube stays due until Continue closes the
// reveal, so a kill merely delays it.
TEST_F(JourneyScenario, TheIconOpensTheTrackWhichPaysGoldAtOnceAndTheRestAsTheRevealClosesEvenAfterAKill) {
    ComeHome(47, 35, false);
    const int gold = Gold();
    TapWhenReady("JourneyHomeIcon/Journey");
    // The cards of the track open first, as packs; the rest of the rewards come once they have.
    WaitUntil([this] { return Shows("PopupOpenCard"); });
    Wait(0.6);
    TapWhenReady("PopupOpenCard/Close");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(Gold() - gold, 100 + 120) << "the gold of levels 35 and 45, before the reveal";
    EXPECT_TRUE(Record().isCollectedJourneyRewardStreak(35));
    EXPECT_FALSE(Record().isCollectedJourneyRewardStreak(40)) << "the add tube is paid as the reveal closes";

    // A kill while the reveal shows keeps the gold, and the rest is still due.
    KillAndRestart();
    WaitUntilSaveLoaded();
    Wait(1);
    EXPECT_EQ(Gold() - gold, 220);
    EXPECT_EQ(Record().GetRewardNotCollectList(), (std::vector<int>{40}));
    Screen<PopupJourney>()->Show();
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    const base::Json* held = Player()["hybridData"]["DictResource"].Find("AddTube");
    const int tubes = held ? static_cast<int>(held->AsInt()) : 0;
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupJourney"); });
    EXPECT_EQ(Stock("AddTube"), tubes + 1);
    EXPECT_TRUE(Record().GetRewardNotCollectList().empty());
    EXPECT_EQ(Gold() - gold, 220) << "nothing twice";
}

TEST_F(JourneyScenario, ACardThatFollowsARewardPaidAsTheRevealClosesIsDrawnWithItAndOnceAcrossAKill) {
    // Due: 10 (undo, then a card), 15 (gold), 20 (shuffle), 25 (lives), 30 (a background), 35 (gold, then two
    // cards), 40 (an extra tube) and 45 (gold).
    ComeHome(47, 10, false);
    // Counts the card draws reported since the last call, because reading the events also empties
    // them. A draw is one event however many cards it gives, so level 35's two cards count once.
    const auto drawn = [this] {
        int cards = 0;
        for (const base::Json& event : Do("events")["analytics"].AsArray())
            cards += event["name"].AsString() == "collection_claim";
        return cards;
    };
    drawn();
    Screen<PopupJourney>()->Show();
    WaitUntil([this] { return Shows("PopupOpenCard"); });
    Wait(0.6);
    TapWhenReady("PopupOpenCard/Close");
    WaitUntil([this] { return Shows("PopupRewardItem"); });
    EXPECT_EQ(drawn(), 2) << "the gold's cards before the reveal, the undo's after it";

    KillAndRestart();
    WaitUntilSaveLoaded();
    Wait(1);
    // Levels 15, 35 and 45 were collected with their gold. Level 10 is still due although its card
    // was reported as drawn, because its undo had not been paid and a row is collected as a whole.
    EXPECT_EQ(Record().GetRewardNotCollectList(), (std::vector<int>{10, 20, 25, 30, 40}));
    Screen<PopupJourney>()->Show();
    // No gold row is left to bring its cards forward, so the reveal comes first and the undo's
    // card opens as Continue closes it.
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return Shows("PopupOpenCard"); });
    EXPECT_EQ(drawn(), 1) << "the undo's card, once";
    EXPECT_TRUE(Record().GetRewardNotCollectList().empty());
}

TEST_F(JourneyScenario, ARowThatLeadsWithCardsIsDrawnOnceAndReportedAgainAsTheRevealCloses) {
    ComeHome(47, 40, false);
    // Current gives a const reference, and the change has to reach that very object, so the const
    // is cast away. Milestone 45 itself is kept, so the list of levels still matches and the row
    // stays due.
    JourneyConfig& track = const_cast<JourneyConfig&>(JourneyConfig::Current());
    std::ranges::find(track.listRewardByStreak, 45, &RewardByStreak::StreakMilestone)->Rewards.listReward = {
        {.rewardAmount = 2, .typeReward = BonusDataReward::Card}};
    // An empty item counts the events of that name whatever they carry. With an item given, an
    // event without item_type is not counted.
    const auto tally = [](const base::Json& events, std::string_view name, std::string_view item = {}) {
        int found = 0;
        for (const base::Json& event : events["analytics"].AsArray()) {
            const base::Json* type = event["params"].Find("item_type");
            found += event["name"].AsString() == name && (item.empty() || (type && type->AsString() == item));
        }
        return found;
    };
    Do("events");
    Screen<PopupJourney>()->Show();
    WaitUntil([this] { return Shows("PopupOpenCard"); });
    EXPECT_TRUE(Record().isCollectedJourneyRewardStreak(45)) << "collected as its cards are drawn";
    EXPECT_EQ(tally(Do("events"), "journey", "Card"), 1);
    Wait(0.6);
    TapWhenReady("PopupOpenCard/Close");
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); });
    Wait(0.5);
    // Reading empties the events, so one reading is kept for both counts. A second one would make
    // the check for no further draw pass without proving it.
    const base::Json events = Do("events");
    EXPECT_EQ(tally(events, "journey", "Card"), 1) << "reported again as the reveal closes";
    EXPECT_EQ(tally(events, "collection_claim"), 0) << "and not drawn again";
    EXPECT_EQ(Stock("Card"), 2);
    EXPECT_TRUE(Record().GetRewardNotCollectList().empty());
}

// The 120 gold of level 45 is paid before the reveal at its plain amount. From 100 gold the factor
// is 3, so the ad adds 240 to make 360 in all, not another 360.
TEST_F(JourneyScenario, ALoneGoldRewardIsMultipliedByAnAd) {
    ComeHome(47, 45, true);
    const int gold = Gold();
    Screen<PopupJourney>()->Show();
    WaitUntil([this] { return Shows("PopupRewardItem_SRAx2"); });
    EXPECT_EQ(Gold() - gold, 120);
    Do("ads reward");
    TapWhenReady("PopupRewardItem_SRAx2/ClaimX2");
    WaitUntil([this] { return !Shows("PopupJourney"); });
    EXPECT_EQ(Gold() - gold, 120 * 3);
}

TEST_F(JourneyScenario, ARowDueByTheVariantNowOnThatThePopupsOwnLacksIsPassedOverAndStaysDue) {
    ComeHome(47, 45, false);
    const Ref<PopupJourney> popup = Screen<PopupJourney>();
    const bool wasCollection = IDataExt::Game().isHaveCardCollection;
    // The popup is tied to the variant running now. The flag is turned over further down, so that
    // the record then reads one config and the popup the other.
    popup->config =
        &Authored<JourneyConfig>(wasCollection ? JourneyConfig::kCollectionFile : JourneyConfig::kDefaultFile);
    // The other variant, now the running one, has a reward at level 46 that the popup's has not.
    JourneyConfig& other =
        Authored<JourneyConfig>(wasCollection ? JourneyConfig::kDefaultFile : JourneyConfig::kCollectionFile);
    const auto at = std::ranges::find(other.listRewardByStreak, 50, &RewardByStreak::StreakMilestone);
    // The row and its level both go in before 50, which keeps the two lists sorted and in step
    // with each other.
    other.listRewardByStreak.insert(at, Row(46, BonusDataReward::Gold, 7));
    other.lstLevelHaveReward.insert(std::ranges::find(other.lstLevelHaveReward, 50), 46);
    Do(fmt::format(R"(set Game {{"isHaveCardCollection": {}}})", !wasCollection));
    Do(R"(set PlayerData {"level": 47})");
    ASSERT_EQ(Record().GetRewardNotCollectList(), (std::vector<int>{45, 46}));

    const int gold = Gold();
    popup->Show();
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupJourney"); });
    EXPECT_EQ(Gold() - gold, 120) << "level 45's gold, and nothing for the row the popup cannot see";
    EXPECT_EQ(Record().GetRewardNotCollectList(), (std::vector<int>{46}));
}

TEST_F(JourneyScenario, ALongTrackScrollsOnAFewItemsKeepingThePinnedOneAndItsEndButtonsShowOnlyAwayFromTheirEnds) {
    ComeHome(250, 1000, false);
    const Ref<PopupJourney> popup = Screen<PopupJourney>();
    popup->Show();
    Wait(1);
    ASSERT_GT(popup->listLevelHasReward.size(), 40u) << "the track runs on past its authored rows";
    const auto isShown = [](const Ref<Button>& button) { return button->GetNode().IsActiveInTree(); };
    EXPECT_TRUE(isShown(popup->btnScrollToTop));
    EXPECT_TRUE(isShown(popup->btnScrollToBot));

    // An item pinned at the track's foot stays bound to it however far the view goes.
    popup->PinAndLoadDataIndex(0);
    const Ref<ItemJourney> pinned = popup->ItemOf(0);
    ASSERT_TRUE(pinned);
    TapWhenReady("PopupJourney/Top");
    Wait(1);
    EXPECT_LE(popup->lstItemStreak.size(), size_t{PopupJourney::POOL_SIZE});
    EXPECT_EQ(popup->ItemOf(0), pinned);
    EXPECT_EQ(pinned->levelStreak, popup->listLevelHasReward.front());
    const int last = static_cast<int>(popup->listLevelHasReward.size()) - 1;
    ASSERT_TRUE(popup->ItemOf(last)) << "the top is in view";
    EXPECT_FALSE(isShown(popup->btnScrollToTop));
    EXPECT_TRUE(isShown(popup->btnScrollToBot));

    popup->pinnedDataIndices.clear();
    TapWhenReady("PopupJourney/Bottom");
    Wait(1);
    EXPECT_TRUE(isShown(popup->btnScrollToTop));
    EXPECT_FALSE(isShown(popup->btnScrollToBot));
    EXPECT_FALSE(popup->ItemOf(last)) << "the top's item has been taken for the foot";
}

TEST_F(JourneyScenario, AWonBackgroundDressesHomeAndTheAlbumChoosesAmongThoseReached) {
    ComeHome(30, 30, false);
    Screen<PopupJourney>()->Show();
    WaitUntil([this] { return Shows("PopupRewardItem"); }, 10);
    TapWhenReady("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupJourney"); });
    EXPECT_EQ(IDataExt::PlayerData().idBgUsed, 1) << "the new background is the home's at once";
    const Ref<Node> sky = Screen<ScreenMain>()->GetNode().Find("Sky");
    ASSERT_TRUE(sky);
    // Background ids count from 0: id 0 shows the plain home sky, and id 1 is drawn with sky_2.
    EXPECT_EQ(sky->Get<Image>()->sprite, Sprite("journey/sky_2"));

    // The album: the meadow and the dunes reached, the night and the frost still locked.
    const Ref<PopupJourney> popup = Screen<PopupJourney>();
    popup->Show();
    Wait(1);
    TapWhenReady("PopupJourney/Album");
    Wait(1);
    ASSERT_EQ(popup->album->MaxPage(), 0);
    const auto& slots = popup->album->items;
    EXPECT_EQ(slots[0]->GetState(), PopupJourney_AlbumItem::State::Unlocked);
    EXPECT_EQ(slots[1]->GetState(), PopupJourney_AlbumItem::State::Selected);
    EXPECT_EQ(slots[2]->GetState(), PopupJourney_AlbumItem::State::Locked);
    slots[2]->Select();
    EXPECT_EQ(IDataExt::PlayerData().idBgUsed, 1) << "a locked background cannot be chosen";
    // The album's button names count from 1, so Background1 chooses id 0.
    TapWhenReady("PopupJourney_Album/Background1");
    EXPECT_EQ(IDataExt::PlayerData().idBgUsed, 0);
    EXPECT_EQ(sky->Get<Image>()->sprite, Sprite("home/sky"));
    popup->album->Next();
    EXPECT_EQ(popup->album->CurPage(), 0) << "one page wraps onto itself";

    Restart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(IDataExt::PlayerData().idBgUsed, 0);
}

}  // namespace
