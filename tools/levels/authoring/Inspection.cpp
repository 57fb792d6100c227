#include "levels/authoring/Inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "base/RandomSource.h"
#include "levels/authoring/Layout.h"
#include "levels/authoring/Sketch.h"

namespace levels {
namespace {

using Kavri::BottleData;
using Kavri::ColorData;

constexpr int kTubeSlots = BottleData::kOrdinaryCapacity;
constexpr float kTolerance = 0.01f;

bool IsOneVisibleColour(const std::vector<ColorData>& layers) {
    return std::ranges::all_of(layers,
                               [&](const ColorData& layer) { return layer.CI == layers[0].CI && !layer.IsBlind(); });
}

/// 0 for an empty tube.
int TopColour(const BottleData& tube) {
    const std::vector<ColorData> layers = LayersOf(tube);
    return layers.empty() ? 0 : layers.back().CI;
}

/// The colour on a tube's cover or tag, or 0.
int NamedColour(const BottleData& tube) {
    if (tube.isCover()) return tube.OBIM[0].Obj->CI;
    return tube.isTag() ? tube.OBIM[0].CI : 0;
}

std::vector<int> PoolOf(const BottleData& tube) {
    return tube.isSpawn() ? tube.OBIM[0].NC : std::vector<int>();
}

class Inspector {
public:
    Inspector(const Kavri::LevelData& level, const LevelRole& role) : m_Level(level), m_Role(role) {}

    std::vector<std::string> Run() {
        for (int id = 0; id < Count(); ++id) {
            CheckLayers(id);
            CheckVessel(id);
        }
        CheckColours();
        CheckGroups();
        CheckLayout();
        CheckRole();
        if (m_Role.number == 1) CheckFirstLevel();
        return m_Faults;
    }

private:
    using Groups = std::map<int, std::vector<int>>;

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

    void CheckLayers(int id) {
        const BottleData& tube = At(id);
        const std::vector<ColorData> layers = LayersOf(tube);
        if (layers.empty()) return Expect(!tube.isSpawn(), "tube {} is a spawn tube with nothing in it", id);
        Expect(!layers.back().IsBlind(), "tube {} has a hidden top", id);
        Expect(!tube.hasVideo, "tube {} is locked but holds liquid", id);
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
        Expect(!tube.isBigBottle || !HasFloors(tube.bigBottleShapeId) || slots == SlotsOfFloors(tube.bigBottleShapeId),
               "tube {} has {} slots, which its floors are not drawn for", id, slots);
        Expect(!IsVessel(tube) || TopColour(tube) != 0, "tube {} is long or giant, and needs a first layer", id);
    }

    void CheckColours() {
        std::map<int, int> layers;
        for (const auto& tube : m_Level.B) {
            for (const ColorData& layer : LayersOf(*tube)) ++layers[layer.CI];
        }
        Expect(layers.size() <= kPaletteSize, "there are more colours than the palette's {}", kPaletteSize);
        Expect(layers.empty() || layers.begin()->first >= 1, "colour ids start at 1");

        std::vector<int> named = m_Level.lstOrderCI;
        for (const auto& tube : m_Level.B) {
            if (tube->isCover() || tube->isTag()) named.push_back(NamedColour(*tube));
            for (const int colour : PoolOf(*tube)) named.push_back(colour);
        }
        for (const int colour : named) Expect(layers.contains(colour), "colour {} is named but in no tube", colour);

        for (const auto& tube : m_Level.B) {
            for (const int colour : PoolOf(*tube)) ++layers[colour];
            if (IsVessel(*tube)) layers[TopColour(*tube)] -= tube->Capacity();
        }
        const bool hasBags = !m_Level.lstOrderCI.empty() || (!m_Role.IsDaily() && !AnyTube(IsVessel));
        for (const auto& [colour, count] : layers) {
            const auto orders = std::ranges::count(m_Level.lstOrderCI, colour);
            Expect(count >= 0 && count % kTubeSlots == 0, "colour {} does not fill a whole number of tubes", colour);
            Expect(!hasBags || orders == count / kTubeSlots, "colour {} fills {} tubes but has {} orders", colour,
                   count / kTubeSlots, orders);
        }
    }

    void CheckGroups() {
        Groups trays, carpets, lockBoxes;
        for (int id = 0; id < Count(); ++id) {
            const BottleData& tube = At(id);
            if (tube.isIceFreeze()) trays[tube.OBIM[0].MCI].push_back(id);
            if (tube.isCarpet()) carpets[tube.OVBIM->CAI].push_back(id);
            if (tube.isLockBox()) lockBoxes[tube.OVBIM->KLT].push_back(id);
        }
        CheckGroupsOf("tray", trays, 2, 4);
        CheckGroupsOf("carpet", carpets, 1, 4);
        CheckGroupsOf("lock box", lockBoxes, 1, 3);
        CheckKeys(lockBoxes);
    }

    void CheckGroupsOf(std::string_view kind, const Groups& groups, int fewest, int most) {
        for (const auto& [number, ids] : groups) {
            Expect(std::ssize(ids) >= fewest && std::ssize(ids) <= most, "{} {} must hold {} to {} tubes", kind, number,
                   fewest, most);
            const auto isApart = [&](int left, int right) {
                return glm::length(At(right).P - At(left).P - base::Vec3(kColumnPitch, 0, 0)) > kTolerance;
            };
            Expect(std::ranges::adjacent_find(ids, isApart) == ids.end(),
                   "the tubes of {} {} do not stand side by side in list order", kind, number);
        }
    }

    void CheckKeys(const Groups& lockBoxes) {
        std::map<int, int> keys;
        for (int id = 0; id < Count(); ++id) {
            const BottleData& tube = At(id);
            for (size_t slot = 0; slot < tube.C.size(); ++slot) {
                const int box = tube.C[slot].CBIM ? tube.C[slot].CBIM->KLT : 0;
                if (box <= 0) continue;
                ++keys[box];
                Expect(lockBoxes.contains(box), "key {} has no lock box", box);
                Expect(slot + 1 < LayersOf(tube).size(), "key {} is not below its tube's top layer", box);
                Expect(!tube.isLockBox() || tube.OVBIM->KLT != box, "key {} is inside its own lock box", box);
            }
        }
        for (const auto& [box, ids] : lockBoxes) Expect(keys[box] == 1, "lock box {} has {} keys", box, keys[box]);
    }

    void CheckLayout() {
        base::Vec3 low = At(0).P;
        base::Vec3 high = low;
        for (int id = 0; id < Count(); ++id) {
            low = glm::min(low, At(id).P);
            high = glm::max(high, At(id).P);
            for (int other = 0; other < id; ++other) {
                const base::Vec3 gap = glm::abs(At(id).P - At(other).P) + kTolerance;
                Expect(gap.x >= kColumnPitch || gap.y >= kCloseRowPitch, "tubes {} and {} overlap", other, id);
            }
        }
        const base::Vec3 span = high - low;
        const bool hasThreeRows = span.y > kTallestSpan - kTolerance;
        Expect(span.x < kWidestSpan + kTolerance && span.y < kTallestSpan + kTolerance &&
                   (!hasThreeRows || span.x >= kSmallScaleSpan),
               "the board does not fit the screen");
        Expect(m_Role.prefix != kMainPrefix || m_Role.number > 2 || span.y == 0, "the first two levels are one row");
    }

    void CheckRole() {
        const bool hasIce = AnyTube(&BottleData::isFrozen);
        const bool hasCover = AnyTube(&BottleData::isCover);
        Expect(!m_Role.IsDaily() || (m_Level.lstOrderCI.empty() && !hasIce && !hasCover),
               "a daily level has no orders, ice or covers");
        Expect(!m_Role.IsLooped() || !(AnyTube(IsVessel) || AnyTube(&BottleData::isSpawn)),
               "a looped level has no long, giant or spawn tube");

        if (m_Role.prefix != kMainPrefix && m_Role.prefix != kRemoveElementPrefix) return;
        const int number = m_Role.number;
        Expect(number > 4 || hasIce == (number >= 3), "ice begins with levels 3 and 4");
        Expect(number > 7 || hasCover == (number >= 6), "covers begin with levels 6 and 7");
        Expect((number != 4 && number != 7) || m_Level.lstOrderCI.size() >= 3,
               "the lesson in removing an obstacle needs three orders");
    }

    /// The tutorials point at tubes by their place in the list, and a wrong one would lock the game.
    void CheckFirstLevel() {
        if (m_Role.prefix == kMainPrefix) {
            Expect(Count() >= 5 && CompletesOpenOrder(At(4), At(3)),
                   "pouring the fifth tube into the fourth must complete an open order");
        } else if (m_Role.prefix == kV9Prefix || m_Role.prefix == kGiantV2Prefix) {
            Expect(Count() >= 6 && At(5).isBigBottle && TopColour(At(2)) == TopColour(At(5)),
                   "the third tube must pour into the sixth, a giant");
        } else if (m_Role.prefix == kGiantV4Prefix) {
            Expect(AnyTube([&](const BottleData& tube) { return IsFitForGiantLesson(tube); }),
                   "there must be a giant with one floor and no animal, and a tube with its colour on top");
        } else if (m_Role.prefix == kDailyBlindPrefix) {
            Expect(Count() >= 5 && TopColour(At(4)) != 0, "the fifth tube must hold liquid");
        }
    }

    bool CompletesOpenOrder(const BottleData& source, const BottleData& target) const {
        std::vector<ColorData> layers = LayersOf(target);
        for (const ColorData& layer : LayersOf(source)) layers.push_back(layer);
        const std::vector<int> open = Position::AtStart(m_Level).openBags;
        return layers.size() == kTubeSlots && IsOneVisibleColour(layers) && std::ranges::count(open, layers[0].CI) > 0;
    }

    bool IsFitForGiantLesson(const BottleData& giant) const {
        return giant.isBigBottle && giant.propIndex < 0 && !HasFloors(giant.bigBottleShapeId) &&
               AnyTube([&](const BottleData& tube) { return !IsVessel(tube) && TopColour(tube) == TopColour(giant); });
    }

    const Kavri::LevelData& m_Level;
    const LevelRole& m_Role;
    std::vector<std::string> m_Faults;
};

uint64_t Mix(uint64_t a, uint64_t b) {
    return base::RandomSource(base::RandomSource(a).Next() + b).Next();
}

}  // namespace

std::vector<std::string> FindFaults(const Kavri::LevelData& level, const LevelRole& role) {
    return Inspector(level, role).Run();
}

uint64_t Fingerprint(const Kavri::LevelData& level) {
    // A colour is known by the tubes and slots that it lies in, and a tube by its colours. Each round tells more apart.
    constexpr int kRounds = 6;
    std::map<int, uint64_t> colours;
    uint64_t fingerprint = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::map<int, uint64_t> refined;
        for (const auto& tube : level.B) {
            if (tube->hasVideo) continue;
            std::vector<int> contents = PoolOf(*tube);
            for (const ColorData& layer : LayersOf(*tube)) contents.push_back(layer.CI);
            uint64_t print = Mix(tube->Kind(), tube->Capacity());
            for (const int colour : contents) print = Mix(print, colours[colour]);
            for (size_t slot = 0; slot < contents.size(); ++slot) refined[contents[slot]] += Mix(print, slot);
            fingerprint += print;
        }
        colours = std::move(refined);
    }
    return fingerprint;
}

}  // namespace levels
