#include "levels/authoring/Curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/RandomSource.h"
#include "levels/authoring/Generator.h"
#include "levels/authoring/Inspection.h"
#include "levels/authoring/Layout.h"

namespace levels {
namespace {

using enum Feature;

constexpr int kTeachingLevels = 10;
constexpr int kLastGiantLevel = 230;
constexpr int kLoopV8Levels = 20;
constexpr int kLoopV9Levels = 40;
constexpr int kPlainDailyLevels = 14;
constexpr int kMostSets = 15;

/// The small level in which each obstacle first appears. From level 11 on each is the breather after a hard level.
struct Debut {
    Feature feature;
    int level;
    int tubes;
};
constexpr std::array<Debut, 9> kDebuts = {{{Frozen, 3, 1},
                                           {Cover, 6, 1},
                                           {Hidden, 8, 3},
                                           {Block, 11, 1},
                                           {Tag, 16, 1},
                                           {LockBox, 21, 2},
                                           {Tray, 31, 2},
                                           {Carpet, 41, 2},
                                           {Spawn, 51, 1}}};

/// An ordinary level of that number. The levels between two rows lie on the line between them.
struct Trend {
    int level;
    float sets;
    float colours;
    float stuckRate;
    float obstacleKinds;
};
constexpr std::array<Trend, 6> kTrend = {{{1, 4, 4, 0.02f, 1},
                                          {11, 5.5f, 6, 0.08f, 1},
                                          {30, 7.5f, 8, 0.20f, 1.5f},
                                          {60, 9, 9, 0.30f, 2},
                                          {120, 10.5f, 10, 0.38f, 2.4f},
                                          {kLevelCount, 12.5f, 12, 0.50f, 3}}};

Trend TrendAt(int level) {
    const auto after = std::ranges::find_if(kTrend, [&](const Trend& row) { return row.level > level; });
    if (after == kTrend.end()) return kTrend.back();
    const Trend& from = after[-1];
    const float t = static_cast<float>(level - from.level) / static_cast<float>(after->level - from.level);
    return {level, base::Lerp(from.sets, after->sets, t), base::Lerp(from.colours, after->colours, t),
            base::Lerp(from.stuckRate, after->stuckRate, t), base::Lerp(from.obstacleKinds, after->obstacleKinds, t)};
}

/// How a level departs from the trend, by its last digit: two climbs to a peak, each followed by a breather.
struct Beat {
    Grade grade;
    float sets;
    float stuckFactor;
    float stuckAdded;
    float obstacleKinds;
};
constexpr std::array<Beat, 10> kRhythm = {{{Grade::SuperHard, 3, 1, 0.44f, 1},
                                           {Grade::Normal, -2.5f, 0.25f, 0, -1.2f},
                                           {Grade::Normal, -1, 0.7f, 0, -0.3f},
                                           {Grade::Normal, 0, 0.9f, 0, 0},
                                           {Grade::Normal, 0.5f, 1.1f, 0, 0},
                                           {Grade::Hard, 2, 1, 0.28f, 0.5f},
                                           {Grade::Normal, -2, 0.3f, 0, -1},
                                           {Grade::Normal, -1, 0.75f, 0, -0.3f},
                                           {Grade::Normal, 0, 1, 0, 0},
                                           {Grade::Normal, 1, 1.15f, 0, 0}}};

std::string Named(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

base::RandomSource RandomFor(const Recipe& recipe) {
    return base::RandomSource(SeedFor(recipe.name, 0));
}

/// Rounds up or down by chance, so that a slow trend shows as a changing mix.
int Dither(float value, base::RandomSource& random) {
    return static_cast<int>(std::max(value + random.Value(), 0.0f));
}

Recipe Plain(std::string name, int sets, float stuckRate, std::map<Feature, int> tubesWith = {}) {
    return {.name = std::move(name),
            .stuckRate = stuckRate,
            .sets = sets,
            .colours = sets,
            .tubesWith = std::move(tubesWith)};
}

Recipe HandMade(std::string name, const std::vector<Sketch>& tubes, std::vector<int> orders = {}) {
    Recipe recipe{.name = std::move(name), .handMade = MakeLevel(tubes, std::move(orders))};
    if (!LayOut(*recipe.handMade)) throw std::logic_error(recipe.name + " cannot be laid out");
    return recipe;
}

std::vector<Recipe> TeachingLevels() {
    Recipe firstPeak = Plain("level_10", 7, 0.3f, {{Frozen, 1}, {Hidden, 3}});
    firstPeak.grade = Grade::Hard;
    return {
        HandMade("level_1", {"BBC", "CCC", "BB", "AA", "AA"}, {1, 2, 3}),
        HandMade("level_2", {"ABAB", "CCBA", "BACC", "", ""}, {2, 1, 3}),
        HandMade("level_3", {"ABBA", "CCBA", Sketch("BCC").Frozen(1), "A", ""}, {1, 2, 3}),
        Plain("level_4", 4, 0, {{Frozen, 1}}),
        Plain("level_5", 5, 0.04f),
        HandMade("level_6", {"BACA", "CABA", Sketch("BCBC").Covered(1, 1), "", ""}, {1, 3, 2}),
        Plain("level_7", 5, 0.03f, {{Cover, 1}}),
        Plain("level_8", 4, 0, {{Hidden, 3}}),
        Plain("level_9", 6, 0.1f, {{Cover, 1}, {Hidden, 2}}),
        firstPeak,
        HandMade("v9_level_1", {"BBA", "CCAA", "AAA", "BBC", "C", Sketch("AA").Giant(8), ""}),
        HandMade("giant_v2_level_1", {"BAA", "BBCA", "CAA", "CCB", "", Sketch("AAA").Giant(8, kHeart), ""}),
        HandMade("giant_v4_level_1", {"BBAA", "CCAA", "BBA", "CCA", Sketch("AA").Giant(8)}),
        // The player is shown how to remove the obstacle, so it is one that would otherwise stay for long.
        HandMade("remove_element_4", {"ABCA", "BCAB", Sketch("DDDC").Frozen(2), "CDAB", "", "", Sketch().Locked()},
                 {1, 2, 3, 4}),
        HandMade("remove_element_7",
                 {"ABCA", "CBDB", "DACE", Sketch("EEDE").Covered(3, 1), "BDCA", "", "", Sketch().Locked()},
                 {1, 2, 3, 4, 5}),
    };
}

/// The obstacles that the player has met by that level, in any order, except that a new one leads for a few levels.
std::vector<Feature> KnownFeatures(int level, base::RandomSource& random) {
    constexpr int kLevelsOfPractice = 4;
    std::vector<Feature> features;
    std::optional<Feature> newest;
    for (const Debut& debut : kDebuts) {
        if (debut.level >= level || (debut.feature == Spawn && level >= kFirstLoopedLevel)) continue;
        if (level - debut.level <= kLevelsOfPractice) {
            newest = debut.feature;
        } else {
            features.push_back(debut.feature);
        }
    }
    random.Shuffle(features);
    if (newest) features.insert(features.begin(), *newest);
    return features;
}

/// Adds up to `kinds` of the features, and leaves more than half of the tubes free to pour from.
void AddFeatures(Recipe& recipe, const std::vector<Feature>& features, int kinds, base::RandomSource& random) {
    int tubesLeft = (recipe.sets - 1) / 2;
    for (const Feature feature : features) {
        if (std::ssize(recipe.tubesWith) >= kinds) return;
        const bool isGroup = feature == LockBox || feature == Tray || feature == Carpet;
        const int fewest = isGroup ? 2 : 1;
        if (feature == Hidden) {
            recipe.tubesWith[feature] = random.Range(recipe.sets / 3, recipe.sets) + 1;
        } else if (feature == Tag) {
            recipe.tubesWith[feature] = recipe.sets >= 8 ? random.Range(1, 3) : 1;
        } else if (tubesLeft >= fewest) {
            const int most = std::min(feature == Block || feature == Spawn ? 2 : fewest + 2, tubesLeft);
            recipe.tubesWith[feature] = random.Range(fewest, most + 1);
            tubesLeft -= recipe.tubesWith[feature];
        }
    }
}

/// A level with bags, as the trend and the rhythm have it at that number.
Recipe BagLevel(std::string name, int level) {
    const auto debut = std::ranges::find(kDebuts, level, &Debut::level);
    if (debut != kDebuts.end()) return Plain(std::move(name), 5, 0.03f, {{debut->feature, debut->tubes}});

    const Trend trend = TrendAt(level);
    const Beat& beat = kRhythm[level % kRhythm.size()];
    Recipe recipe{.name = std::move(name), .grade = beat.grade};
    base::RandomSource random = RandomFor(recipe);
    recipe.stuckRate = trend.stuckRate * beat.stuckFactor + beat.stuckAdded;
    recipe.sets = std::clamp(Dither(trend.sets + beat.sets, random), 5, kMostSets);
    recipe.colours = std::min({Dither(trend.colours + beat.sets / 2, random), recipe.sets, kPaletteSize});
    const int kinds = Dither(trend.obstacleKinds + beat.obstacleKinds, random);
    AddFeatures(recipe, KnownFeatures(level, random), kinds, random);
    return recipe;
}

/// The same obstacles with a colour less for each step, and far more forgiving.
Recipe EasierVariant(const Recipe& original, int step) {
    Recipe recipe = original;
    recipe.name += fmt::format("_easy{}", step);
    recipe.stuckRate *= step == 1 ? 0.45f : 0.15f;
    recipe.sets -= step;
    recipe.colours -= step;
    return recipe;
}

/// The `turn`-th of a series of giants that goes through every shape and animal.
Centrepiece GiantFor(int turn, bool hasRescues) {
    constexpr int kAnimals = 4;
    const int slots = std::min(12 + turn / 4 * 2, 20);
    if (hasRescues && turn % 2 == 0) return {.slots = slots, .shape = kAquarium, .animal = turn / 2 % kAnimals};
    constexpr std::array kShapes = {kHeart, kTwoFloors, kFlask, kThreeFloors};
    const GiantShape shape = kShapes[(hasRescues ? turn / 2 : turn) % kShapes.size()];
    return {.slots = HasFloors(shape) ? SlotsOfFloors(shape) : slots, .shape = shape};
}

Recipe CentrepieceLevel(std::string_view prefix, int level, Centrepiece centrepiece) {
    const Trend trend = TrendAt(level);
    Recipe recipe = Plain(Named(prefix, level), static_cast<int>(trend.sets) - 1, trend.stuckRate * 0.7f);
    base::RandomSource random = RandomFor(recipe);
    // Some designs loop the later levels, and would hide any layer under a giant's top for good.
    if (level < kFirstLoopedLevel) centrepiece.startLayers = 2;
    recipe.centrepiece = centrepiece;

    std::vector<Feature> features = KnownFeatures(level, random);
    std::erase_if(features, [](Feature feature) { return feature != Hidden && feature != Block && feature != Tag; });
    AddFeatures(recipe, features, Dither(trend.obstacleKinds - 1, random), random);

    // The centrepiece leaves room for few tubes, and its own liquid takes some of those.
    const int fullTubes = centrepiece.shape || centrepiece.slots > 10 ? 12 : 9;
    const int taken = (centrepiece.slots + 3) / 4 + recipe.TubesWith(Block) + recipe.TubesWith(Tag) / 2;
    recipe.colours = recipe.sets = std::min(recipe.sets, fullTubes - taken);
    return recipe;
}

/// Every tenth level, well clear of the hard ones, has a centrepiece. Three of the early ones are long tubes.
void AddCentrepieceLevels(std::vector<Recipe>& recipes) {
    const std::map<int, int> longTubes = {{23, 10}, {53, 16}, {83, 20}};
    int turn = 0;
    for (int level = 13; level <= kLastGiantLevel; level += 10) {
        if (longTubes.contains(level)) {
            recipes.push_back(CentrepieceLevel(kV9Prefix, level, {.slots = longTubes.at(level)}));
            continue;
        }
        recipes.push_back(CentrepieceLevel(kV9Prefix, level, {.slots = GiantFor(turn, false).slots, .shape = kFlask}));
        recipes.push_back(CentrepieceLevel(kGiantV2Prefix, level, GiantFor(turn, false)));
        recipes.push_back(CentrepieceLevel(kGiantV4Prefix, level, GiantFor(turn, true)));
        ++turn;
    }
}

/// The modes take turns. Each loop is for a better player than the one before, and grows a little as it goes.
Recipe DailyLevel(int index) {
    const int loop = index / kDaysInLoop;
    const int day = index % kDaysInLoop;
    const int number = index / 3 + 1;
    const int growth = loop + (day >= kDaysInLoop / 4 ? 1 : 0) + (day >= kDaysInLoop * 2 / 3 ? 1 : 0);
    const float stuckRate = 0.08f + 0.09f * static_cast<float>(growth);
    if (index % 3 == 0) return Plain(Named(kDailyBlindPrefix, number), index == 0 ? 5 : 5 + growth * 3 / 4, stuckRate);
    if (index % 3 == 1) return Plain(Named(kDailyTapPrefix, number), 4 + growth, stuckRate);

    Recipe recipe = Plain(Named(kDailyGiantPrefix, number), 4 + growth, stuckRate);
    const GiantShape shape = number % 2 == 1 ? kTwoFloors : kThreeFloors;
    recipe.centrepiece = Centrepiece{.slots = SlotsOfFloors(shape), .shape = shape};
    return recipe;
}

}  // namespace

std::vector<Recipe> DesignSet() {
    std::vector<Recipe> originals = TeachingLevels();
    for (int level = kTeachingLevels + 1; level <= kLevelCount; ++level) {
        originals.push_back(BagLevel(Named(kMainPrefix, level), level));
    }
    std::vector<Recipe> recipes;
    for (const Recipe& recipe : originals) {
        recipes.push_back(recipe);
        if (recipe.grade != Grade::Normal) recipes.push_back(EasierVariant(recipe, 1));
        if (recipe.grade == Grade::SuperHard) recipes.push_back(EasierVariant(recipe, 2));
    }
    AddCentrepieceLevels(recipes);

    for (int i = 1; i <= kLoopV8Levels; ++i) recipes.push_back(BagLevel(Named(kLoopV8Prefix, i), kLevelCount + i));
    // Numbered past the last level, so that design 18 never takes them for its own version of a level.
    for (int level = kLevelCount + 1; level <= kLevelCount + kLoopV9Levels; ++level) {
        recipes.push_back(BagLevel(Named(kLoopV9Prefix, level), level));
    }

    for (int index = 0; index < kDailyLoops * kDaysInLoop; ++index) recipes.push_back(DailyLevel(index));
    for (int i = 0; i < kPlainDailyLevels; ++i) {
        recipes.push_back(Plain(Named(kDailyPlainPrefix, i + 1), 8 + i % 4, 0.3f + 0.05f * static_cast<float>(i % 5)));
    }
    return recipes;
}

}  // namespace levels
