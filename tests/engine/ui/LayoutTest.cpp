/*
 * Checks where flows, grids, labels, safe areas and nested canvases put their nodes, and that
 * layouts are updated when, and only when, something they read has changed. The first tests
 * compare positions worked out by hand. The later ones change one thing in a settled tree, take a
 * step, and compare the outcome with that of a full rebuild, or count how often an arranger ran.
 * Changes take effect in a step, so a test has to call Step or Wait before it looks.
 */
#include <functional>

#include "engine/ui/FlowLayout.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using LayoutTest = Stage;

Layout Box(const char* name, float width, float height) {
    return Layout(name).Size(width, height);
}

// A small component with a bound reference inside it, used to see whether a repeated instance gets
// a reference to its own label.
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
    // The row is 100 + 20 + 60 = 180 wide and 80 high. With the padding, the column is 20 + 180
    // wide and 30 + 80 + 10 + 40 high, and the floating box counts for nothing.
    EXPECT_EQ(column.Size(), Vec2(200, 160));
    EXPECT_TRUE(IsAt(column.Find("a"), {70, -70}));
    // This is b's lower left corner, where its pivot is: 20 + 100 + 20 across and 30 + 80 down.
    EXPECT_TRUE(IsAt(column.Find("b"), {140, -110}));
    EXPECT_TRUE(IsAt(column.Find("c"), {40, -140}));

    column.Find("b")->SetActive(false);
    Step();
    // Without b its spacing goes too: 20 + 100 wide, and 30 + 50 + 10 + 40 high.
    EXPECT_EQ(column.Size(), Vec2(120, 130));
    EXPECT_TRUE(IsAt(column.Find("c"), {40, -110}));

    column.Get<FlowLayout>()->SetEnabled(false);
    // With the flow disabled, a position set by hand has to stay.
    column.Find("c")->SetPosition(Vec2(0));
    Step();
    EXPECT_TRUE(IsAt(column.Find("c"), {0, 0}));
}

TEST_F(LayoutTest, AGridKeepsItsColumnsAndAGivenSize) {
    Node& grid =
        Grid({.spacing = 10, .columns = 2, .cell = {100, 50}, .rowSpacing = 20}, Times(3, [](int) { return Layout(); }))
            .Size(500, 0)
            .Spawn(canvas);
    // The width is the given 500, while the 0 leaves the height to the content: two rows of 50 and
    // 20 between them.
    EXPECT_EQ(grid.Size(), Vec2(500, 120));
    EXPECT_TRUE(IsAt(grid.Child(1), {55, 35}));
    // The last row holds a single cell, which stays in the first column instead of moving to the
    // middle.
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
    // Once a size has been set by hand, a new text no longer changes it.
    EXPECT_EQ(label.Size(), Vec2(77, 33));
}

TEST_F(LayoutTest, CanvasesAndSafeAreasFollowTheWindow) {
    Node& bar = Layout().StretchX(40, 0).Dock(anchor::kTop).Size(0, 100).Spawn(SafeArea().Spawn(canvas));
    Node& inner = Canvas(Layer::Popup).Spawn(canvas);
    world.SetViewport(Viewport({540, 1200}, 30, 0));
    Step();
    // The canvas is 1080 wide for 540 pixels, a scale of 2. The bar gives up 40 of that on its
    // left, which also moves its centre to 20, and the inset of 30 pixels at the top becomes 60.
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
    // If the copy's reference still led to the original's label, the original would have shrunk
    // instead, and this would fail.
    EXPECT_LT(copy.Size().x, original.Size().x);
}

/// Where every node of a subtree is, and how large.
std::vector<Rect> Places(const Node& top) {
    // The position is kept beside the rectangle, as an empty one, because a changed pivot can move
    // a node's position and leave its rectangle where it was. Parents come before their children,
    // so two lists can be compared only while the tree keeps its shape.
    std::vector<Rect> places{top.WorldRect(), Rect{Vec2(top.Position()), Vec2(top.Position())}};
    for (int i = 0; i < top.ChildCount(); ++i) {
        const std::vector<Rect> below = Places(top.Child(i));
        places.insert(places.end(), below.begin(), below.end());
    }
    return places;
}

/// Something that changes what a layout reads, and a node that the next layout step must move because of it.
struct LayoutInput {
    const char* change;
    std::function<void(Node& tree, World& world)> make;
    const char* moved;
    /// From where the change left it, rather than from where it had settled.
    bool isPutBack = false;
};

Node& Find(Node& tree, const char* name) {
    // The name has to exist in the tree, as the result is dereferenced unchecked.
    return *tree.Find(name);
}

/// Changes a flow layout's settings as its users do.
template <class Change>
void SetFlowOf(Node& node, Change change) {
    const Ref<FlowLayout> layout = node.Get<FlowLayout>();
    // This is a copy, so the layout sees nothing of the change until SetFlow hands the whole of it
    // back.
    Flow flow = layout->GetFlow();
    change(flow);
    layout->SetFlow(flow);
}

std::pair<Vec3, Rect> Where(const Node& node) {
    return {node.Position(), node.WorldRect()};
}

// For each entry a fresh tree is settled and changed, then given one step, after which the named
// node must have moved and a full rebuild must find nothing left to do. The first check catches a
// change that went unnoticed, the second one that was only partly carried out. Box "a" serves for
// many entries because the column is centred: a new child 10 high with its spacing of 10 adds 20
// to the height and lifts "a" by 10.
TEST_F(LayoutTest, EachChangeThatALayoutReadsIsArrangedInTheNextStepAsAFullPassWould) {
    const std::vector<LayoutInput> inputs = {
        {"a child is added", [](Node& tree, World&) { Box("new", 10, 10).Spawn(Find(tree, "column")); }, "a"},
        {"a child moves in", [](Node& tree, World&) { Find(tree, "stray").SetParent(Find(tree, "column")); }, "a"},
        {"a child is destroyed", [](Node& tree, World&) { Find(tree, "b").Destroy(); }, "a"},
        {"a child moves out", [](Node& tree, World&) { Find(tree, "b").SetParent(tree); }, "a"},
        {"a child is reordered", [](Node& tree, World&) { Find(tree, "b").SetAsFirstSibling(); }, "a"},
        {"a child is hidden", [](Node& tree, World&) { Find(tree, "b").SetActive(false); }, "a"},
        {"a child is shown", [](Node& tree, World&) { Find(tree, "spare").SetActive(true); }, "a"},
        {"a child leaves the flow", [](Node& tree, World&) { Find(tree, "b").Add<OutOfFlow>(); }, "a"},
        {"a child rejoins the flow", [](Node& tree, World&) { Find(tree, "floater").Get<OutOfFlow>()->Remove(); }, "a"},
        {"a child's size changes",
         [](Node& tree, World&) {
             Find(tree, "b").SetSizeDelta({60, 200});
         },
         "a"},
        {"a child is stretched",
         [](Node& tree, World&) {
             Find(tree, "b").SetAnchors({0.5f, 0}, {0.5f, 1});
         },
         "a"},
        {"a child's pivot changes",
         [](Node& tree, World&) {
             Find(tree, "b").SetPivot({0, 0});
         },
         "b"},
        {"a child is put out of place",
         [](Node& tree, World&) {
             Find(tree, "b").SetAnchoredPosition({13, 17});
         },
         "b", true},
        {"the padding changes",
         [](Node& tree, World&) { SetFlowOf(Find(tree, "column"), [](Flow& flow) { flow.padding.top = 40; }); }, "a"},
        {"the spacing changes",
         [](Node& tree, World&) { SetFlowOf(Find(tree, "column"), [](Flow& flow) { flow.spacing = 30; }); }, "b"},
        {"the kind changes", [](Node& tree, World&) { Find(tree, "column").Get<FlowLayout>()->SetKind(FlowKind::Row); },
         "b"},
        {"the flow is enabled again",
         [](Node& tree, World& world) {
             FlowLayout& flow = *Find(tree, "column").Get<FlowLayout>();
             flow.SetEnabled(false);
             // A step on either side of the move lets the disabled flow pass it by, so that only
             // enabling the flow is left to bring b back.
             world.Step(kFrame);
             Find(tree, "b").SetAnchoredPosition({13, 17});
             world.Step(kFrame);
             flow.SetEnabled(true);
         },
         "b", true},
        {"a text's string changes", [](Node& tree, World&) { Find(tree, "label").Get<Text>()->SetText("Go on"); }, "r"},
        {"a text's size changes",
         [](Node& tree, World&) {
             Text& text = *Find(tree, "label").Get<Text>();
             TextStyle style = text.Style();
             style.size = 80;
             text.SetStyle(style);
         },
         "r"},
        {"a label is no longer stretched",
         [](Node& tree, World&) { Find(tree, "across").SetAnchors(anchor::kCentre, anchor::kCentre); }, "across"},
        {"a label is left to follow its text",
         [](Node& tree, World&) {
             // A size of 0 hands the label back to its text, so it becomes narrower than 200 and r
             // moves up beside it.
             Find(tree, "sized").SetSizeDelta({0, 0});
         },
         "r"},
        {"a label is given a width to wrap in",
         [](Node& tree, World&) {
             Find(tree, "note").SetSizeDelta({120, 0});
         },
         "last"},
        {"a wrapped label's parent narrows",
         [](Node& tree, World&) {
             // The label inside is stretched, so it narrows along with its parent and wraps into
             // more lines. That makes the column taller, and "last" moves.
             Find(tree, "wide").SetSizeDelta({150, 0});
         },
         "last"},
        {"the screen changes",
         [](Node&, World& world) {
             world.SetViewport(Viewport({540, 1200}, 30, 0));
         },
         "bar"},
    };
    for (const LayoutInput& input : inputs) {
        SCOPED_TRACE(input.change);
        // An entry may have changed the screen, so each one starts again from the default.
        world.SetViewport(Viewport());
        Node& tree = Group(Column({.spacing = 10}, Box("a", 100, 50), Box("b", 60, 80), Box("spare", 70, 30).Inactive(),
                                  Box("floater", 25, 25).Floating(),
                                  Row({.spacing = 5}, Label("Go", {}).Named("label"),
                                      Label("Go", {}).Named("sized").Size(200, 0), Box("r", 30, 30)),
                                  Label("Some words that take two lines", {.wrap = true}).Named("note").Size(400, 0),
                                  Column({}, Label("Some words that take two lines", {.wrap = true}).StretchX())
                                      .Named("wide")
                                      .Size(400, 0),
                                  Label("Go", {}).Named("across").StretchX(), Box("last", 40, 40))
                               .Named("column"),
                           Box("stray", 20, 20), SafeArea().Children(Box("bar", 0, 100).StretchX().Dock(anchor::kTop)))
                         .Stretch()
                         .Spawn(canvas);
        Wait(0.1);
        // Taken by value before the change, since the node itself is about to move.
        const auto wasAt = Where(Find(tree, input.moved));
        input.make(tree, world);
        const auto leftAt = Where(Find(tree, input.moved));
        Step();
        EXPECT_NE(Where(Find(tree, input.moved)), input.isPutBack ? leftAt : wasAt);
        // Has to be taken before the rebuild, which would otherwise hide whatever the single step
        // had left undone.
        const std::vector<Rect> arranged = Places(tree);
        RebuildLayout(canvas);
        EXPECT_TRUE(Places(tree) == arranged) << "a full pass moves more";
        // The canvas is shared by all the entries, so the tree must not stay behind in it.
        tree.Destroy();
    }
}

/// Counts its arrangements, and has no say in where anything goes.
struct Tally : Arranger {
    Tally() : Arranger(Stage::Container) {}
    void Arrange() override { ++count; }
    int count = 0;
};

TEST_F(LayoutTest, ASettledLayoutIsLeftAloneUntilSomethingItReadsChanges) {
    Node& row = Row({}, Box("a", 10, 10), Box("b", 10, 10)).With<Tally>().Spawn(canvas);
    Tally& tally = *row.Get<Tally>();
    Wait(0.1);
    const int settled = tally.count;
    // A flow does not read its children's rotation and scale, nor where its own node lies, so none
    // of these may cause an arrangement.
    row.Find("a")->SetRotation(30);
    row.Find("a")->SetScale(2);
    row.SetLocalPosition(Vec2(5, 5));
    Wait(0.1);
    EXPECT_EQ(tally.count, settled);

    row.Find("a")->SetSizeDelta({20, 10});
    Step();
    EXPECT_EQ(tally.count, settled + 1);
    // The row is now 20 + 10 = 30 wide around x = 5, so it starts at -10, and b's centre lies 20 +
    // 5 further on. The doubled scale of "a" takes no extra room.
    EXPECT_TRUE(IsAt(row.Find("b"), {15, 5}));
}

}  // namespace
