#include "engine/ui/FlowLayout.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using LayoutTest = Stage;

Layout Box(const char* name, float width, float height) {
    return Layout(name).Size(width, height);
}

struct Badge : Component {
    Layout Build() { return Row({}, Label("1", {}).Bind(count)); }
    Ref<Text> count;
};

TEST_F(LayoutTest, NestedFlowsFitTheirActiveChildrenInOneFrame) {
    Node& column = Column({.spacing = 10, .padding = {.left = 20, .top = 30}, .align = anchor::kTopLeft},
                          Row({.spacing = 20}, Box("a", 100, 50), Box("b", 60, 80).Pivot({0, 0})),
                          Box("floating", 900, 900).Floating(), Box("c", 40, 40))
                       .Pivot(anchor::kTopLeft)
                       .Spawn(canvas);
    EXPECT_EQ(column.Size(), Vec2(200, 160));
    EXPECT_TRUE(IsAt(column.Find("a"), {70, -70}));
    EXPECT_TRUE(IsAt(column.Find("b"), {140, -110}));
    EXPECT_TRUE(IsAt(column.Find("c"), {40, -140}));

    column.Find("b")->SetActive(false);
    Step();
    EXPECT_EQ(column.Size(), Vec2(120, 130));
    EXPECT_TRUE(IsAt(column.Find("c"), {40, -110}));

    column.Get<FlowLayout>()->SetEnabled(false);
    column.Find("c")->SetPosition(Vec2(0));
    Step();
    EXPECT_TRUE(IsAt(column.Find("c"), {0, 0}));
}

TEST_F(LayoutTest, AGridKeepsItsColumnsAndAGivenSize) {
    Node& grid =
        Grid({.spacing = 10, .columns = 2, .cell = {100, 50}, .rowSpacing = 20}, Times(3, [](int) { return Layout(); }))
            .Size(500, 0)
            .Spawn(canvas);
    EXPECT_EQ(grid.Size(), Vec2(500, 120));
    EXPECT_TRUE(IsAt(grid.Child(1), {55, 35}));
    EXPECT_TRUE(IsAt(grid.Child(2), {-55, -35}));
}

TEST_F(LayoutTest, ALabelFollowsItsTextUntilItIsGivenASize) {
    Node& label = Label("Go", {}).Spawn(canvas);
    const float narrow = label.Size().x;
    label.Get<Text>()->SetText("Go on and on");
    Step();
    EXPECT_GT(label.Size().x, narrow * 3);

    label.SetSize({77, 33});
    label.Get<Text>()->SetText("Stop");
    Step();
    EXPECT_EQ(label.Size(), Vec2(77, 33));
}

TEST_F(LayoutTest, CanvasesAndSafeAreasFollowTheWindow) {
    Node& bar = Layout().StretchX(40, 0).Dock(anchor::kTop).Size(0, 100).Spawn(SafeArea().Spawn(canvas));
    Node& inner = Canvas(Layer::Popup).Spawn(canvas);
    world.SetViewport(Viewport({540, 1200}, 30, 0));
    Step();
    EXPECT_EQ(bar.Size(), Vec2(1040, 100));
    EXPECT_TRUE(IsAt(bar, {20, 1200 - 60}));
    EXPECT_EQ(inner.WorldRect(), canvas.WorldRect());
}

TEST_F(LayoutTest, ARepeatedInstanceLooksTheSameAndWorksByItself) {
    Node& original = Template::Of<Badge>().Instantiate(canvas);
    original.Get<Badge>()->count->SetText("12345");
    Step();

    Node& copy = Repeat(original, canvas);
    EXPECT_EQ(copy.Name(), "Badge");
    EXPECT_EQ(copy.Size(), original.Size());
    copy.Get<Badge>()->count->SetText("6");
    Step();
    EXPECT_LT(copy.Size().x, original.Size().x);
}

}  // namespace
