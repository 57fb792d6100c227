/*
 * Plays the reward reveal over the home screen, from SetResource and Show through the tap on
 * Continue to the flight of the rewards and the callbacks. The popup object is the same one for
 * each reveal in a test, so several tests show it twice and check that nothing of the earlier
 * reveal is left. Others check where gold and helpers fly, the doubling claim and the texts and
 * pictures of the cells.
 */
#include "home/main/ButtonPlay.h"
#include "home/main/ScreenMain.h"
#include "home/star_chest/PopupStarChest.h"
#include "support/Scenario.h"
#include "ui/effects/GroupFx.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/resources/ResourceUI.h"
#include "ui/reward/ItemReward.h"
#include "ui/reward/PopupRewardItem.h"
#include "ui/screen/UIGroup.h"

namespace {

using namespace Kavri;

/// The reveal popup over the home screen.
class RewardPopupTest : public Scenario {
protected:
    void SetUp() override {
        StartAndGoHome(27);
        Wait(2);
    }
};

TEST_F(RewardPopupTest, OneCellToATypeShowingTheLaterAmountAndOnlyTheLastCallbackOnce) {
    int first = 0;
    int second = 0;
    // Undo is given twice, as 2 and then as 5. The cell shows the later amount, not the sum of 7.
    Screen<PopupRewardItem>()
        ->SetResource(
            {DataReward(ResourceType::Undo, 2), DataReward(ResourceType::Gold, 40), DataReward(ResourceType::Undo, 5)})
        .AddCallBack([&] { ++first; })
        .AddCallBack([&] { ++second; })
        .Show();
    Wait(1.5);
    EXPECT_TRUE(ShowsText("x5"));
    EXPECT_FALSE(ShowsText("x2"));
    EXPECT_TRUE(ShowsText("40"));

    Tap("PopupRewardItem/Continue");
    Wait(3);
    EXPECT_FALSE(Shows("PopupRewardItem"));
    // AddCallBack replaces the callback set before it, so the first one never runs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardPopupTest, AChestOpensBeforeItsRewardsAndTheTapWaitsForThem) {
    Screen<PopupRewardItem>()->SetResource({DataReward(ResourceType::Shuffle, 3)}, {.isChest = true}).Show();
    // The chest is still opening at this point, and a tap must not close the popup before the
    // rewards are out.
    Wait(0.3);
    EXPECT_FALSE(CanTap("PopupRewardItem/Continue"));
    WaitUntil([this] { return CanTap("PopupRewardItem/Continue"); }, 10);
    EXPECT_TRUE(ShowsText("x3"));
}

TEST_F(RewardPopupTest, TheDoublingClaimPlaysAnAdThenCollectsAndAsksForTheExtra) {
    int extra = 0;
    int closed = 0;
    Do("ads reward");
    // The last argument is the factor that the button's label shows, here "Claim x3".
    Screen<PopupRewardItem_SRAx2>()
        ->SetResource({DataReward(ResourceType::Gold, 120)}, true, true, 3)
        .AddCallBack([&] { ++closed; })
        .AddX2CallBack([&] { ++extra; })
        .Show();
    Wait(1.5);
    EXPECT_TRUE(ShowsText("Claim x3"));
    Tap("PopupRewardItem_SRAx2/ClaimX2");
    // The extra is asked for by its own callback, apart from the closing one, and the two are
    // waited for in turn. The counts afterwards show that each ran once.
    WaitUntil([&] { return extra == 1; }, 10);
    WaitUntil([this] { return !Shows("PopupRewardItem_SRAx2"); }, 10);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(extra, 1);
}

TEST_F(RewardPopupTest, GoldFliesToTheGoldCounterInFrontAndAHelperToThePlayButton) {
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    const Ref<MoneyPanel> panel = Screen<MoneyPanel>();
    const Ref<PopupRewardItem> popup = Screen<PopupRewardItem>();
    // Cells are found by type through the popup's index. The same cell object is read after the
    // popup has closed, to see where its flight ended.
    const Ref<ItemReward> undo = popup->listItem[popup->getIndexListItem(ResourceType::Undo)];
    // The overlay counter, shown over the home screen, is in front of its gold bar.
    const std::pair<bool, Ref<Text>> cases[] = {{false, home->goldResource->GetText()}, {true, panel->txtGold()}};
    // The case without the panel has to come first, as the panel is not hidden again once shown.
    for (const auto& [isPanelShown, counter] : cases) {
        SCOPED_TRACE(isPanelShown ? "over the overlay counter" : "over the home screen");
        if (isPanelShown) panel->Show();
        popup->SetResource({DataReward(ResourceType::Gold, 40), DataReward(ResourceType::Undo, 2)}).Show();
        WaitUntil([this] { return CanTap("PopupRewardItem/Continue"); }, 5);
        Tap("PopupRewardItem/Continue");
        WaitUntil([this] { return !Shows("PopupRewardItem"); }, 5);
        // The coin effect keeps the counter of its last flight, which tells the gold's destination
        // after the popup is gone.
        EXPECT_EQ(Screen<GroupFxCoin>()->m_TxtMoney, counter);
        // The undo cell itself travels, so its position after the flight is that of the play
        // button.
        EXPECT_LT(glm::distance(undo->GetNode().Position(), home->m_BtnPlay->GetNode().Position()), 0.001f);
    }
}

TEST_F(RewardPopupTest, TheRewardsStandInTheOrderGivenWhateverTheLastRevealShowed) {
    const Ref<PopupRewardItem> popup = Screen<PopupRewardItem>();
    const auto x = [&](ResourceType type) {
        return popup->listItem[popup->getIndexListItem(type)]->GetNode().Position().x;
    };
    // Waiting until Continue can be tapped lets the cells reach their places before their
    // positions are read.
    const auto reveal = [&](const std::vector<DataReward>& rewards) {
        popup->SetResource(rewards).Show();
        WaitUntil([this] { return CanTap("PopupRewardItem/Continue"); }, 5);
    };
    reveal({DataReward(ResourceType::Undo, 1), DataReward(ResourceType::Key, 1), DataReward(ResourceType::Gold, 5)});
    Tap("PopupRewardItem/Continue");
    WaitUntil([this] { return !Shows("PopupRewardItem"); }, 5);

    // The undo and the key are in the top row already, and the gold leaves it for the bottom one.
    reveal({DataReward(ResourceType::Key, 2), DataReward(ResourceType::Undo, 2), DataReward(ResourceType::Shuffle, 2),
            DataReward(ResourceType::Gold, 5)});
    EXPECT_LT(x(ResourceType::Key), x(ResourceType::Undo));
    EXPECT_LT(x(ResourceType::Undo), x(ResourceType::Shuffle));
    EXPECT_EQ(popup->listItem[popup->getIndexListItem(ResourceType::Gold)]->GetNode().Parent(), popup->groupItemBottom);
}

TEST_F(RewardPopupTest, AKeyIsPicturedAsAKeyInItsRevealAndInTheStarChestsBubble) {
    const auto picture = [](const Node& node) {
        // The popups are not shown in this test, so inactive images have to be searched too.
        for (const Ref<Image>& image : node.GetAllInChildren<Image>(Search::IncludeInactive)) {
            // Other images of a cell, such as a background, are passed over by the prefix. An
            // empty string comes back if no icon is found.
            if (image->sprite.Name().starts_with("icons/")) return std::string(image->sprite.Name());
        }
        return std::string();
    };
    const Ref<PopupRewardItem> popup = Screen<PopupRewardItem>();
    EXPECT_EQ(picture(popup->listItem[popup->getIndexListItem(ResourceType::Key)]->GetNode()), "icons/key");
    const auto& bubble = Screen<PopupStarChest>()->main->rewardPreview->rewards;
    const auto key = std::ranges::find(bubble, ResourceType::Key, [](const auto& row) { return row->Type(); });
    // The iterator is dereferenced below, so a bubble without a key has to end the test here.
    ASSERT_NE(key, bubble.end());
    EXPECT_EQ(picture((*key)->GetNode()), "icons/key");
}

TEST_F(RewardPopupTest, ShownAgainAsItClosesOrWhileItsRewardsFlyTheNextRewardsShowWholeOverTheirDim) {
    const Ref<PopupRewardItem> popup = Screen<PopupRewardItem>();
    const auto isRevealed = [&] {
        WaitUntil([this] { return CanTap("PopupRewardItem/Continue"); }, 5);
        // The extra second gives a fade left over from the earlier close time to do its damage,
        // which the alpha checks would then show.
        Wait(1);
        return popup->IsShow() && popup->blackPanel->alpha == 1 && popup->GetNode().alpha == 1;
    };
    // A feature that pays in steps shows the next step's rewards as the last ones close.
    popup->SetResource({DataReward(ResourceType::Undo, 1)})
        .AddCallBack([popup] { popup->SetResource({DataReward(ResourceType::Shuffle, 3)}).Show(); })
        .Show();
    WaitUntil([this] { return CanTap("PopupRewardItem/Continue"); }, 5);
    Tap("PopupRewardItem/Continue");
    EXPECT_TRUE(isRevealed()) << "dim " << popup->blackPanel->alpha;
    EXPECT_TRUE(ShowsText("x3"));

    Tap("PopupRewardItem/Continue");
    // Long enough for the rewards to be on their way, and too short for the flight to be over.
    Wait(0.2);
    popup->SetResource({DataReward(ResourceType::Gold, 40)}).Show();
    EXPECT_TRUE(isRevealed()) << "dim " << popup->blackPanel->alpha;
    EXPECT_TRUE(ShowsText("40"));
    // The shuffle cell of the interrupted flight must not stay beside the gold.
    EXPECT_FALSE(ShowsText("x3"));
}

TEST(RewardCellText, NamesEachKindInItsOwnUnit) {
    // Unlimited lives are given in seconds: 600 is 10 minutes, 5400 is one and a half hours. Gold
    // is a bare number, a helper has an "x" before its count, and a background shows its name
    // instead of its amount.
    const std::pair<DataReward, const char*> cases[] = {
        {DataReward(ResourceType::UnlimitedLive, 600), "10m"}, {DataReward(ResourceType::UnlimitedLive, 5400), "1.5h"},
        {DataReward(ResourceType::UnlimitedLive, 7200), "2h"}, {DataReward(ResourceType::Gold, 250), "250"},
        {DataReward(ResourceType::AddTube, 2), "x2"},          {DataReward(ResourceType::BG, 1, "Meadow"), "Meadow"},
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(RewardCellText(reward), text);
}

}  // namespace
