#pragma once

#include <map>
#include <optional>
#include <string>

#include "levels/authoring/Sketch.h"

namespace levels {

/// The obstacles, in the order in which the levels bring them in.
enum class Feature { Frozen, Cover, Hidden, Block, Tag, LockBox, Tray, Carpet, Spawn };

enum class Grade { Normal, Hard, SuperHard };

/// The long or giant tube in the middle of a board.
struct Centrepiece {
    int slots = 0;
    int startLayers = 1;
    std::optional<GiantShape> shape;  ///< None for a long tube.
    int animal = -1;
};

/// What the designer asks of one level. The generator finds a level to suit.
struct Recipe {
    std::string name;  ///< The file's, without ".txt".
    Grade grade = Grade::Normal;
    /// How often the greedy player should get stuck.
    float stuckRate = 0;
    /// How many ordinary tubes the liquid fills when sorted. With fewer colours than that, some come twice.
    int sets = 0;
    int colours = 0;
    /// How many tubes have each obstacle.
    std::map<Feature, int> tubesWith;
    std::optional<Centrepiece> centrepiece;
    /// Set for a level that is made by hand, and used as it stands.
    std::optional<Kavri::LevelData> handMade;

    int TubesWith(Feature feature) const { return tubesWith.contains(feature) ? tubesWith.at(feature) : 0; }
};

}  // namespace levels
