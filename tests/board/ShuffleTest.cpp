/*
 * Pins down how a tube's layers may be shuffled, with tubes spelled as short lists of numbers and
 * chance passed in as a function. A chance that moves nothing drives the fallback paths to one
 * known answer, while seeded chance runs the same rules over many orders. Results are judged by
 * ListsAreEqual, which compares what a player would see, or by their spelling, which also tells
 * the colours under hidden layers.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/tube/BottleShuffle.h"

using namespace Kavri;

namespace {

/// Layers bottom first: a number is a colour, and a leading '?' hides it.
Layers Tube(std::initializer_list<const char*> layers) {
    Layers tube;
    for (std::string_view layer : layers) {
        auto data = std::make_shared<ColorData>();
        data->Id = layer.starts_with('?') ? ColorData::kHidden : ColorData::kVisible;
        data->CI = std::stoi(std::string(layer.substr(layer.starts_with('?') ? 1 : 0)));
        tube.push_back(std::move(data));
    }
    return tube;
}

// Each layer ends with a space, so an expected text needs one at its end too: "?1 2 " is a hidden
// 1 under a visible 2.
std::string Spell(const Layers& tube) {
    std::string text;
    for (const auto& layer : tube) text += (layer->IsBlind() ? "?" : "") + std::to_string(layer->CI) + " ";
    return text;
}

/// Chance that always leaves each element where it is.
shuffle::Random Still() {
    return [](int n) { return n - 1; };
}

shuffle::Random Seeded(uint32_t seed) {
    // The generator sits behind a shared pointer, so copies of this function draw on from one
    // sequence instead of each starting it again.
    return [generator = std::make_shared<std::mt19937>(seed)](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(*generator);
    };
}

TEST(ShuffleTest, HiddenLayersAreAlikeWhateverTheirColours) {
    EXPECT_TRUE(shuffle::ListsAreEqual(Tube({"1", "?2", "?3"}), Tube({"1", "?3", "?2"})));
    EXPECT_TRUE(shuffle::ListsAreEqual(Tube({"1", "?2"}), Tube({"1", "2"}))) << "the colour is the same";
    EXPECT_FALSE(shuffle::ListsAreEqual(Tube({"1", "?2", "3"}), Tube({"1", "5", "3"})));
    EXPECT_FALSE(shuffle::ListsAreEqual(Tube({"1", "2"}), Tube({"1", "2", "2"})));
}

TEST(ShuffleTest, AShuffleWithoutHiddenLayersAlwaysShowsAChange) {
    struct Case {
        std::initializer_list<const char*> tube;
        shuffle::Random random;
        const char* expected;
    };
    const Case cases[] = {
        {{"1", "2"}, Still(), "2 1 "},
        {{"3", "3"}, Still(), "3 3 "},
        // When chance gives the same order ten times over, the tube is turned upside down.
        {{"1", "1", "2"}, Still(), "2 1 1 "},
        {{"1"}, Still(), "1 "},
    };
    for (const Case& c : cases) {
        shuffle::Random random = c.random;
        EXPECT_EQ(Spell(shuffle::ShuffleListOptimized(Tube(c.tube), false, random)), c.expected);
    }
    for (uint32_t seed = 0; seed < 50; ++seed) {
        shuffle::Random random = Seeded(seed);
        // The two ones matter: exchanging the bottom and top layers moves them, yet the tube still
        // reads 1 2 3 1 and must not count as changed.
        const Layers start = Tube({"1", "2", "3", "1"});
        EXPECT_FALSE(shuffle::ListsAreEqual(shuffle::ShuffleListOptimized(start, false, random), start)) << seed;
    }
}

TEST(ShuffleTest, HiddenLayersWaitForTheRevealAndThenNeverComeOnTop) {
    shuffle::Random still = Still();
    const Layers hidden = Tube({"?1", "?2", "3", "4"});
    EXPECT_EQ(Spell(shuffle::ShuffleListOptimized(hidden, false, still)), "?1 ?2 3 4 ");

    for (uint32_t seed = 0; seed < 100; ++seed) {
        shuffle::Random random = Seeded(seed);
        const Layers result = shuffle::ShuffleListOptimized(hidden, true, random);
        EXPECT_FALSE(result.back()->IsBlind()) << seed << ": " << Spell(result);
        EXPECT_FALSE(shuffle::ListsAreEqual(result, hidden)) << seed << ": " << Spell(result);
        // The elements are compared as pointers, so a layer rebuilt with the same colour would
        // fail here.
        EXPECT_TRUE(std::ranges::is_permutation(result, hidden)) << "the same layers, only moved";
    }
}

TEST(ShuffleTest, TheLastResortLiftsAVisibleLayerToTheTop) {
    shuffle::Random still = Still();
    // Chance alone cannot change this one: its one visible layer is on top already.
    const Layers stuck = Tube({"?1", "?2", "3"});
    // With the 3 held on top, the only move left exchanges two hidden layers, which look alike. So
    // no change is asked for, only a visible top.
    const Layers result = shuffle::ShuffleWithConstraint(stuck, still);
    EXPECT_FALSE(result.back()->IsBlind());
    EXPECT_EQ(Spell(shuffle::ApplyGuaranteedDifferentList(Tube({"2", "?1", "?1"}), still)), "?1 ?1 2 ");
    EXPECT_EQ(Spell(shuffle::ApplyGuaranteedDifferentList(Tube({"1", "2"}), still)), "2 1 ");
}

}  // namespace
