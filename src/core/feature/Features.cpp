/*
 * Keeps the one list of features and puts the hubs' shared questions to it. Questions with a
 * single answer stop at the first feature that gives one, while quitting a level and collecting
 * meters reach the whole list.
 */
#include "core/feature/Features.h"

#include <algorithm>
#include <vector>

namespace Kavri {

namespace {

std::vector<Feature*>& List() {
    // Filled on the first call, as a copy, so joining a feature leaves the game's own list
    // unchanged.
    static std::vector<Feature*> list = [] {
        const std::span<Feature* const> game = GameFeatures();
        return std::vector<Feature*>(game.begin(), game.end());
    }();
    return list;
}

}  // namespace

std::span<Feature* const> Features() {
    // The span views the vector itself, so no JoinedFeature may be made or destroyed during a walk
    // over it.
    return List();
}

void OpenGoldShop(bool keepsGoldPanel) {
    for (Feature* feature : Features()) {
        if (feature->OpenGoldShop(keepsGoldPanel)) return;
    }
}

std::optional<LevelStake> StakeInLevel() {
    for (Feature* feature : Features()) {
        if (std::optional<LevelStake> stake = feature->StakeInLevel()) return stake;
    }
    return std::nullopt;
}

std::optional<LevelMultiplier> MultiplierInLevel() {
    // Any stake hides the multiplier, even one whose count is 0.
    if (StakeInLevel()) return std::nullopt;
    for (Feature* feature : Features()) {
        if (std::optional<LevelMultiplier> multiplier = feature->MultiplierInLevel()) return multiplier;
    }
    return std::nullopt;
}

void QuitLevel(bool isFromLoseScreen) {
    for (Feature* feature : Features()) feature->OnLevelQuit(isFromLoseScreen);
}

std::vector<LevelMeter> LevelMeters() {
    std::vector<LevelMeter> meters;
    for (Feature* feature : Features()) feature->AddLevelMeters(meters);
    return meters;
}

JoinedFeature::JoinedFeature(Feature& feature) : m_Feature(feature) {
    List().push_back(&feature);
}

JoinedFeature::~JoinedFeature() {
    std::erase(List(), &m_Feature);
}

}  // namespace Kavri
