#pragma once

#include <span>
#include <vector>

#include "core/feature/Feature.h"

namespace Kavri {

/// The game's features in the order of the dispatch (app/Features.cpp), then any that a test has joined.
std::span<Feature* const> Features();

/// Opens the gold shop of the first feature that has one.
void OpenGoldShop(bool keepsGoldPanel = false);

/// What quitting or giving up the level being played would cost, from the first feature that puts something at
/// stake; nothing when no feature does.
std::optional<LevelStake> StakeInLevel();

/// The multiplier that quitting or giving up the level being played would lose, from the first feature that has one,
/// while no feature puts a count at stake; nothing otherwise.
std::optional<LevelMultiplier> MultiplierInLevel();

/// Tells every feature that the player quits the level being played; `isFromLoseScreen` when leaving the lose screen.
void QuitLevel(bool isFromLoseScreen);

/// The features' meters on the in-level screen, in the order of the list.
std::vector<LevelMeter> LevelMeters();

/// The game's own list, which app/Features.cpp defines.
std::span<Feature* const> GameFeatures();

/// Joins a feature to the end of the list for as long as it lives: a test's stand-in for a feature still to come.
class JoinedFeature {
public:
    explicit JoinedFeature(Feature& feature);
    ~JoinedFeature();
    JoinedFeature(const JoinedFeature&) = delete;
    JoinedFeature& operator=(const JoinedFeature&) = delete;

private:
    Feature& m_Feature;
};

}  // namespace Kavri
