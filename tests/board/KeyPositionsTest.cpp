/*
 * Runs UncoveredKeyPositions over a table of pours and compares the positions whose keys it gives
 * back, in order.
 */
#include <gtest/gtest.h>

#include "board/tube/KeyPositions.h"

using namespace Kavri;

namespace {

/// Key ids by record slot, 0 for a slot with no key data and -1 for one whose key has gone.
std::vector<std::shared_ptr<CustomColorData>> Keys(std::initializer_list<int> ids) {
    std::vector<std::shared_ptr<CustomColorData>> keys;
    // An id of -1 becomes a record with KLT 0, which is present but holds no key, whereas 0 gives
    // a null pointer.
    for (const int id : ids)
        keys.push_back(id == 0 ? nullptr : std::make_shared<CustomColorData>(CustomColorData{.KLT = std::max(id, 0)}));
    return keys;
}

TEST(KeyPositionsTest, APourUncoversTheKeysOfItsPositionsEachOnce) {
    const struct {
        const char* what;
        std::initializer_list<int> keys;
        int countAfter, numColorRemove, sameBelow;
        std::vector<int> expected;
    } cases[] = {
        {"two of four, keys at 1 and 2", {0, 1, 2, 0}, 2, 2, 0, {1, 2}},
        {"one of four, the key further down stays", {1, 0, 0, 0}, 3, 1, 0, {}},
        {"an empty position looks down its run", {1, 0, 0, 0}, 3, 1, 2, {0}},
        {"but no further than the run", {1, 0, 0, 0}, 3, 1, 1, {}},
        {"emptying the tube finds the bottom key once", {1, 0, 0, 0}, 0, 4, 0, {0}},
        {"two searches that meet on one key release it once", {0, 3, 0, 0}, 2, 2, 1, {1}},
        {"a key that has gone is passed over", {-1, 0, 0, 0}, 0, 2, 0, {}},
        {"positions past the record are skipped", {0, 0, 2}, 3, 2, 0, {2}},
    };
    // With 2 left and 2 gone the first row expects positions 1 and 2, so the search begins at
    // countAfter - 1. In the third row it begins at 2 and two steps down reach the key at 0; in
    // the fourth, one step ends at 1.
    for (const auto& c : cases) {
        EXPECT_EQ(UncoveredKeyPositions(Keys(c.keys), c.countAfter, 4, c.numColorRemove, c.sameBelow), c.expected)
            << c.what;
    }
}

}  // namespace
