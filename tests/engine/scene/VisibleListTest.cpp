/*
 * Checks that VisibleList collects the running graphics of a tree in drawing order, however the
 * tree was changed before. Each test edits nodes or components, collects again from the world's
 * root and compares the items. The first two tests follow chosen changes step by step. The last
 * makes thousands of random ones and compares each result with a plain recursive walk. One list is
 * reused throughout a test, so anything wrongly kept from an earlier collection would show.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/VisibleList.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Walk : testing::Test {
    /// The names of the drawn graphics' nodes, in drawing order.
    std::vector<std::string> Drawn() {
        // Collects anew on each call, so a test sees its latest changes.
        list.Collect(world.Root());
        std::vector<std::string> names;
        for (const VisibleList::Item& item : list.Items()) names.push_back(item.graphic->GetNode().Name());
        return names;
    }

    Node& Add(Node& parent, const char* name) {
        Node& child = parent.AddChild(name);
        child.Add<Graphic>();
        return child;
    }

    World world;
    Node& node = world.Root().AddChild("node");
    VisibleList list;
};

TEST_F(Walk, ChildrenShownHiddenAddedRemovedOrMovedAreDrawnOrNotInTheirOrder) {
    Node& a = Add(node, "a");
    Node& b = Add(node, "b");
    Node& c = Add(node, "c");
    EXPECT_THAT(Drawn(), ElementsAre("a", "b", "c"));

    b.SetActive(false);
    EXPECT_THAT(Drawn(), ElementsAre("a", "c"));
    // The hidden b keeps its place in front, so the children are now b, c, a and b returns first.
    a.SetAsLastSibling();
    EXPECT_THAT(Drawn(), ElementsAre("c", "a"));
    b.SetActive(true);
    EXPECT_THAT(Drawn(), ElementsAre("b", "c", "a"));

    // A hidden child moved among its siblings comes back at its new place.
    c.SetActive(false);
    // Hidden children count too: b, c, a becomes b, a, c.
    c.SetSiblingIndex(2);
    EXPECT_THAT(Drawn(), ElementsAre("b", "a"));
    c.SetActive(true);
    EXPECT_THAT(Drawn(), ElementsAre("b", "a", "c"));

    // A subtree adopted hidden, then shown.
    auto made = std::make_unique<Node>("d");
    made->Add<Graphic>();
    made->SetActive(false);
    Node& d = node.Adopt(std::move(made));
    EXPECT_THAT(Drawn(), ElementsAre("b", "a", "c"));
    d.SetActive(true);
    // Adopted children go to the end, so d has to be moved to come first.
    d.SetAsFirstSibling();
    EXPECT_THAT(Drawn(), ElementsAre("d", "b", "a", "c"));

    a.Destroy();
    EXPECT_THAT(Drawn(), ElementsAre("d", "b", "c"));

    // Changes made while the parent is hidden show once it is shown again.
    Node& other = world.Root().AddChild("other");
    other.SetActive(false);
    // Leaves the drawing at once, since its new parent is hidden.
    b.SetParent(other);
    EXPECT_THAT(Drawn(), ElementsAre("d", "c"));
    node.SetActive(false);
    EXPECT_THAT(Drawn(), IsEmpty());
    d.SetActive(false);
    c.SetAsFirstSibling();
    Add(node, "e");
    node.SetActive(true);
    other.SetActive(true);
    // Under node the order is c, the hidden d, then e. The b under other follows, as other comes
    // after node in the root.
    EXPECT_THAT(Drawn(), ElementsAre("c", "e", "b"));
}

TEST_F(Walk, OnlyRunningGraphicsAreDrawnInTheOrderAdded) {
    Graphic& first = node.Add<Graphic>();
    Graphic& second = node.Add<Graphic>();
    Graphic& third = node.Add<Graphic>();
    const auto drawn = [&] {
        list.Collect(world.Root());
        std::vector<const Graphic*> graphics;
        for (const VisibleList::Item& item : list.Items()) graphics.push_back(item.graphic);
        return graphics;
    };
    EXPECT_THAT(drawn(), ElementsAre(&first, &second, &third));
    first.SetEnabled(false);
    third.SetEnabled(false);
    EXPECT_THAT(drawn(), ElementsAre(&second));
    // Enabled again in reverse, to show that the order is that of adding and not of enabling.
    third.SetEnabled(true);
    first.SetEnabled(true);
    EXPECT_THAT(drawn(), ElementsAre(&first, &second, &third));
    second.Remove();
    EXPECT_THAT(drawn(), ElementsAre(&first, &third));
}

// Whatever happens to a tree, the walk draws what a walk of every node would.
TEST_F(Walk, AgreesWithAWalkOfEveryNodeThroughRandomChanges) {
    // A fixed seed repeats the same changes on every run, so a failing step can be reached again.
    RandomSource random(7);
    std::vector<Ref<Node>> nodes{node};
    // The yardstick: asks every node and component afresh and keeps nothing between steps. Parents
    // come before children, and components follow in the order added.
    const std::function<void(const Node&, std::vector<const Graphic*>&)> everyNode = [&](const Node& at, auto& found) {
        if (!at.IsActiveInTree()) return;
        for (const auto& component : at.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) found.push_back(graphic);
        }
        for (int i = 0; i < at.ChildCount(); ++i) everyNode(at.Child(i), found);
    };
    for (int step = 0; step < 3000; ++step) {
        // Destroying a node also empties the Refs to everything below it. The first node is never
        // destroyed, so there is always one to pick.
        std::erase_if(nodes, [](const Ref<Node>& each) { return !each; });
        Node& picked = *random.Pick(nodes);
        switch (random.Range(0, 8)) {
            case 0:
            case 1: nodes.emplace_back(Add(picked, "")); break;
            case 2:
                if (&picked != &node) picked.SetActive(random.Range(0, 3) != 0);
                break;
            case 3: picked.SetSiblingIndex(random.Range(0, 6)); break;
            case 4: {
                Node& parent = *random.Pick(nodes);
                // A parent inside the picked subtree would close a loop. The first node stays put,
                // which keeps the whole tree in the world.
                if (&picked != &node && !parent.IsWithin(picked)) picked.SetParent(parent);
                break;
            }
            case 5:
                if (&picked != &node && random.Range(0, 4) == 0) picked.Destroy();
                break;
            case 6: {
                const auto& components = picked.Components();
                // A node may have lost all its components or never had one, and the remainder by
                // zero below is undefined.
                if (!components.empty()) {
                    Component& component = *components[random.Next() % components.size()];
                    component.SetEnabled(random.Range(0, 3) != 0);
                }
                break;
            }
            default: picked.Add<Graphic>(); break;
        }
        std::vector<const Graphic*> expected;
        everyNode(world.Root(), expected);
        list.Collect(world.Root());
        std::vector<const Graphic*> walked;
        for (const VisibleList::Item& item : list.Items()) walked.push_back(item.graphic);
        // Compares the same graphics in the same order and stops at the first difference, which
        // names the change that caused it.
        ASSERT_EQ(walked, expected) << "at step " << step;
    }
}

}  // namespace
}  // namespace engine
