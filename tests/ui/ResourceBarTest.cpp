/*
 * Drives the lives and gold bars of the home screen and reads back what they show. SetUp goes home
 * and keeps the main screen in `home`. The tests then change the wallet, raise resource events or
 * call a bar's onClick, and check the bar's texts, its scale or the screen that opens.
 */
#include "core/framework/EventList.h"
#include "core/record/PlayerSecret.h"
#include "core/state/GameConfig.h"
#include "core/state/HybridConfig.h"
#include "home/main/ScreenMain.h"
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"
#include "play/screens/PopupMoreLive.h"
#include "support/Scenario.h"
#include "ui/resources/MoneyPanel.h"
#include "ui/resources/ResourceUI.h"
#include "ui/screen/UIHome.h"

namespace {

using namespace Kavri;

class ResourceBarTest : public Scenario {
protected:
    void SetUp() override {
        StartAndGoHome(27);
        WaitUntil([] { return bool(Screen<ScreenMain>()); });
        Wait(1);
        home = Screen<ScreenMain>();
    }
    void Redraw(ResourceType type) {
        EventController::RaiseEvent(EventList::GamePlay::UPDATE_RESOURCE_UI, {.p0 = type});
    }
    HybridData& Wallet() { return IDataExt::PlayerData().hybridData; }

    Ref<ScreenMain> home;
};

TEST_F(ResourceBarTest, TheLivesBarShowsFullTheNextLifeOrTheUnlimitedTime) {
    const int max = IDataExt::Config().hybridConfig.lifeConfig.maxLife;
    LifeResourceUI& lives = *home->lifeResource;
    Redraw(ResourceType::Live);
    EXPECT_EQ(lives.GetText()->GetText(), "Full");
    EXPECT_EQ(lives.m_LifeCount->GetText(), std::to_string(max));

    Wallet().AddResource(ResourceType::Live, -2);
    // A plain field write, so Redraw has to raise the event before the text is read. 125 seconds
    // are 2 minutes and 5 seconds, hence "2:05".
    Wallet().timeRefillLeft = 125;
    Redraw(ResourceType::Live);
    EXPECT_EQ(lives.GetText()->GetText(), "2:05");
    EXPECT_EQ(lives.m_LifeCount->GetText(), std::to_string(max - 2));

    // No Redraw follows here: AddResource alone has to bring the bar up to date. The unlimited
    // mark then takes the place of the count.
    Wallet().AddResource(ResourceType::UnlimitedLive, 3600);
    EXPECT_EQ(lives.GetText()->GetText(), "1h 00m");
    EXPECT_TRUE(lives.m_Unlimited->IsActiveSelf());
    EXPECT_FALSE(lives.m_LifeCount->GetNode().IsActiveSelf());
}

TEST_F(ResourceBarTest, TheGoldBarShortensLargeAmountsAndPulsesBackToItsSize) {
    GoldResourceUI& gold = *home->goldResource;
    // Adding the difference brings the wallet to exactly 9999, whatever it held before.
    Wallet().AddResource(ResourceType::Gold, 9999 - Wallet().GetResourceCount(ResourceType::Gold));
    EXPECT_EQ(gold.GetText()->GetText(), "9999");
    Wallet().AddResource(ResourceType::Gold, 12345 - 9999);
    EXPECT_EQ(gold.GetText()->GetText(), "12.3k");

    // The second pulse comes 0.05 seconds after the first. If it took the scale it found as its
    // resting size, the bar would not end at 1.
    for (int landing = 0; landing < 2; ++landing) {
        EventController::RaiseEvent(EventList::GamePlay::VIBRATION_RESOURCE_UI, {.p0 = ResourceType::Gold});
        Wait(0.05);
    }
    Wait(0.5);
    EXPECT_EQ(gold.GetNode().Scale(), Vec3(1));
}

TEST_F(ResourceBarTest, TheBarsOpenTheShopAndTheLivesPopupThatTheScreensSetForThem) {
    const Ref<BottomBar> tabs = home->m_BottomBar;
    // Without this the check after the click could pass with the shop open from the start.
    ASSERT_NE(tabs->m_BigTab->type, TabType::Shop);
    home->goldResource->onClick();
    EXPECT_EQ(tabs->m_BigTab->type, TabType::Shop);

    // With every life there is nothing to buy.
    home->lifeResource->onClick();
    EXPECT_FALSE(Screen<PopupMoreLive>()->IsShow());
    Wallet().AddResource(ResourceType::Live, -1);
    home->lifeResource->onClick();
    EXPECT_TRUE(Screen<PopupMoreLive>()->IsShow());
    EXPECT_TRUE(Screen<MoneyPanel>()->IsShow());
}

}  // namespace
