/*
 * Keeps the features' loads in one static list, which LoadAll runs through.
 */
#include "core/state/FeatureConfigs.h"

#include <vector>

namespace Kavri {
namespace {

std::vector<std::function<void()>>& Loads() {
    static std::vector<std::function<void()>> loads;
    return loads;
}

}  // namespace

void FeatureConfigs::Add(std::function<void()> load) {
    Loads().push_back(std::move(load));
}

void FeatureConfigs::LoadAll() {
    // Once per process: the list is never cleared, so listing again would double it.
    static const bool isListed = (ListFeatureConfigs(), true);
    (void)isListed;
    for (const std::function<void()>& load : Loads()) load();
}

}  // namespace Kavri
