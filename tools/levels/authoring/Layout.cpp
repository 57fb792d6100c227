/*
 * Chooses a place for each tube according to how many there are and whether one is a vessel.
 * Without a vessel the tubes form one to three centred rows; otherwise the vessel stands at the
 * origin with the others around it. The helpers only compute places and return an empty list for a
 * number they cannot arrange, so LayOut writes to the level only after a layout is found. Places
 * and tubes are matched by index.
 */
#include "levels/authoring/Layout.h"

#include <algorithm>
#include <cmath>

#include "levels/authoring/Sketch.h"

namespace levels {
namespace {

using base::Vec2;
using Places = std::vector<Vec2>;

constexpr float kRoomyRowPitch = 6;
constexpr int kLongestRow = 7;

// Centres the row on centreX: three tubes around 0 stand at -1.4, 0 and 1.4, two at -0.7 and 0.7.
// A count of 0 adds nothing.
void AddRow(Places& places, int count, float centreX, float y) {
    for (int i = 0; i < count; ++i) {
        places.emplace_back(centreX + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kColumnPitch, y);
    }
}

float RowY(int row, float pitch = kCloseRowPitch) {
    return static_cast<float>(-row) * pitch;
}

// Up to 6 tubes make one row, 7 to 14 two and 16 to 21 three. For 0, 15 or more than 21 the list
// stays empty.
Places InRows(int count) {
    constexpr int kLongestSingleRow = 6;
    constexpr int kFewestInThreeRows = 16;  // Three rows of five would be shown too large to fit.
    Places places;
    if (count <= kLongestSingleRow) {
        AddRow(places, count, 0, 0);
    } else if (count <= 2 * kLongestRow) {
        AddRow(places, count - count / 2, 0, 0);
        AddRow(places, count / 2, 0, RowY(1, kRoomyRowPitch));
    } else if (count >= kFewestInThreeRows && count <= 3 * kLongestRow) {
        // Keeps the outer rows equal and the middle one within a tube of them: 16 gives 5, 6, 5
        // and 17 gives 6, 5, 6.
        const int outer = (count + 1) / 3;
        AddRow(places, outer, 0, 0);
        AddRow(places, count - 2 * outer, 0, RowY(1));
        AddRow(places, outer, 0, RowY(2));
    }
    return places;
}

/// Two mirrored blocks, whose innermost columns are `innerX` from the middle. The upper rows are the longer ones.
Places OnBothSides(int perSide, int rows, float innerX) {
    // Rounds up to the length of the longest row. Five per side in two rows make 3 columns, with 3
    // tubes above and 2 below, the shorter row centred under the longer.
    const int columns = (perSide + rows - 1) / rows;
    const float centreX = innerX + static_cast<float>(columns - 1) / 2 * kColumnPitch;
    Places places;
    for (int row = 0; row < rows; ++row) {
        const int count = perSide / rows + (row < perSide % rows ? 1 : 0);
        AddRow(places, count, -centreX, RowY(row));
        AddRow(places, count, centreX, RowY(row));
    }
    return places;
}

// The count leaves out the giant. Up to 8 tubes stand beside it and must be even in number; the
// rest form a row below. For 9 or 10 only 6 stand beside, so that the row below has 3 or 4 tubes
// instead of 1 or 2.
Places AroundGiant(int count) {
    constexpr int kMostBeside = 8;
    constexpr int kShortestRowBelow = 3;
    if (count > kMostBeside + kLongestRow || count < 4 || (count <= kMostBeside && count % 2 != 0)) return {};
    const bool wouldLeaveStub = count > kMostBeside && count < kMostBeside + kShortestRowBelow;
    const int beside = wouldLeaveStub ? kMostBeside - 2 : std::min(count, kMostBeside);
    Places places = OnBothSides(beside / 2, 2, 2 * kColumnPitch);
    AddRow(places, count - beside, 0, RowY(2));
    return places;
}

Places AroundLong(int count, int slots) {
    constexpr int kSlotsInTwoRows = 10;
    const int rows = slots <= kSlotsInTwoRows ? 2 : 3;
    const int perSide = count / 2;
    // Each side needs two or three columns: 3 to 6 tubes in two rows, or 4 to 9 in three.
    if (count % 2 != 0 || perSide <= rows || perSide > 3 * rows) return {};
    // Narrow blocks stand further out, so that the board keeps its width.
    return OnBothSides(perSide, rows, perSide > 2 * rows ? kColumnPitch : 1.5f * kColumnPitch);
}

}  // namespace

bool LayOut(Kavri::LevelData& level) {
    const int count = static_cast<int>(level.B.size());
    const auto vessel = std::ranges::find_if(level.B, [](const auto& tube) { return IsVessel(*tube); });
    Places places;
    if (vessel == level.B.end()) {
        places = InRows(count);
    } else {
        places = (*vessel)->isBigBottle ? AroundGiant(count - 1) : AroundLong(count - 1, (*vessel)->Capacity());
        // Inserting at the vessel's own index keeps the places in step with level.B. An empty list
        // must stay empty, as it marks a failed layout.
        if (!places.empty()) places.insert(places.begin() + (vessel - level.B.begin()), Vec2(0));
    }
    if (places.empty()) return false;

    const auto tidy = [](float value) { return std::round(value * 100) / 100 + 0.0f; };  // Adding 0 turns -0 into 0.
    for (int i = 0; i < count; ++i) level.B[i]->P = {tidy(places[i].x), tidy(places[i].y), 0};
    return true;
}

}  // namespace levels
