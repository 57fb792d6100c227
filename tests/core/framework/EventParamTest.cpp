/*
 * Checks what a slot of an event's payload gives when it is read as a kind it does not hold, and
 * what is logged then. The first test labels and reads a parameter directly; the second raises an
 * event and reads it inside a listener, where the event's name must serve as the label.
 */
#include "core/framework/EventController.h"
#include "core/framework/EventParam.h"
#include "core/framework/EventRx.h"
#include "core/record/ResourceType.h"
#include "support/LogCapture.h"
#include "support/Scenario.h"

namespace {

using namespace Kavri;

TEST(EventPayload, AValueOfAnotherKindIsToldOnceAndAnAbsentOneGivesItsFallbackQuietly) {
    const LogCapture log(base::LogLevel::Warning);
    EventParam param{.p0 = 3, .p1 = true, .p2 = std::string("Forest")};
    param.Label("Test.WRONG_KIND");

    // Numbers and enumerations read as each other; what is not there gives the fallback.
    EXPECT_EQ(param.p0.As<ResourceType>(), ResourceType::Undo);
    EXPECT_FLOAT_EQ(param.p0.AsFloat(), 3);
    EXPECT_EQ(param.p3.AsInt(9), 9);
    EXPECT_EQ(param.p4.AsString(), "");
    EXPECT_TRUE(log.lines.empty());

    // Each read gives its own fallback, yet both reads of p1 add one line between them; p2 adds
    // the other of the two.
    EXPECT_EQ(param.p1.AsInt(7), 7);
    EXPECT_EQ(param.p1.AsInt(8), 8);
    EXPECT_EQ(param.p2.AsBool(true), true);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(
        log.Contains(R"(The value of "Test.WRONG_KIND" p1 is a flag but was read as a number: the fallback is used)"));
    EXPECT_TRUE(log.Contains(R"("Test.WRONG_KIND" p2 is a text but was read as a flag)"));
}

TEST_F(Scenario, AValueOfAnotherKindNamesTheEventThatCarriedIt) {
    Start();
    Wait(1);
    const LogCapture log(base::LogLevel::Warning);
    const Ref<Node> listener = TheWorld().Root().AddChild();
    // Starts as true, so that it ends false just when the listener ran and got the fallback.
    bool heard = true;
    OnEvent(listener, "Test.HEARD_AS_A_FLAG", [&](const EventParam& param) { heard = param.p0.AsBool(false); });
    EventController::RaiseEvent("Test.HEARD_AS_A_FLAG", {.p0 = 1});
    EXPECT_FALSE(heard);
    EXPECT_TRUE(log.Contains(R"("Test.HEARD_AS_A_FLAG" p0 is a number but was read as a flag)"));
}

}  // namespace
