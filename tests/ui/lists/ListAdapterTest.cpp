/*
 * Exercises a recycling list with two sources of rows: a delegate with a fixed number of cells,
 * and a controller that asks for pages of items as the view nears the end of what is loaded. Both
 * fill Line components, from which the tests read what a cell was last given.
 */
#include <numeric>

#include "support/Stage.h"
#include "ui/lists/ExtendTeamPanelScrollerDelegate.h"
#include "ui/lists/ScrollerTeamPanelController.h"

using namespace engine;
using namespace Kavri;

namespace {

struct Line : Component {
    int index = -1;
    std::vector<int> items;
};

class ListAdapterTest : public Stage {
protected:
    ListAdapterTest() { Recycling(Axis::Vertical).Size(300, 200).Bind(list).Spawn(canvas); }

    static std::vector<int> Numbers(int first, size_t count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    // Template, actions and first request are set in this order, as StartLoadData may call `load`
    // at once.
    void StartPaging(std::function<void(int)> load) {
        pages.Init(*list, Template::Of<Line>());
        pages.InitAction(
            std::move(load), [](Line& line, int, const std::vector<int>& items) { line.items = items; }, Note("wait"));
        pages.StartLoadData();
    }

    Ref<RecyclingList> list;
    ScrollerTeamPanelController<Line, int> pages;
};

TEST_F(ListAdapterTest, ALongListReusesAFewCellsAndJumpsAreClamped) {
    const auto adapter = std::make_shared<ExtendTeamPanelScrollerDelegate<Line>>();
    adapter->Init(80, 1000, Template::Of<Line>(), {}, [](Line& line, int index) { line.index = index; });
    // With cells of 80 a row takes 100, so the view of 200 covers about two rows.
    list->spacing = 20;
    list->SetAdapter(adapter);
    list->ReloadData();
    for (int i = 0; i < 100; ++i) {
        list->SetOffset(static_cast<float>(i) * 37);
        Step();
    }
    list->JumpTo(500, 0.5f);
    EXPECT_EQ(list->CellAt(500)->Get<Line>()->index, 500);
    // An anchor of 0.5 centres the cell. That leaves 60 above and below it, of which 20 is
    // spacing, so both neighbours show and three cells exist.
    EXPECT_TRUE(IsAt(list->CellAt(500), {0, 0}));
    EXPECT_EQ(list->CellAt(500)->Size(), Vec2(300, 80));
    EXPECT_EQ(list->Content().ChildCount(), 3);

    list->JumpTo(5000);
    EXPECT_EQ(list->LastVisibleIndex(), 999);
    // The index is held to the last cell, which rests on the lower edge: -100 plus half of 80 is
    // -60.
    EXPECT_TRUE(IsAt(list->CellAt(999), {0, -60}));

    adapter->NumberOfCells = 0;
    list->ReloadData();
    EXPECT_FALSE(list->GetNode().GetInChildren<Line>());
}

TEST_F(ListAdapterTest, PagesAreAskedForOneAtATimeAsTheEndComesNear) {
    StartPaging([this](int page) { heard += "page" + std::to_string(page) + " "; });
    pages.OnLoadDone(0, 2, 30, Numbers(0, 10));
    // Rows hold four items, so 30 items make 8 rows, the last one with two.
    EXPECT_EQ(list->CellCount(), 8);
    EXPECT_EQ(std::exchange(heard, ""), "page0 ");

    list->JumpTo(1);
    list->JumpTo(2);
    // Row 2 starts at item 8, and only 8 and 9 of the first ten are left for it.
    EXPECT_EQ(list->CellAt(2)->Get<Line>()->items, Numbers(8, 2));
    // Two jumps near the end ask for page 1 once, since its answer is still due.
    EXPECT_EQ(std::exchange(heard, ""), "page1 ");

    pages.OnLoadDone(1, 2, 30, Numbers(5, 5));
    list->JumpTo(4);
    // Row 4 starts at item 16, which has not arrived, so the row is filled empty and the wait
    // action runs.
    EXPECT_TRUE(list->CellAt(4)->Get<Line>()->items.empty());
    EXPECT_EQ(std::exchange(heard, ""), "wait page2 ");

    pages.OnLoadDone(2, 2, 30, Numbers(10, 20));
    list->JumpTo(7);
    EXPECT_EQ(heard, "");
}

TEST_F(ListAdapterTest, ALoaderMayAnswerWhileARowIsBeingFilled) {
    // The answer comes from inside the request. Row 0 needs 0 to 3, thus pages 0 and 1, and must
    // end up whole without a second cell.
    StartPaging([this](int page) { pages.OnLoadDone(page, 5, 12, Numbers(page * 2, 2)); });
    EXPECT_EQ(list->CellAt(0)->Get<Line>()->items, Numbers(0, 4));
    EXPECT_EQ(list->Content().ChildCount(), 1);
}

}  // namespace
