/*
 * Pins the exact numbers of the seeded RandomPro and checks the rules of the pickers built on
 * chance. Draws runs one kind of draw repeatedly on a single generator, so an expected list also
 * fixes how many steps each draw takes. The picker tests create a world first and check sets,
 * counts or a copied generator instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/util/ProbabilityRandomSystem.h"
#include "core/util/RandomSingleObject.h"
#include "core/util/Utils.h"
#include "support/LogCapture.h"

namespace Kavri {
namespace {

using Ints = std::vector<int>;

// The generator is passed by reference and keeps its state between draws. Each call to Draws
// starts again from the seed, which makes separate lists comparable.
template <class Draw>
Ints Draws(int seed, int count, Draw draw) {
    RandomPro random(seed);
    Ints draws;
    while (count-- > 0) draws.push_back(draw(random));
    return draws;
}

int Step(RandomPro& random) {
    return random.Next();
}

TEST(RandomPro, GivesTheSameNumbersEverywhere) {
    EXPECT_EQ(Draws(0, 5, Step), (Ints{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
    EXPECT_EQ(Draws(42, 1, Step), Ints{1434747710});
    EXPECT_EQ(Draws(2025074, 8, [](RandomPro& r) { return r.Range(0, 10); }), (Ints{6, 2, 1, 2, 2, 2, 8, 4}));
    EXPECT_EQ(Draws(42, 10, [](RandomPro& r) { return r.RangeFromTo(1, 6); }), (Ints{5, 1, 1, 4, 2, 2, 5, 4, 2, 5}));
    // The weights add up to 6, so these draws line up with the 1 to 6 row above: its 5 falls in
    // the last three units and gives index 2, its 1 gives index 0 and its 2 gives index 1.
    const std::vector<float> weights{1, 2, 3};
    EXPECT_EQ(Draws(42, 10, [&](RandomPro& r) { return r.WeightRandom(weights); }),
              (Ints{2, 0, 0, 2, 1, 1, 2, 2, 1, 2}));
    const std::map<int, float> table{{7, 1}, {8, 2}, {9, 3}};
    EXPECT_EQ(Draws(42, 3, [&](RandomPro& r) { return r.WeightRandom(table).first; }), (Ints{9, 7, 7}));
}

TEST(RandomPro, BearsExtremeSeedsAndRanges) {
    EXPECT_EQ(Draws(-5, 100, Step), Draws(5, 100, Step));
    // INT_MIN has no positive counterpart in an int, so it has to share the sequence of INT_MAX.
    EXPECT_EQ(Draws(INT_MIN, 100, Step), Draws(INT_MAX, 100, Step));
    EXPECT_EQ(Draws(INT_MAX, 3, Step), (Ints{1559595546, 1755192844, 1649316172}));

    // The width of this range, 4294967295, does not fit an int. Results near both ends show that
    // it has not overflowed.
    const Ints wide = Draws(1, 100, [](RandomPro& r) { return r.Range(INT_MIN, INT_MAX); });
    EXPECT_LT(std::ranges::min(wide), INT_MIN / 2);
    EXPECT_GT(std::ranges::max(wide), INT_MAX / 2);

    RandomPro random(0);
    EXPECT_EQ(random.Range(3, 3), 3);
    // This is the second number of seed 0, as the empty range has used up the first.
    EXPECT_EQ(random.Next(), 1755192844) << "an empty range still takes a step";
    EXPECT_THROW(random.Range(4, 3), std::invalid_argument);
}

TEST(RandomPicks, HonourWeightsAndUniqueness) {
    using namespace ProbabilityRandomSystem;
    const engine::World world;
    const LogCapture log(base::LogLevel::Warning);
    std::set<int> unweighted;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomByProbability<int>({{1, 0}, {2, 5}, {3, 0}}), 2);
        // When all weights are zero, RandomByProbability picks evenly among the items, while
        // RandomByWeight below gives the first.
        unweighted.insert(RandomByProbability<int>({{1, 0}, {2, 0}, {3, 0}}));
    }
    EXPECT_EQ(unweighted.size(), 3U);
    EXPECT_EQ(RandomByWeight<int>({{1, 0}, {2, 0}}), 1);

    // Without repeats, asking for five of three gives all three and a warning. Their order is
    // random, hence the sort.
    Ints picks = RandomMultipleByProbability<int>({{1, 1}, {2, 9}, {3, 1}}, 5, false);
    std::ranges::sort(picks);
    EXPECT_EQ(picks, (Ints{1, 2, 3}));
    EXPECT_TRUE(log.Contains("Cannot select 5 unique items from list of 3"));
}

TEST(RandomPicks, WeighBySumsAndDrawWhatOneEntryPerUnitOfWeightWould) {
    const engine::World world;
    const std::vector<int64_t> weights{3, 0, 5, 1, 2};
    std::vector<size_t> expanded;
    for (size_t index = 0; index < weights.size(); ++index) expanded.insert(expanded.end(), weights[index], index);
    // A copy, not a reference, so both generators start level and stay so only if WeightedIndex
    // takes one step per draw. The weights sum to 11: a number with remainder 3 passes the three
    // entries of index 0 and lands on index 2, as index 1 has none.
    base::RandomSource twin = engine::Random();
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(RandomHelper::WeightedIndex(weights), expanded[twin.Next() % expanded.size()]) << draw;
    }

    // Weights that fill an int each neither overflow their sum nor cost a unit of memory or time each.
    std::set<size_t> heavy;
    std::set<int> probable;
    for (int draw = 0; draw < 100; ++draw) {
        // The sum is 4294967294, and the weight of -5 must count as none.
        heavy.insert(RandomHelper::WeightedIndex(std::vector<int64_t>{INT_MAX, 0, INT_MAX, -5}));
        probable.insert(ProbabilityRandomSystem::RandomByProbability<int>({{1, INT_MAX}, {2, INT_MAX}}));
    }
    EXPECT_EQ(heavy, (std::set<size_t>{0, 2}));
    EXPECT_EQ(probable, (std::set<int>{1, 2}));
}

TEST(RandomPicks, DoNotRepeatBeforeEveryItemHasCome) {
    using Picker = RandomSingleObject<int>;
    const engine::World world;
    const Ints bag{1, 2, 3};
    const Ints rota{1, 2, 3};
    // The pickers remember what they gave between calls, so every three calls must form a complete
    // round. An extra call on either list would shift the groups.
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(
            (std::set{Picker::GetRandomSingle(bag), Picker::GetRandomSingle(bag), Picker::GetRandomSingle(bag)}).size(),
            3U);
        EXPECT_EQ((std::set{Picker::GetRandom(rota), Picker::GetRandom(rota), Picker::GetRandom(rota)}).size(), 3U);
    }
    for (int round = 0; round < 30; ++round) {
        const Ints pair = Picker::GetRandomList(2, bag);
        EXPECT_NE(pair[0], pair[1]);

        // Each value equals its starting place, so the check below shows that Shuffle leaves no
        // item where it was.
        Ints shuffled{0, 1, 2, 3};
        Utils::Shuffle(shuffled);
        for (int place = 0; place < 4; ++place) EXPECT_NE(shuffled[place], place);
    }
}

}  // namespace
}  // namespace Kavri
