/*
 * Checks a level against the rules of play, the limits of the screen and the demands of its role,
 * and computes a fingerprint by which repeated levels are found. FindFaults runs a short-lived
 * Inspector, whose checks add to one shared list of sentences, so a level can report several
 * faults at once. The position checks use the same pitches and spans as the layout code, so a
 * change to those constants affects both. Fingerprint stands apart from the checks and reads just
 * the tubes and their contents.
 */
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
using Kavri::IsOneVisibleColour;
using Kavri::PoolOf;
using Kavri::TopColour;

constexpr int kTubeSlots = BottleData::kOrdinaryCapacity;
constexpr float kTolerance = 0.01f;

// Keeps a reference to the role, which must outlive it.
class Inspector : Kavri::LevelInspector {
public:
    Inspector(const Kavri::LevelData& level, const LevelRole& role) : LevelInspector(level), m_Role(role) {}

    std::vector<std::string> Run() {
        // This assigns the list instead of adding to it, so it has to come before the other
        // checks.
        m_Faults = Kavri::FindPlayFaults(m_Level, m_Role.IsDaily());
        CheckGroupsStandTogether();
        CheckLayout();
        CheckRole();
        if (m_Role.number == 1) CheckFirstLevel();
        return m_Faults;
    }

private:
    void CheckGroupsStandTogether() {
        const auto [trays, carpets, lockBoxes] = GroupTubes();
        for (const auto& [kind, groups] :
             {std::pair{"tray", &trays}, std::pair{"carpet", &carpets}, std::pair{"lock box", &lockBoxes}}) {
            for (const auto& [number, ids] : *groups) {
                // The right tube must stand one pitch to the right in the same row: x of -0.7 and
                // 0.7 pass, while a gap of 2.8, a reversed pair or a change of row fails. A group
                // of one tube has no pairs and passes.
                const auto isApart = [&](int left, int right) {
                    return glm::length(At(right).P - At(left).P - base::Vec3(kColumnPitch, 0, 0)) > kTolerance;
                };
                Expect(std::ranges::adjacent_find(ids, isApart) == ids.end(),
                       "the tubes of {} {} do not stand side by side in list order", kind, number);
            }
        }
    }

    void CheckLayout() {
        // The bounds grow from the first tube, so the level must have at least one.
        base::Vec3 low = At(0).P;
        base::Vec3 high = low;
        for (int id = 0; id < Count(); ++id) {
            low = glm::min(low, At(id).P);
            high = glm::max(high, At(id).P);
            for (int other = 0; other < id; ++other) {
                // The tolerance keeps rounded positions that are exactly one pitch apart from
                // counting as an overlap. Enough distance along one axis will do: tubes 0.7 apart
                // in x are fine when their rows are 5.4 apart.
                const base::Vec3 gap = glm::abs(At(id).P - At(other).P) + kTolerance;
                Expect(gap.x >= kColumnPitch || gap.y >= kCloseRowPitch, "tubes {} and {} overlap", other, id);
            }
        }
        const base::Vec3 span = high - low;
        // Three close rows span 10.8, and they fit only at the smallest scale, which needs a width
        // of 7. Three rows of five span 5.6 and fail; a row of six among them spans 7 and passes.
        const bool hasThreeRows = span.y > kTallestSpan - kTolerance;
        Expect(span.x < kWidestSpan + kTolerance && span.y < kTallestSpan + kTolerance &&
                   (!hasThreeRows || span.x >= kSmallScaleSpan),
               "the board does not fit the screen");
        // Comparing with exactly 0 works because LayOut gives each tube of a single row the same
        // y.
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
        // Levels 1 and 2 must have no ice and levels 3 and 4 must have it; from 5 on both are
        // allowed. The next check works alike for covers: none up to 5, required in 6 and 7, free
        // from 8.
        Expect(number > 4 || hasIce == (number >= 3), "ice begins with levels 3 and 4");
        Expect(number > 7 || hasCover == (number >= 6), "covers begin with levels 6 and 7");
        Expect((number != 4 && number != 7) || m_Level.lstOrderCI.size() >= 3,
               "the lesson in removing an obstacle needs three orders");
    }

    /// The tutorials point at tubes by their place in the list, and a wrong one would lock the game.
    void CheckFirstLevel() {
        // The places checked here and in the next branch must match the scripted moves in
        // LevelRole::Start, which count from 0: {4, 3} is the fifth tube into the fourth, {2, 5}
        // the third into the sixth. Count() is tested first so that At() stays within the list.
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
        // Stacks the source's layers on the target's, as if all of them were poured. The result
        // must fill an ordinary tube exactly, in one visible colour that a bag open at the start
        // is waiting for. The size is compared first, which also guards layers[0].
        std::vector<ColorData> layers = LayersOf(target);
        for (const ColorData& layer : LayersOf(source)) layers.push_back(layer);
        const std::vector<int> open = Position::AtStart(m_Level).openBags;
        return layers.size() == kTubeSlots && IsOneVisibleColour(layers) && std::ranges::count(open, layers[0].CI) > 0;
    }

    bool IsFitForGiantLesson(const BottleData& giant) const {
        return giant.isBigBottle && giant.propIndex < 0 && !HasFloors(giant.bigBottleShapeId) &&
               AnyTube([&](const BottleData& tube) { return !IsVessel(tube) && TopColour(tube) == TopColour(giant); });
    }

    const LevelRole& m_Role;
};

// Not symmetric: a passes through the generator once more than b, so the order in which values are
// mixed in counts.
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
    // Empty in the first round, so each colour reads as 0 there, and tubes of equal kind, capacity
    // and number of contents print alike. The slots then begin to tell the colours apart for the
    // next round.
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
            // Sums do not depend on the order of tubes, and the colour's number serves only as a
            // key, never as a value that is mixed in. That is what keeps the fingerprint the same
            // when tubes are shuffled or colours renamed.
            for (size_t slot = 0; slot < contents.size(); ++slot) refined[contents[slot]] += Mix(print, slot);
            fingerprint += print;
        }
        // Replaced only after the whole round. If tubes read values refined in the same round,
        // their order in the list would change the result.
        colours = std::move(refined);
    }
    return fingerprint;
}

}  // namespace levels
