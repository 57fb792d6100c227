#include "support/Stage.h"
#include "ui/effects/FlightTargets.h"

namespace {

using namespace Kavri;

/// Two gold counters, as the home screen's bar and the overlay counter, each with its coin.
class FlightTargetsTest : public Stage {
protected:
    Node& Counter(const char* name) {
        Node& counter = canvas.AddChild(name);
        Node& coin = counter.AddChild("Coin");
        counter.Add<FlightLanding>(std::vector{ResourceType::Gold}, Ref<Node>(coin));
        return counter;
    }
    static Node* GoldLandsOn() {
        const FlightTarget target = FlightTargets::Find(ResourceType::Gold);
        return target ? target.icon->Parent().Get() : nullptr;
    }

    Node& bar = Counter("Bar");
};

TEST_F(FlightTargetsTest, ACounterIsTheTargetWhileItShows) {
    Step();
    EXPECT_EQ(GoldLandsOn(), &bar);
    EXPECT_FALSE(FlightTargets::Find(ResourceType::Undo));

    bar.SetActive(false);
    EXPECT_EQ(GoldLandsOn(), nullptr);
    bar.SetActive(true);
    EXPECT_EQ(GoldLandsOn(), &bar);

    bar.Destroy();
    Step();
    EXPECT_EQ(GoldLandsOn(), nullptr);
}

TEST_F(FlightTargetsTest, TheCounterThatShowedLastWinsUntilItHides) {
    // What shows last is drawn over what showed before: the overlay counter over the home screen's bar.
    Node& panel = Counter("Panel");
    panel.SetActive(false);
    Step();
    EXPECT_EQ(GoldLandsOn(), &bar);

    panel.SetActive(true);
    EXPECT_EQ(GoldLandsOn(), &panel);
    // Showing again puts the bar in front.
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_EQ(GoldLandsOn(), &bar);
    bar.SetActive(false);
    EXPECT_EQ(GoldLandsOn(), &panel);
}

}  // namespace
