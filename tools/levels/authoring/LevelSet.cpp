/*
 * Generates a level for each recipe, then replaces those that repeat an earlier one. The first
 * pass is shared out among jobs; the second goes through the list in order, so which level gives
 * way does not depend on timing.
 */
#include "levels/authoring/LevelSet.h"

#include <set>

#include "levels/authoring/Chores.h"
#include "levels/authoring/Inspection.h"

namespace levels {

LevelSet GenerateSet(const std::vector<Recipe>& recipes, uint64_t seed, int jobs) {
    constexpr int kMostRetries = 50;
    const auto generate = [&](size_t index, int retry) {
        return Generate(recipes[index], SeedFor(recipes[index].name, seed) + retry);
    };
    LevelSet set(recipes.size());
    // The set already has its full size, so each call writes only to its own element.
    ForEachIndex(set.size(), jobs, "Generating", [&](size_t index) { set[index] = generate(index, 0); });

    std::set<uint64_t> seen;
    for (size_t index = 0; index < set.size(); ++index) {
        // The insertion is itself the test: it fails for a known fingerprint, and the level is
        // made again with its seed raised by retry. A hand-made level ignores the seed, so a
        // repeated one ends in the exception.
        for (int retry = 1; !seen.insert(Fingerprint(set[index].data)).second; ++retry) {
            if (retry > kMostRetries) throw std::runtime_error(set[index].name + " always repeats an earlier level");
            set[index] = generate(index, retry);
        }
    }
    return set;
}

// The pointers lead into the set, which must outlive them and not be resized.
std::vector<const MadeLevel*> Series(const LevelSet& set, std::string_view prefix) {
    std::vector<const MadeLevel*> series;
    for (const MadeLevel& level : set) {
        if (level.name.starts_with(prefix) && !level.Role().isVariant) series.push_back(&level);
    }
    return series;
}

}  // namespace levels
