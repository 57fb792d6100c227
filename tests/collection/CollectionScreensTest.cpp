// The collection as a player meets it: packs opened by their taps, an album's reward claimed once whatever happens
// after the tap, and cards won while it is locked flown to its tab and opened at home once it opens.
#include "collection/CardRewardUI.h"
#include "collection/CollectionController.h"
#include "collection/PopupAlbum.h"
#include "collection/PopupFxCollection.h"
#include "collection/PopupOpenCard.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "engine/particles/Particles.h"
#include "home/main/ScreenMain.h"
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"
#include "platform/Window.h"
#include "support/Scenario.h"

namespace Kavri {
namespace {

// Plays the collection through the whole game, by taps on named buttons and by script commands.
// Tests start with GoHomeAt, which leaves the home screen free of other popups; the helpers after
// it rely on that.
class CollectionScreens : public Scenario {
protected:
    // Looked up at each call, so no test holds on to a controller from before a restart.
    Ref<CollectionController> Cards() { return Controllers::Get<CollectionController>(); }
    static int Coins() { return IDataExt::PlayerData().hybridData.GetResourceCount(ResourceType::Gold); }

    /// Closes whatever the home chain opened, until the home screen is all that shows.
    void SettleHome() {
        WaitUntil([this] { return Shows("ScreenMain"); });
        // Closing one popup may let the home chain open the next, so each round waits a second
        // before it looks again. One screen left means home is clear. After twelve rounds it gives
        // up without failing, and the test's own checks have to notice.
        for (int round = 0; round < 12; ++round) {
            Wait(1);
            const base::Json answer = Do("screen");
            const auto& shown = answer["screens"].AsArray();
            if (shown.size() <= 1) return;
            const std::string top = shown.back().AsString();
            // Kept packs open by themselves at home, and that is what some tests look for, so this
            // popup is left standing.
            if (top == "PopupOpenCard") return;
            for (const base::Json& button : answer["buttons"].AsArray()) {
                const std::string path = button["path"].AsString();
                // Only a close button inside the top popup will do: its path must contain the
                // popup's name between slashes and end in Close. Buttons of screens below are
                // listed too and must not be tapped.
                if (path.find("/" + top + "/") != std::string::npos && path.ends_with("Close")) {
                    Tap(path);
                    break;
                }
            }
        }
    }

    void GoHomeAt(int level) {
        StartAndGoHome(level);
        SettleHome();
    }
    Ref<PopupOpenCard> Packs() { return Screen<PopupOpenCard>(); }

    /// A complete first album, whose reward is 300 gold.
    std::string WholeFirstAlbum() {
        std::string cards;
        for (int i = 0; i < 9; ++i) cards += fmt::format("{}{{\"albumID\": 1, \"cardID\": {}}}", i ? ", " : "", i);
        // Doubled braces come out of the formatting as single ones. The result is a script line
        // that replaces the collection record with cards 0 to 8 of album 1.
        return fmt::format(R"(set COLLECTION_SECRET {{"albumCardCollected": [{}]}})", cards);
    }

    void OpenFirstAlbum() {
        TapWhenReady("BottomBar/Tab4");
        TapWhenReady("Collection/Album1");
        WaitUntil([this] { return Shows("PopupAlbum"); });
        // It takes taps once it has popped in.
        Wait(0.5);
    }

    void OpenPack() {
        TapWhenReady("PopupOpenCard/Pack");
        // Waiting for the animation to start keeps a later check from seeing the popup as it was
        // before the tap.
        WaitUntil([this] { return Packs()->IsPlayingAnimation(); });
    }
};

TEST_F(CollectionScreens, APackOpensOnceATapTurnsItsCardsAndTheLastNextPaysTheGoldFlightOnce) {
    GoHomeAt(65);
    int closes = 0;
    // Two packs of one grant; every card is drawn, owned and paid before the popup shows.
    const std::vector<OpenCardSessionData> packs = Cards()->PrepareGetCardSessionDatas(9, "CheatCode");
    ASSERT_EQ(packs.size(), 2u);
    int fresh = 0;
    // Counts the cards whose duplicate flag is false. The record was empty before the draw, so
    // these must be exactly the cards owned after it.
    for (const OpenCardSessionData& pack : packs)
        fresh += static_cast<int>(std::ranges::count(pack.cards, false, &OpenCardDrawItem::isDuplicate));
    EXPECT_EQ(Cards()->GetTotalCardCollectedCount(), fresh);
    Cards()->ShowPreparedOpenCardPopup(packs, [&closes] { ++closes; });
    ASSERT_TRUE(Shows("PopupOpenCard"));

    OpenPack();
    // A second tap on a pack that is already opening must change nothing.
    Tap("PopupOpenCard/Pack");
    EXPECT_FALSE(CanTap("PopupOpenCard/Next")) << "Next waits for the reveal";
    WaitUntil([this] { return CanTap("PopupOpenCard/Next"); });
    for (const Ref<CardRewardUI>& card : Packs()->CardRewards()) {
        // The popup has room for a full pack, so places without a card, or switched off, are
        // passed over.
        if (!card->HasCard() || !card->GetNode().IsActiveSelf()) continue;
        // Exactly one of the two tags may show, never both and never neither.
        EXPECT_TRUE(card->tagNew->IsActiveSelf() != card->tagDup->IsActiveSelf());
        EXPECT_EQ(card->glow->IsActiveSelf(), card->CanPlayRevealedGlow()) << card->config.cardID;
    }
    Tap("PopupOpenCard/Next");
    // Nine cards were packed as six and three, so the smaller pack is on show now.
    EXPECT_EQ(Packs()->Data().cards.size(), 3u) << "the second pack waits for its own tap";
    EXPECT_TRUE(Packs()->IsWaitingTap());
    OpenPack();
    WaitUntil([this] { return CanTap("PopupOpenCard/Next"); });
    Tap("PopupOpenCard/Next");
    WaitUntil([this] { return !Shows("PopupOpenCard"); });
    EXPECT_EQ(closes, 1);
}

TEST_F(CollectionScreens, ClosingInTheMiddleOfAPackStillCallsBackOnce) {
    GoHomeAt(65);
    int closes = 0;
    Cards()->HandleGetCard(3, "CheatCode", [&closes] { ++closes; });
    OpenPack();
    Tap("PopupOpenCard/Close");
    WaitUntil([this] { return !Shows("PopupOpenCard"); });
    EXPECT_EQ(closes, 1);
    // A tween left behind would go on moving cards of a closed popup, and could disturb the next
    // pack shown in it.
    for (const Ref<CardRewardUI>& card : Packs()->CardRewards()) EXPECT_EQ(CountTweens(card->GetNode()), 0);
}

TEST_F(CollectionScreens, AnAlbumRewardDoubledByAnAdIsPaidOnceEvenIfTheGameIsKilledRightAfter) {
    GoHomeAt(65);
    Do(WholeFirstAlbum());
    const int gold = Coins();
    OpenFirstAlbum();
    TapWhenReady("PopupAlbum/Claim");
    // The answer of the ad is set before the tap that asks for it.
    Do("ads reward");
    TapWhenReady("ClaimX2");
    // Twice the 300 of the reward. The kill follows as soon as the gold is seen, to catch a claim
    // that is saved later than its gold: such a game would come back with the gold paid and the
    // album ready to be claimed again.
    WaitUntil([this, gold] { return Coins() == gold + 600; }, 5);
    // Killed in the second in which the panel closes: the claim was saved with the gold.
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_EQ(Coins(), gold + 600);
    EXPECT_TRUE(Cards()->IsAlbumCollected(1));
    SettleHome();
    OpenFirstAlbum();
    EXPECT_FALSE(CanTap("PopupAlbum/Claim")) << "nothing is left to claim";
}

TEST_F(CollectionScreens, TheGoldOfCardsDrawnAgainIsSavedWithTheDrawThatSavesTheCards) {
    GoHomeAt(70);
    // Owning every card there is makes each card of the next draw a duplicate, so the gold it pays
    // is known in advance.
    for (const AlbumData& album : CollectionController::collectionConfig()->albumDatas) {
        for (int index = 0; index < album.CardCount(); ++index)
            Cards()->AddNewCardInternal(album.GetCardID(index), false);
    }
    // The mark is cleared and that state is saved first. Finding it set after the restart then
    // proves that the draw itself reached the save.
    CollectionController::collectionSaveData().wasLastDrawOldCard = false;
    Do("raise SAVE_DATA");
    Wait(0.1);
    const int gold = Coins();
    EventController::RaiseEvent(EventList::Collection::GET_CARD, {.p0 = 2, .p1 = std::string("test")});
    // Killed before the frame's own save: the draw's save must already hold the gold of its duplicates.
    KillAndRestart();
    WaitUntilSaveLoaded();
    EXPECT_TRUE(CollectionController::collectionSaveData().wasLastDrawOldCard);
    EXPECT_EQ(Coins(), gold + 2 * CollectionController::collectionConfig()->duplicateGoldPrice);
}

TEST_F(CollectionScreens, AnAlbumClosedBeforeItIsFilledAndRewardsWithoutACellBreakNothing) {
    GoHomeAt(65);
    const Ref<PopupAlbum> album = Screen<PopupAlbum>();
    // Hidden again in the same frame, before the popup has had time to fill its page. The second
    // Show below must still work.
    album->Show();
    album->Hide();
    // A background and a key have no cell in the panel, which pays neither.
    const int gold = Coins();
    int closes = 0;
    album->Show();
    album->claimCollectionRewardPanel->SetupRewardPanel(
        {{1, BonusDataReward::BG}, {2, BonusDataReward::Key}, {50, BonusDataReward::Gold}}, [&closes] { ++closes; }, 0,
        -1);
    album->claimCollectionRewardPanel->ShowingRewardPanel("3");
    WaitUntil([this] { return CanTap("ClaimCollectionRewardPanel/Claim"); }, 5);
    Tap("ClaimCollectionRewardPanel/Claim");
    WaitUntil([&closes] { return closes == 1; }, 3);
    // Only the 50 gold of the three rewards arrives, and the panel still calls back once, so a
    // reward without a cell does not hold up the others.
    EXPECT_EQ(Coins(), gold + 50);
    EXPECT_EQ(IDataExt::PlayerData().hybridData.GetResourceCount(ResourceType::Key), 0);
}

TEST_F(CollectionScreens, TheFreeClaimComesAfterTheAdOneAndTwoTapsClaimOnce) {
    GoHomeAt(65);
    Do(WholeFirstAlbum());
    const int gold = Coins();
    OpenFirstAlbum();
    TapWhenReady("PopupAlbum/Claim");
    // The ad pays nothing this time, so the tap on the doubled claim must leave the plain one to
    // be used.
    Do("ads skip");
    TapWhenReady("ClaimX2", 2);
    EXPECT_FALSE(CanTap("ClaimCollectionRewardPanel/Claim")) << "the plain claim comes later";
    WaitUntil([this] { return CanTap("ClaimCollectionRewardPanel/Claim"); });
    Tap("ClaimCollectionRewardPanel/Claim");
    // The first tap may already have taken the button away, so the second is made only if it can
    // still be tapped. Either way the total must rise by 300, not 600.
    if (CanTap("ClaimCollectionRewardPanel/Claim")) Tap("ClaimCollectionRewardPanel/Claim");
    Wait(1.5);
    EXPECT_EQ(Coins(), gold + 300);
}

TEST_F(CollectionScreens, CardsWonWhileLockedFlyToTheTabAndOpenAtHomeOnceItOpens) {
    GoHomeAt(25);
    int flown = 0;
    // Eight cards make packs of six and two. The flight shown next is only a picture of them: both
    // packs are still kept when it has ended.
    const std::vector<OpenCardSessionData> kept = Cards()->PrepareGetCardSessionDatas(8, "weekly_mission");
    ASSERT_EQ(kept.size(), 2u);
    const Ref<Node> from = Screen<ScreenMain>()->GetNode();
    ASSERT_TRUE(Cards()->TryShowLockedCollectionFx(8, from, [&flown] { ++flown; }));
    WaitUntil([&flown] { return flown == 1; }, 3);
    EXPECT_FALSE(Shows("PopupFxCollection"));
    EXPECT_EQ(CollectionController::collectionSaveData().dataCardGainLater.size(), 2u);

    // Kept across a restart, and offered at the first visit home from the collection's level.
    Do(R"(set PlayerData {"level": 30})");
    Restart();
    // A pass that showed the streak ladder leaves the packs to the next.
    for (int pass = 0; pass < 3 && !Shows("PopupOpenCard"); ++pass) {
        SettleHome();
        if (!Shows("PopupOpenCard")) Do("raise GamePlay.GO_HOME");
    }
    ASSERT_TRUE(Shows("PopupOpenCard"));
    // The kept packs are given up as soon as the popup shows, not when it closes. The restart
    // after closing checks that this was saved as well.
    EXPECT_TRUE(CollectionController::collectionSaveData().dataCardGainLater.empty());
    Tap("PopupOpenCard/Close");
    WaitUntil([this] { return !Shows("PopupOpenCard"); });
    Restart();
    for (int pass = 0; pass < 2; ++pass) {
        SettleHome();
        EXPECT_FALSE(Shows("PopupOpenCard")) << "offered once";
        Do("raise GamePlay.GO_HOME");
    }
}

class LockedCardFlight : public CollectionScreens, public testing::WithParamInterface<const char*> {
protected:
    // The viewport must be set before the game starts, which happens in GoHomeAt, so the
    // constructor does it. The parsed size is used without a check, so each parameter has to be a
    // valid size such as 540x960.
    LockedCardFlight() { options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam())); }
};

TEST_P(LockedCardFlight, LandsOnTheCollectionTabWhereverTheBarPlacesIt) {
    GoHomeAt(25);
    ASSERT_FALSE(Cards()->PrepareGetCardSessionDatas(2, "weekly_mission").empty());
    bool flown = false;
    ASSERT_TRUE(Cards()->TryShowLockedCollectionFx(2, Screen<ScreenMain>()->GetNode(), [&flown] { flown = true; }));
    const Ref<PopupFxCollection> flight = Screen<PopupFxCollection>();
    // The places of both bursts are read once the second one plays, while the popup is still
    // there.
    WaitUntil([&] { return flight->fxCard[1]->IsPlaying(); }, 3);
    Ref<HomeTab> tab;
    // The tab is found by its type and not by its place in the bar, since where it lands is the
    // very thing that varies here.
    for (const Ref<HomeTab>& each : Screen<ScreenMain>()->m_BottomBar->Tabs()) {
        if (each->type == TabType::Collection) tab = each;
    }
    ASSERT_TRUE(tab);
    for (const Ref<engine::Particles>& burst : {flight->fxCard[0], flight->fxCard[1]})
        EXPECT_TRUE(tab->GetNode().WorldRect().Contains(Vec2(burst->GetNode().Position())));
    WaitUntil([&flown] { return flown; }, 3);
}

// A 9:16 window, a much taller one and a wider one. The last argument names each run after its
// size, as in 540_960.
INSTANTIATE_TEST_SUITE_P(Shapes, LockedCardFlight, testing::Values("540x960", "540x1260", "720x960"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, 'x', '_');
                             return name;
                         });

TEST(CollectionFlight, ArcsRiseWithTheirLengthBetweenTheirBounds) {
    // A length of 500 gives 60, a share of 0.12. The same share would give 12 and 120 for the
    // other two, and the bounds turn these into 30 and 90.
    for (const auto& [length, height] : {std::pair{100.0f, 30.0f}, {500.0f, 60.0f}, {1000.0f, 90.0f}}) {
        const Vec2 control = PopupFxCollection::GetCurveControlPosition({0, 0}, {length, 0});
        EXPECT_FLOAT_EQ(control.y, height) << length;
        EXPECT_FLOAT_EQ(control.x, length / 2);
    }
    // A time past the end is held at 1, so the flight stops at its target instead of shooting
    // beyond it.
    EXPECT_EQ(PopupFxCollection::EvaluateQuadraticBezier({0, 0}, {5, 10}, {10, 0}, 2), Vec2(10, 0));
}

TEST(CollectionFlip, RarerCardsTurnLongerAndSwingFurther) {
    using enum CardCollectionType;
    const auto edge = [](CardCollectionType type) { return CardRewardUI::EdgeShare(CardRewardUI::ProfileOf(type)); };
    EXPECT_FLOAT_EQ(CardRewardUI::ProfileOf(Rare).timeFactor, 1);
    // These are whole turn times in seconds for a base of 0.5: the factor is 1.08 for Epic and
    // 1.15 for Legend, against 1 for Rare. The reveal test of a duplicate Epic waits by the same
    // 0.648.
    EXPECT_FLOAT_EQ(0.5f * 1.2f * CardRewardUI::ProfileOf(Epic).timeFactor, 0.648f);
    EXPECT_FLOAT_EQ(0.5f * 1.2f * CardRewardUI::ProfileOf(Legend).timeFactor, 0.69f);
    EXPECT_NEAR(edge(Common), 0.511f, 0.001f);
    EXPECT_NEAR(edge(Legend), 0.556f, 0.001f);
    EXPECT_FLOAT_EQ(CardRewardUI::ProfileOf(Legend).newPop, 1.34f);
    EXPECT_FLOAT_EQ(CardRewardUI::ProfileOf(Epic).duplicatePop, 1.11f);
}

}  // namespace
}  // namespace Kavri
