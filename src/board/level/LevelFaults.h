// What a level file must be for the game to play it. The packer refuses to pack, the game refuses to read and the level
// tool reports a level that breaks any of these.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/LevelData.h"

namespace Kavri {

/// Colour ids run from 1 to this, the length of the palette in GameConfig.json.
inline constexpr int kPaletteSize = 14;

/// The values of `bigBottleShapeId`.
enum GiantShape { kFlask, kHeart, kAquarium, kTwoFloors, kThreeFloors };

inline bool HasFloors(int shape) {
    return shape >= kTwoFloors;
}

/// The model of a shape with floors is drawn for one capacity.
inline int SlotsOfFloors(int shape) {
    return shape == kTwoFloors ? 12 : 16;
}

/// The layers of a tube's record, bottom first.
std::vector<ColorData> LayersOf(const BottleData& tube);

/// Long or giant.
bool IsVessel(const BottleData& tube);

/// The colour of a tube's top layer; 0 for an empty tube.
int TopColour(const BottleData& tube);

/// The colours that a spawn tube brings in; none for another tube.
std::vector<int> PoolOf(const BottleData& tube);

bool IsOneVisibleColour(const std::vector<ColorData>& layers);

/// What every inspection of a level shares: its tubes by id, and the faults found so far, each a sentence.
class LevelInspector {
protected:
    /// A group's number, and the ids of its tubes in list order.
    using Groups = std::map<int, std::vector<int>>;
    /// The tubes that share one wood tray, one carpet or one lock box.
    struct TubeGroups {
        Groups trays;
        Groups carpets;
        Groups lockBoxes;
    };

    explicit LevelInspector(const LevelData& level) : m_Level(level) {}

    TubeGroups GroupTubes() const {
        TubeGroups groups;
        for (int id = 0; id < Count(); ++id) {
            const BottleData& tube = At(id);
            if (tube.isIceFreeze()) groups.trays[tube.OBIM[0].MCI].push_back(id);
            if (tube.isCarpet()) groups.carpets[tube.OVBIM->CAI].push_back(id);
            if (tube.isLockBox()) groups.lockBoxes[tube.OVBIM->KLT].push_back(id);
        }
        return groups;
    }

    int Count() const { return static_cast<int>(m_Level.B.size()); }
    const BottleData& At(int id) const { return *m_Level.B[id]; }

    template <class Test>
    bool AnyTube(Test test) const {
        return std::ranges::any_of(m_Level.B, [&](const auto& tube) { return std::invoke(test, *tube); });
    }

    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) m_Faults.push_back(fmt::vformat(fault, fmt::make_format_args(args...)));
    }

    const LevelData& m_Level;
    std::vector<std::string> m_Faults;
};

/// Whether a text file of the package, named without ".txt", is a level rather than a list of levels.
bool IsLevelFile(std::string_view name);

/// A sentence for each thing that keeps the level from being played. A daily level has no bags to fill.
std::vector<std::string> FindPlayFaults(const LevelData& level, bool isDaily);

}  // namespace Kavri
