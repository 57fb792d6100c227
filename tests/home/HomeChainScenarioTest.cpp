// The home screen's chain of popups with every step due at once: the game's own steps, and stand-ins for those of
// features still to come.
#include "core/feature/Features.h"
#include "core/feature/HomeChain.h"
#include "support/Scenario.h"
#include "ui/popups/PopupSetting.h"
#include "ui/screen/Closed.h"

namespace {

using namespace Kavri;

/// Stands in for features still to come: each of its steps opens the settings popup, notes its own name, and waits
/// until the popup has closed.
class StandIns : public Feature {
public:
    explicit StandIns(std::vector<std::string> steps) : m_Steps(std::move(steps)) {}

    void AddHomeSteps(HomeSteps& steps) override {
        for (const std::string& name : m_Steps) {
            steps.Add(name, [this, name](std::shared_ptr<HomePass> pass) { return Open(name, std::move(pass)); });
        }
    }

    std::vector<std::string> opened;

private:
    Routine Open(std::string name, std::shared_ptr<HomePass> pass) {
        const Ref<PopupSetting> popup = Screen<PopupSetting>();
        if (!popup) co_return;
        pass->Shows();
        opened.push_back(name);
        popup->Show();
        co_await Closed(popup);
    }

    std::vector<std::string> m_Steps;
};

struct ChainCase {
    const char* name;
    bool isLadderDue;
    std::vector<std::string> order;
};

class HomeChainScenario : public Scenario, public testing::WithParamInterface<ChainCase> {
protected:
    /// The popups that show, home's own screens left out.
    std::vector<std::string> Popups() {
        std::vector<std::string> popups;
        const base::Json answer = Do("screen");
        for (const base::Json& name : answer["screens"].AsArray()) {
            if (name.AsString().starts_with("Popup")) popups.push_back(name.AsString());
        }
        return popups;
    }

    /// Waits for the next popup of the chain, and answers it once nothing else shows; empty once none comes.
    std::string NextPopup() {
        for (double waited = 0; waited < 5; waited += 0.1) {
            const std::vector<std::string> popups = Popups();
            if (!popups.empty()) {
                EXPECT_EQ(popups.size(), 1U) << popups.front() << " opened before the one before it had closed";
                return popups.front();
            }
            Wait(0.1);
        }
        return {};
    }
};

TEST_P(HomeChainScenario, EachStepOpensInTurnOnceTheOneBeforeHasClosed) {
    std::vector<std::string> comingSteps = {"ask about ads",  "mountain race",     "piggy bank",
                                            "endless portal", "daily bonus",       "magic streak new day",
                                            "lucky wheel",    "summer ocean join", "collection cards",
                                            "daily tasks",    "profile name"};
    if (GetParam().isLadderDue) comingSteps.emplace_back("streak ladder");
    StandIns standIns(comingSteps);
    const JoinedFeature joined(standIns);

    Start();
    Wait(1);
    // A full chest, and the first home screen of the day, which offers the starter pack.
    Do(R"(set PlayerData {"level": 30, "star": 25, "chestIndex": 0})");
    Do(R"(set Game {"isHaveStarChest": true})");
    Do("raise GamePlay.GO_HOME");

    std::vector<std::string> order;
    for (std::string popup = NextPopup(); !popup.empty(); popup = NextPopup()) {
        if (popup == "PopupSetting") {
            order.push_back(standIns.opened.back());
            Screen<PopupSetting>()->Hide();
        } else if (popup == "PopupStarChest") {
            order.emplace_back("star chest");
            // The chest opens by itself, and its reveal waits for a tap.
            WaitUntil([this] { return Shows("PopupRewardItem_StarChestVariant"); });
            Wait(3);
            TapWhenReady("PopupRewardItem_StarChestVariant/Continue");
        } else if (popup == "PopupStarterPack") {
            order.emplace_back("starter pack");
            TapWhenReady("PopupStarterPack/Close");
        } else {
            ADD_FAILURE() << popup << " is no step of the chain";
            break;
        }
        WaitUntil([this] { return Popups().empty(); });
    }
    EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, HomeChainScenario,
    testing::Values(
        // After the streak ladder the pass goes on from the daily tasks once the starter pack has been offered.
        ChainCase{"WithTheStreakLadder",
                  true,
                  {"ask about ads", "mountain race", "piggy bank", "endless portal", "star chest", "daily bonus",
                   "streak ladder", "starter pack", "magic streak new day", "daily tasks", "profile name"}},
        ChainCase{"WithoutIt",
                  false,
                  {"ask about ads", "mountain race", "piggy bank", "endless portal", "star chest", "daily bonus",
                   "starter pack", "magic streak new day", "lucky wheel", "summer ocean join", "collection cards",
                   "daily tasks", "profile name"}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

using HomeChainLeft = Scenario;

TEST_F(HomeChainLeft, APopupClosedByATapThatStartsALevelEndsThePassAndTheRestOpensOnTheNextVisitHome) {
    StandIns standIns({"piggy bank"});
    const JoinedFeature joined(standIns);
    // A race that wants its popup shown, the step before the one stood in for.
    StartOnLevel(40, R"({"isBoughtStarterPack": true, "mountainRaceEventActive": true,
                          "mountainRaceNeedShowPopup": true, "isCompletedMountainRaceTut": true,
                          "isCompletedShowMountainRaceInfo": true, "tickMountainRaceStart": 639338832000000000})");
    WaitUntil([this] { return Shows("PopupMountainRace"); });
    TapWhenReady("PopupMountainRace/Climb");
    WaitUntil([this] { return IsBoardReady(); });
    Wait(1);
    EXPECT_TRUE(standIns.opened.empty()) << "the next step opened its popup over the level";
    EXPECT_FALSE(Shows("PopupSetting"));

    Do("raise GamePlay.GO_HOME");
    WaitUntil([this] { return Scene() == "Main" && Shows("PopupSetting"); });
    EXPECT_EQ(standIns.opened, std::vector<std::string>{"piggy bank"});
    EXPECT_FALSE(Shows("PopupMountainRace")) << "the race's popup showed once";
}

}  // namespace
