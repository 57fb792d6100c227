// The "+N" labels that show at home as won shovels and tickets land in their event buttons, at the narrowest, the
// reference and the widest shape of screen: each stands clear of every icon of the home screen's columns, its own and
// the caption of the one above most of all. And the flights themselves: one sprite for each won, copies included.
#include <set>

#include "core/Kavri.h"
#include "egg_craze/ButtonEggCrazeEvent.h"
#include "egg_craze/EggCrazeController.h"
#include "engine/Engine.h"
#include "home/main/IconColumns.h"
#include "platform/Window.h"
#include "summer_ocean/ButtonSummerOcean.h"
#include "summer_ocean/SummerOceanController.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

class GainLabels : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options.viewport = engine::Viewport(*platform::ParseWindowSize(GetParam()));
        // Past both events' levels, with the no-ads icon at the top of its column.
        StartOnLevel(34, R"({"isBoughtStarterPack": true})");
    }

    void ExpectClearOfTheIcons(const Node& label) {
        const base::Rect at = label.WorldRect();
        for (const Ref<IconColumns>& column : FindAll<IconColumns>()) {
            for (const Ref<Node>& icon : column->GetNode().Children()) {
                if (!icon->IsActiveSelf()) continue;
                EXPECT_FALSE(at.Overlaps(icon->WorldRect()))
                    << label.Path() << " lies over " << icon->Path() << " on a " << GetParam() << " screen";
            }
        }
    }
};

TEST_P(GainLabels, StandClearOfTheIcons) {
    // Joined to both events, each with a level won for it since the last visit home.
    const Ref<SummerOceanController> ocean = Controllers::Get<SummerOceanController>();
    const Ref<EggCrazeController> eggs = Controllers::Get<EggCrazeController>();
    ocean->JoinEvent();
    eggs->JoinEvent();
    ocean->OnLevelWin();
    eggs->OnLevelWin();
    ASSERT_TRUE(ocean->isGainedShovelThisSession && eggs->isGainedTicketThisSession);
    Do("raise GamePlay.GO_HOME");

    // Each label shows once the home chain is over, while the flight lasts: the chain's popups are closed as they
    // come, and each label is looked at as soon as it shows.
    const Ref<Text> labels[] = {FindAll<ButtonSummerOcean>().front()->txtAdd,
                                FindAll<ButtonEggCrazeEvent>().front()->txtAdd};
    bool isSeen[] = {false, false};
    for (int i = 0; i < 300 && !(isSeen[0] && isSeen[1]); ++i) {
        Wait(0.1);
        for (const base::Json& name : Do("screen")["screens"].AsArray()) {
            if (name.AsString() != "ScreenMain" && CanTap(name.AsString() + "/Close")) Tap(name.AsString() + "/Close");
        }
        for (size_t k = 0; k < 2; ++k) {
            if (isSeen[k] || !labels[k]->GetNode().IsActiveInTree()) continue;
            isSeen[k] = true;
            ExpectClearOfTheIcons(labels[k]->GetNode());
        }
    }
    EXPECT_TRUE(isSeen[0] && isSeen[1]) << "a gain label never showed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GainLabels, testing::Values("540x1260", "540x960", "720x960"),
                         [](const auto& info) { return std::string(info.param).replace(3, 1, "_"); });

class GainFlights : public Scenario {};

TEST_F(GainFlights, MoreWonThanAButtonHasSpritesFliesOneForEachAndCountsThemAllOnce) {
    StartOnLevel(34, R"({"isBoughtStarterPack": true})");
    const Ref<SummerOceanController> ocean = Controllers::Get<SummerOceanController>();
    const Ref<EggCrazeController> eggs = Controllers::Get<EggCrazeController>();
    ocean->JoinEvent();
    eggs->JoinEvent();
    for (int i = 0; i < 20 && ocean->gainedShovelThisSession <= ButtonSummerOcean::kShovelSprites; ++i)
        ocean->OnLevelWin();
    for (int i = 0; i < 20 && eggs->gainedTicketThisSession <= ButtonEggCrazeEvent::kTicketSprites; ++i)
        eggs->OnLevelWin();
    const int won[] = {ocean->gainedShovelThisSession, eggs->gainedTicketThisSession};
    ASSERT_GT(won[0], ButtonSummerOcean::kShovelSprites);
    ASSERT_GT(won[1], ButtonEggCrazeEvent::kTicketSprites);
    Do("raise GamePlay.GO_HOME");

    const Ref<ButtonSummerOcean> oceanButton = FindAll<ButtonSummerOcean>().front();
    const Ref<ButtonEggCrazeEvent> eggButton = FindAll<ButtonEggCrazeEvent>().front();
    const Ref<Text> labels[] = {oceanButton->txtAdd, eggButton->txtAdd};
    const std::vector<Ref<Node>>* sprites[] = {&oceanButton->shovels, &eggButton->tickets};
    std::set<const Node*> flown[2];
    std::string shown[2];
    const auto look = [&] {
        Wait(0.1);
        for (const base::Json& name : Do("screen")["screens"].AsArray()) {
            if (name.AsString() != "ScreenMain" && CanTap(name.AsString() + "/Close")) Tap(name.AsString() + "/Close");
        }
        for (size_t k = 0; k < 2; ++k) {
            if (labels[k]->GetNode().IsActiveInTree()) shown[k] = labels[k]->GetText();
            for (const Ref<Node>& sprite : *sprites[k]) {
                if (sprite && sprite->IsActiveSelf()) flown[k].insert(&*sprite);
            }
        }
    };
    // Every sprite is in the air for over a second; the last leaves a tenth of a second after the one before.
    for (int i = 0; i < 300 && (flown[0].empty() || flown[1].empty()); ++i) look();
    for (int i = 0; i < 20; ++i) look();
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(shown[k], fmt::format("+{}", won[k])) << "button " << k;
        EXPECT_EQ(std::ssize(flown[k]), won[k]) << "button " << k << ": one sprite flies for each won";
    }
    EXPECT_FALSE(ocean->isGainedShovelThisSession || eggs->isGainedTicketThisSession) << "a win flown stays to fly";
    EXPECT_EQ(ocean->gainedShovelThisSession + eggs->gainedTicketThisSession, 0);
}

}  // namespace
