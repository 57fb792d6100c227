/*
 * Checks that ComponentMap makes items on demand, lists them in id order and hands removed storage
 * out again.
 */
#include <gtest/gtest.h>

#include "core/framework/ComponentMap.h"

namespace Kavri {
namespace {

struct Cell {
    int count = 0;
};

TEST(ComponentMap, ReusesWhatWasRemovedAndListsByIdAfterEachChange) {
    ComponentMap<Cell> map;
    map.Get(7).count = 3;
    Cell* const first = &map.Get(2);
    EXPECT_EQ(map.GetArrayObjID(), (std::vector<int>{2, 7}));
    EXPECT_EQ(map.GetArray()[1]->count, 3);

    map.Remove(2);
    map.Remove(99);
    EXPECT_FALSE(map.IsContain(2));
    EXPECT_EQ(map.GetArrayObjID(), std::vector<int>{7});
    EXPECT_EQ(&map.Get(5), first) << "the spare storage comes back";

    map.RemoveAll();
    EXPECT_TRUE(map.GetArrayObjID().empty());
    // Id 5 took over the storage of id 2, so three ids have needed only two items, both spare now.
    EXPECT_EQ(map.Pool().CountSpare(), 2U);
    EXPECT_EQ(map.Get(7).count, 0) << "a reused item starts afresh";
}

}  // namespace
}  // namespace Kavri
