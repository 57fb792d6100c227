/*
 * Checks the rules of the board as plain functions: the order of colours, where tubes stand and
 * how large they are, the direction of a pour, the queue of orders, the recorded path of moves,
 * and the texts and waits around a level. Layout tests follow the same path as the data: an extent
 * goes into PlaceBoard, and the resulting placement turns positions of the file into positions on
 * screen. Where possible, expectations are relative to another placement instead of fixed
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/level/LevelData.h"
#include "engine/scene/World.h"
#include "play/board/BoardRules.h"

namespace Kavri {
namespace {

using namespace BoardRules;

// One slot for each colour, in the order given; an empty list makes an empty tube. Each slot gets
// a colour object of its own, so equal colours can be recognised only by their number.
std::shared_ptr<BottleData> Tube(std::initializer_list<int> colours) {
    auto tube = std::make_shared<BottleData>();
    for (const int colour : colours) {
        WaterData slot;
        slot.BIM = std::make_shared<ColorData>(ColorData{.CI = colour});
        tube->C.push_back(slot);
    }
    return tube;
}

TEST(ColourMapping, TakesColoursInOrderOfFirstAppearance) {
    engine::World world;
    LevelData level;
    level.B = {Tube({7, 3}), Tube({}), Tube({7, 9, 3})};
    // The first tube gives 7 and 3, the empty one nothing, and the last adds only 9.
    EXPECT_EQ(ColourIdsInOrder(level), (std::vector<int>{7, 3, 9}));

    EXPECT_EQ(PaletteIndices(3, false), (std::vector<int>{0, 1, 2}));
    std::vector<int> looped = PaletteIndices(3, true);
    // The order of the looped palette is left open, so it is sorted first; what counts is that
    // each index appears once.
    std::ranges::sort(looped);
    EXPECT_EQ(looped, (std::vector<int>{0, 1, 2}));
}

TEST(BoardLayout, ShrinksWideAndTallBoardsAndMakesRoomForTheBanner) {
    struct Case {
        Extent extent;
        float scale;
    };
    // An extent is minX, maxX, minY, maxY. At the same width, a height of 13 gives 0.8, 12 gives
    // 0.85 and 11 gives 0.9. A single point must give a usable scale as well.
    for (const auto& [extent, scale] : std::initializer_list<Case>{{{-3, 4, 0, 20}, 0.8f},
                                                                   {{-3, 3, 0, 13}, 0.8f},
                                                                   {{-3, 3, 0, 12}, 0.85f},
                                                                   {{-3, 3, 0, 11}, 0.9f},
                                                                   {{0, 0, 0, 0}, 0.9f}}) {
        EXPECT_FLOAT_EQ(BoardScale(extent, false), scale);
        // The banner costs the same 0.05 at every scale, so 0.85 becomes 0.8.
        EXPECT_FLOAT_EQ(BoardScale(extent, true), scale - 0.05f);
    }
}

TEST(BoardLayout, CentresTheBoardOnItsDesignedPositions) {
    const BoardPlacement placement = PlaceBoard({.extent = {-2.8f, 2.8f, 0, 6}});
    // The columns of a file, 1.4 apart, stand 0.958 apart at scale 1, and closer at the board's scale.
    EXPECT_NEAR(placement.Place({1.4f, 3}).x - placement.Place({0, 3}).x, 0.958f * placement.scale, 1e-3);
    EXPECT_FLOAT_EQ(placement.Place({-2.8f, 3}).x, -placement.Place({2.8f, 3}).x);
    // The middle row lies a little above the parent's origin.
    EXPECT_NEAR(placement.Place({0, 3}).y, -0.45f / (1.2f * placement.scale) + 0.5f, 1e-5);

    // The daily challenge has offsets of its own. At a scale of 1 its middle row would stand at
    // about 0.54, against 0.125 for an ordinary board.
    const BoardPlacement daily =
        PlaceBoard({.extent = {-2.8f, 2.8f, 0, 6}, .isDailyChallenge = true, .verDailyChallenge = 2});
    EXPECT_NEAR(daily.Place({0, 3}).y, -0.85f / (1.2f * daily.scale) + 1.25f, 1e-5);
    const BoardPlacement roomy = PlaceBoard({.extent = {-2.8f, 2.8f, 0, 6}, .makesRoomForGiant = true});
    EXPECT_NEAR(roomy.Place({0, 3}).y - placement.Place({0, 3}).y, 0.5f, 1e-5);
}

TEST(BoardLayout, FitsTheBoardBetweenTheShelfAndTheHelpersAndUnderTheGiftBox) {
    // Two rows of two tubes, 2 high below the mouth.
    const std::vector<TubeReach> tubes{
        {{-1, 6}, 2, 0, 0.3f}, {{1, 6}, 2, 0, 0.3f}, {{-1, 0}, 2, 0, 0.3f}, {{1, 0}, 2, 0, 0.3f}};
    // From the mouths of the upper row to the feet of the lower one. A tube's depth of 2 shrinks
    // with the board, so it is multiplied by the scale.
    const auto span = [&](const BoardPlacement& placement) {
        return std::pair(placement.Place({0, 6}).y, placement.Place({0, 0}).y - 2 * placement.scale);
    };
    // The rooms below are measured from this placement, so the cases hold whatever scale and
    // height it has.
    const BoardPlacement placed = PlaceBoard({.extent = {-1, 1, 0, 6}});
    const auto [top, foot] = span(placed);

    struct Case {
        const char* what;
        BoardRoom room;
    };
    // "Too high" and "too low" lack 0.5 at one end but have 1 to spare at the other, so moving is
    // enough. "Too tall" lacks 0.5 at both ends. At a scale of 1 the left tubes would reach from
    // about -0.98 to -0.38, which is under a box ending at -0.5 but clear of one ending at -1.5.
    for (const auto& [what, room] :
         std::initializer_list<Case>{{"roomy", {top + 1, foot - 1, {}}},
                                     {"too high", {top - 0.5f, foot - 1, {}}},
                                     {"too low", {top + 1, foot + 0.5f, {}}},
                                     {"too tall", {top - 0.5f, foot + 0.5f, {}}},
                                     {"under the gift box", {top + 1, foot - 1, {{-2, -0.5f, top - 0.3f}}}},
                                     {"beside the gift box", {top + 1, foot - 1, {{-3, -1.5f, top - 0.3f}}}}}) {
        BoardPlacement placement = placed;
        FitIntoRoom(placement, tubes, 1, room);
        const auto [fittedTop, fittedFoot] = span(placement);
        EXPECT_LE(fittedTop, room.top + 1e-4f) << what;
        EXPECT_GE(fittedFoot, room.bottom - 1e-4f) << what;
        for (const Overhang& overhang : room.overhangs) {
            const float left = placement.Place({-1, 6}).x;
            // The box limits the height only while the upper left tube, 0.3 to each side of its
            // middle, is still beneath it.
            if (left + 0.3f * placement.scale > overhang.minX && left - 0.3f * placement.scale < overhang.maxX) {
                EXPECT_LE(fittedTop, overhang.bottom + 1e-4f) << what;
            }
        }
        // Worked out from the room alone, without FitIntoRoom. The comparison is strict, so the
        // box ending at exactly -0.5 counts as being in the way.
        const bool fitsAsPlaced =
            room.top >= top && room.bottom <= foot && (room.overhangs.empty() || room.overhangs.front().maxX < -0.5f);
        // A board that fits stays as it was placed, and only one that cannot fit shrinks.
        if (fitsAsPlaced) {
            EXPECT_EQ(span(placement), span(placed)) << what;
        }
        // Compared as a string, because two char pointers would be compared by address.
        EXPECT_EQ(placement.scale < placed.scale, std::string(what) == "too tall") << what;
    }
}

TEST(BoardLayout, GrowsSpreadsAndLowersTheBoardOnlyOnScreensTallerThanTheReference) {
    const Extent twoRows{-2.1f, 2.1f, 0, 6};
    // Half a tube wide in its own units, at the shipped tube scale, on a screen 5.625 world units wide.
    const auto fit = [&](float tallness, const Extent& extent) {
        return FitToTallScreen(tallness, extent, false, 0.3f, 0.9f, 2.8125f);
    };
    // A screen as tall as the reference, or less tall, leaves the board untouched.
    for (const float tallness : {0.75f, 1.0f}) {
        const TallFit same = fit(tallness, twoRows);
        EXPECT_EQ(same.growth, 1) << tallness;
        EXPECT_EQ(same.spread, 1) << tallness;
        EXPECT_EQ(same.drop, 0) << tallness;
    }
    const TallFit tall = fit(1.3125f, twoRows);
    EXPECT_GT(tall.spread, 1);
    EXPECT_GT(tall.drop, 0);
    const BoardPlacement spread =
        PlaceBoard({.extent = twoRows, .tall = {.growth = tall.growth, .spread = tall.spread}});
    // Rows 6 apart in the file move apart by the spread, which is not part of the scale, so the
    // tubes themselves do not grow with it.
    EXPECT_NEAR(spread.Place({0, 6}).y - spread.Place({0, 0}).y, kSpreadY * spread.scale * tall.spread * 6, 1e-4);

    // A board grows, and a wide one less, but never past the screen's sides.
    const Extent sixAcross{-3.5f, 3.5f, 0, 6};
    for (const Extent& extent : {twoRows, sixAcross}) {
        const TallFit grown = fit(2, extent);
        EXPECT_GT(grown.growth, 1);
        const BoardPlacement placed = PlaceBoard({.extent = extent, .tall = {.growth = grown.growth}});
        // The outer edge of the rightmost tube: its middle plus half its width at the tube's and
        // the board's scale. It must stay within half of the screen's width.
        EXPECT_LT(placed.Place({extent.maxX, 0}).x + 0.3f * 0.9f * placed.scale, 2.8125f);
    }
    EXPECT_LT(fit(2, sixAcross).growth, fit(2, twoRows).growth);
}

TEST(BoardLayout, SpacesSlotsEvenlyAboutTheMiddle) {
    EXPECT_FLOAT_EQ(SlotX(0, 1), 0);
    EXPECT_FLOAT_EQ(SlotX(0, 2), -125);
    EXPECT_FLOAT_EQ(SlotX(1, 2), 125);
    // Slots are 250 apart: the first of four lies one and a half steps left of the middle, which
    // is -375.
    EXPECT_FLOAT_EQ(SlotX(0, 4), -375);
    EXPECT_FLOAT_EQ(SlotX(3, 4), 375);
}

TEST(Pours, TiltTowardsTheTargetExceptAtTheEdges) {
    // The pouring tube's x comes first, then the target's: from 1 to 0 it tilts to the left.
    EXPECT_TRUE(PoursLeftwards(1, 0));
    EXPECT_FALSE(PoursLeftwards(-1, 0));
    // A target at x = -2 is always poured into from its right side, and one at 2 from its left.
    EXPECT_TRUE(PoursLeftwards(-3, -2));
    EXPECT_FALSE(PoursLeftwards(3, 2));
    // The times do not grow evenly: the second unit adds 0.2 and the third only 0.0333.
    EXPECT_FLOAT_EQ(WaterUpTime(2), 0.5667f);
    EXPECT_FLOAT_EQ(WaterUpTime(3), 0.6f);
    EXPECT_FLOAT_EQ(WaterUpTime(1), 0.3667f);
}

TEST(Orders, AHelperBagTakesTheFirstColourNotOpenYet) {
    constexpr int a = 1, b = 2, c = 3;
    std::deque<int> queue{a, a, b};
    // The colour is taken out of the middle of the queue, and the others keep their order.
    EXPECT_EQ(TakeOrderColour(queue, {a}), b);
    EXPECT_EQ(queue, (std::deque<int>{a, a}));
    // With every queued colour already open, the head of the queue.
    EXPECT_EQ(TakeOrderColour(queue, {a}), a);
    EXPECT_EQ(queue, (std::deque<int>{a}));
    std::deque<int> empty;
    // An empty queue has no colour to give, which is reported as -1.
    EXPECT_EQ(TakeOrderColour(empty, {}), -1);

    // Open colours are left out and repeats are offered once. If that leaves nothing, the list
    // comes back as it was, repeats included.
    EXPECT_EQ(ColoursToOffer({a, b, a, c}, {b}), (std::vector<int>{a, c}));
    EXPECT_EQ(ColoursToOffer({b, b}, {b}), (std::vector<int>{b, b}));

    std::deque<int> orders{a, b, a};
    // Only the first of equal colours goes; a colour that is not queued changes nothing.
    RemoveFirst(orders, a);
    EXPECT_EQ(orders, (std::deque<int>{b, a}));
    RemoveFirst(orders, c);
    EXPECT_EQ(orders, (std::deque<int>{b, a}));
}

TEST(MovePath, UndoDropsTheLastEntry) {
    // Every entry ends with its own comma, so the last one goes together with its comma and the
    // comma before it stays.
    for (const auto& [path, left] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"", ""}, {",", ""}, {"0-1,", ""}, {"0-1,2-3,", "0-1,"}, {"10-11,2-3,4-5,", "10-11,2-3,"}}) {
        EXPECT_EQ(RemoveLastElement(path), left) << path;
    }
}

TEST(MovePath, IsSentInChunksOfWholeEntries) {
    std::string path;
    // Each entry takes four characters, such as "9-0,", so forty of them make 160.
    for (int i = 0; i < 40; ++i) path += fmt::format("{}-{},", i % 10, (i + 1) % 10);
    ASSERT_EQ(path.size(), 160u);
    const std::vector<std::string> chunks = SplitDataByComma(path, 100);
    ASSERT_EQ(chunks.size(), 2u);
    std::string joined;
    for (const std::string& chunk : chunks) {
        EXPECT_LE(chunk.size(), 100u);
        // The comma at which the path was split is in neither chunk and has to be put back between
        // them, while the last chunk keeps its own.
        joined += (joined.empty() ? "" : ",") + chunk;
    }
    EXPECT_EQ(joined, path);
    EXPECT_TRUE(chunks.back().ends_with(','));
    EXPECT_TRUE(SplitDataByComma("", 100).empty());
}

TEST(Texts, TheTimerTurnsRedAtTenSeconds) {
    EXPECT_EQ(TimerText(65), "01:05");
    EXPECT_EQ(TimerText(0), "00:00");
    EXPECT_FALSE(IsTimerUrgent(11));
    // Ten itself is already urgent.
    EXPECT_TRUE(IsTimerUrgent(10));
    EXPECT_TRUE(IsTimerUrgent(0));
    EXPECT_EQ(GuideTextFor(1), "Tap to pour");
    // Numbers outside the known guides give an empty text.
    EXPECT_EQ(GuideTextFor(-1), "");
    EXPECT_EQ(GuideTextFor(8), "");
}

TEST(LevelStart, WaitsAfterAnEarlierLevelButNotForARetry) {
    // Either flag alone removes the wait; it remains only when both are false.
    EXPECT_EQ(StartDelay(false, true), 0);
    EXPECT_EQ(StartDelay(true, false), 0);
    EXPECT_FLOAT_EQ(StartDelay(false, false), 0.75f);
}

}  // namespace
}  // namespace Kavri
