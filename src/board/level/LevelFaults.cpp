/*
 * Finds the reasons why a parsed level could not be played, and returns them as sentences.
 * FindPlayFaults runs a PlayInspector, which checks each tube alone, then the colour totals, then
 * the groups and keys across tubes. Each Expect states what must hold, and the checks carry on
 * after a failure, so one run can report several faults. The free functions at the end answer the
 * small questions that the checks share.
 */
#include "board/level/LevelFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

namespace Kavri {
namespace {

// An order stands for one full ordinary tube, so colour totals are divided by this.
constexpr int kTubeSlots = BottleData::kOrdinaryCapacity;
constexpr int kFewestTubes = 2;

/// The colour on a tube's cover or tag, or 0.
int NamedColour(const BottleData& tube) {
    // Obj can be read without a test, since BottleSpecial::Validate refuses a cover that lacks it.
    if (tube.isCover()) return tube.OBIM[0].Obj->CI;
    return tube.isTag() ? tube.OBIM[0].CI : 0;
}

class PlayInspector : LevelInspector {
public:
    PlayInspector(const LevelData& level, bool isDaily) : LevelInspector(level), m_IsDaily(isDaily) {}

    std::vector<std::string> Run() {
        Expect(Count() >= kFewestTubes, "a level needs at least {} tubes", kFewestTubes);
        for (int id = 0; id < Count(); ++id) {
            CheckLayers(id);
            CheckVessel(id);
        }
        CheckColours();
        CheckGroups();
        return m_Faults;
    }

private:
    void CheckLayers(int id) {
        const BottleData& tube = At(id);
        const std::vector<ColorData> layers = LayersOf(tube);
        // An empty tube is fine unless it is a spawn tube. Returning here also protects the back()
        // and layers[0] below.
        if (layers.empty()) return Expect(!tube.isSpawn(), "tube {} is a spawn tube with nothing in it", id);
        Expect(!layers.back().IsBlind(), "tube {} has a hidden top", id);
        Expect(!tube.hasVideo, "tube {} is locked but holds liquid", id);
        // Compares the layers in the bottom colour with the capacity: four of colour 5 in an
        // ordinary tube are a fault, three are not. Spawn tubes are exempt, because their single
        // layer always fills them.
        const bool isOneColour = std::ranges::count(layers, layers[0].CI, &ColorData::CI) == tube.Capacity();
        Expect(tube.isSpawn() || !isOneColour, "tube {} starts complete", id);
        Expect(!(tube.isBlock() || IsVessel(tube)) || IsOneVisibleColour(layers),
               "tube {} only receives, so it must hold one colour and nothing hidden", id);
    }

    void CheckVessel(int id) {
        const BottleData& tube = At(id);
        const int slots = tube.Capacity();
        Expect(!tube.isLongBottle || slots == 10 || slots == 16 || slots == 20,
               "tube {} is long, but there is no model with {} slots", id, slots);
        // The slot count matters only for shapes that have floors.
        Expect(!tube.isBigBottle || !HasFloors(tube.bigBottleShapeId) || slots == SlotsOfFloors(tube.bigBottleShapeId),
               "tube {} has {} slots, which its floors are not drawn for", id, slots);
        // TopColour gives 0 for an empty tube. The first layer tells which colour the vessel
        // collects, and CheckColours relies on it.
        Expect(!IsVessel(tube) || TopColour(tube) != 0, "tube {} is long or giant, and needs a first layer", id);
    }

    void CheckColours() {
        std::map<int, int> layers;
        for (const auto& tube : m_Level.B) {
            for (const ColorData& layer : LayersOf(*tube)) ++layers[layer.CI];
        }
        for (const auto& [colour, count] : layers) {
            Expect(colour >= 1 && colour <= kPaletteSize, "colour {} is not in the palette of 1 to {}", colour,
                   kPaletteSize);
        }

        std::vector<int> named = m_Level.lstOrderCI;
        for (const auto& tube : m_Level.B) {
            if (tube->isCover() || tube->isTag()) named.push_back(NamedColour(*tube));
            for (const int colour : PoolOf(*tube)) named.push_back(colour);
        }
        // Must run before the loop below, which adds pool colours to the same map. A colour that
        // exists only in a spawn tube's pool is a fault.
        for (const int colour : named) Expect(layers.contains(colour), "colour {} is named but in no tube", colour);

        for (const auto& tube : m_Level.B) {
            // Colours still to come from a spawn tube count as layers too.
            for (const int colour : PoolOf(*tube)) ++layers[colour];
            // A long or giant tube uses up its whole capacity in its own colour. With 18 layers of
            // colour 3 and a vessel of 10 slots, 8 remain, which fill two ordinary tubes and need
            // two orders.
            if (IsVessel(*tube)) layers[TopColour(*tube)] -= tube->Capacity();
        }
        // Only a daily level, or one with a long or giant tube, may leave the order list empty.
        // Once there are orders, they must match the totals in any level.
        const bool hasBags = !m_Level.lstOrderCI.empty() || (!m_IsDaily && !AnyTube(IsVessel));
        for (const auto& [colour, count] : layers) {
            const auto orders = std::ranges::count(m_Level.lstOrderCI, colour);
            // A negative count means that a vessel needs more than the level has. It has its own
            // test, because -4 % 4 is 0 as well.
            Expect(count >= 0 && count % kTubeSlots == 0, "colour {} does not fill a whole number of tubes", colour);
            Expect(!hasBags || orders == count / kTubeSlots, "colour {} fills {} tubes but has {} orders", colour,
                   count / kTubeSlots, orders);
        }
    }

    void CheckGroups() {
        const auto [trays, carpets, lockBoxes] = GroupTubes();
        CheckGroupsOf("tray", trays, 2, 4);
        CheckGroupsOf("carpet", carpets, 1, 4);
        CheckGroupsOf("lock box", lockBoxes, 1, 3);
        CheckKeys(lockBoxes);
    }

    // Both ends of the range are allowed: a tray of 2 or 4 tubes passes, and one of 1 or 5 does
    // not.
    void CheckGroupsOf(std::string_view kind, const Groups& groups, int fewest, int most) {
        for (const auto& [number, ids] : groups) {
            Expect(std::ssize(ids) >= fewest && std::ssize(ids) <= most, "{} {} must hold {} to {} tubes", kind, number,
                   fewest, most);
        }
    }

    void CheckKeys(const Groups& lockBoxes) {
        std::map<int, int> keys;
        for (int id = 0; id < Count(); ++id) {
            const BottleData& tube = At(id);
            for (size_t slot = 0; slot < tube.C.size(); ++slot) {
                // 0 stands for a slot without a key.
                const int box = tube.C[slot].CBIM ? tube.C[slot].CBIM->KLT : 0;
                if (box <= 0) continue;
                ++keys[box];
                Expect(lockBoxes.contains(box), "key {} has no lock box", box);
                // In a tube with four layers, a key in the third slot passes (3 < 4) and one in
                // the top slot does not.
                Expect(slot + 1 < LayersOf(tube).size(), "key {} is not below its tube's top layer", box);
                Expect(!tube.isLockBox() || tube.OVBIM->KLT != box, "key {} is inside its own lock box", box);
            }
        }
        // Looking up a box that no key names creates a count of 0, so a missing key is reported as
        // well as a double one.
        for (const auto& [box, ids] : lockBoxes) Expect(keys[box] == 1, "lock box {} has {} keys", box, keys[box]);
    }

    const bool m_IsDaily;
};

}  // namespace

// Skips empty slots and keeps the order, so the last entry is the top layer.
std::vector<ColorData> LayersOf(const BottleData& tube) {
    std::vector<ColorData> layers;
    for (const WaterData& slot : tube.C) {
        if (slot.BIM) layers.push_back(*slot.BIM);
    }
    return layers;
}

bool IsVessel(const BottleData& tube) {
    return tube.isLongBottle || tube.isBigBottle;
}

// 0 can mean "no liquid" because the palette starts at 1.
int TopColour(const BottleData& tube) {
    const std::vector<ColorData> layers = LayersOf(tube);
    return layers.empty() ? 0 : layers.back().CI;
}

std::vector<int> PoolOf(const BottleData& tube) {
    return tube.isSpawn() ? tube.OBIM[0].NC : std::vector<int>();
}

// True for an empty list, where layers[0] is never read.
bool IsOneVisibleColour(const std::vector<ColorData>& layers) {
    return std::ranges::all_of(layers,
                               [&](const ColorData& layer) { return layer.CI == layers[0].CI && !layer.IsBlind(); });
}

// The first name is matched as a prefix, the other two in full.
bool IsLevelFile(std::string_view name) {
    return !name.starts_with("LevelConfig") && name != "loop_v9" && name != "loopv8_name_list";
}

std::vector<std::string> FindPlayFaults(const LevelData& level, bool isDaily) {
    return PlayInspector(level, isDaily).Run();
}

}  // namespace Kavri
