// From a Position to a Board and its first State.
#include <algorithm>
#include <stdexcept>

#include "levels/solver/Board.h"

namespace levels {
namespace {

using Kavri::BottleData;
using Kavri::BottleSpecial;

void Demand(bool holds, const char* problem) {
    if (!holds) throw std::invalid_argument(problem);
}

// The range ends at 63, below the kHidden bit of 0x80, so a packed colour leaves that bit free and
// can index m_TubesNeeded, which has kMaxColour + 1 entries.
uint8_t PackColour(int colour) {
    Demand(colour >= 0 && colour <= kMaxColour, "a colour id is out of range");
    return static_cast<uint8_t>(colour);
}

// Checks the upper end alone. The count must not be negative, since -1 would come out as 255.
uint8_t PackCount(int64_t count) {
    Demand(count <= UINT8_MAX, "a count is out of range");
    return static_cast<uint8_t>(count);
}

// Writes without a bounds check, so the layers must fit in kTubeSlots. A hidden layer of colour 5
// is stored as 0x85, and the slots above the liquid keep their 0.
void FillTube(Cell& cell, const std::vector<Kavri::ColorData>& layers) {
    for (size_t slot = 0; slot < layers.size(); ++slot) {
        cell.layers[slot] = PackColour(layers[slot].CI) | (layers[slot].IsBlind() ? Cell::kHidden : 0);
    }
}

// Overwrites one slot with the same colour for each layer. In the Blind mode a hidden layer is
// accepted but stored without its hidden bit. The depth of the liquid is kept in cell.count alone.
void FillVessel(Cell& cell, const std::vector<Kavri::ColorData>& layers, Mode mode) {
    for (const Kavri::ColorData& layer : layers) {
        Demand(layer.CI == layers[0].CI, "a long or giant tube holds two colours");
        Demand(!layer.IsBlind() || mode == Mode::Blind, "a long or giant tube holds a hidden layer");
        cell.layers[0] = PackColour(layer.CI);
    }
}

}  // namespace

Board::Board(const Position& position) : m_Rules(position.rules) {
    // These two checks come first because the tubes and bags are then written into fixed arrays by
    // index, with no further check.
    Demand(position.tubes.size() <= kMaxTubes, "there are too many tubes");
    Demand(position.openBags.size() <= kMaxBags, "there are too many open bags");
    for (const Tube& tube : position.tubes) AddTube(tube);
    for (const int colour : position.openBags) m_Start.bags[m_Start.bagCount++] = PackColour(colour);
    for (const int colour : position.queuedOrders) m_Orders.push_back(PackColour(colour));
    // The goal and the count of tubes both read the cells and fixtures, so they have to wait until
    // the tubes have been added.
    ChooseGoal(position);
    CountTubesNeeded();

    // A position may be taken part of the way through a level, so some tubes can be sorted before
    // the first pour. They are marked before FillBags gets the state.
    for (int tube = 0; tube < Size(); ++tube) m_Start.cells[tube].isDone = IsSorted(m_Start, tube);
    FillBags(m_Start);
}

void Board::AddTube(const Tube& tube) {
    const BottleData& record = *tube.record;
    // The size is read before emplace_back, so the cell and the fixture of a tube share one index.
    // ToMove relies on that to turn a Pour back into ids.
    Cell& cell = m_Start.cells[m_Fixtures.size()];
    Fixture& fixture = m_Fixtures.emplace_back();
    fixture.id = tube.id;
    // A locked tube has the slots opened so far, up to kTubeSlots: with 2 opened it takes 2
    // layers, and with none it must be empty.
    fixture.capacity = PackCount(tube.isLocked ? std::min(tube.miniSlots, kTubeSlots) : record.Capacity());
    Demand(std::ssize(tube.layers) <= fixture.capacity, "a tube holds more than fits in it");
    cell.count = PackCount(std::ssize(tube.layers));

    AddObstacle(record, fixture, cell);
    // Replaces whatever obstacle the record gave. It stands before the choice below, so a locked
    // long tube is stored layer by layer like an ordinary one.
    if (tube.isLocked) cell.obstacle = Obstacle::Mini;
    if (cell.obstacle == Obstacle::Vessel) {
        FillVessel(cell, tube.layers, m_Rules.mode);
    } else {
        FillTube(cell, tube.layers);
    }

    cell.isBoxed = record.isLockBox();
    cell.isCarpeted = record.isCarpet();
    if (record.OVBIM) {
        fixture.lockBox = record.OVBIM->KLT;
        fixture.carpet = record.OVBIM->CAI;
    }
    // Goes by slot rather than by layer, so a slot without liquid has an entry too. A KLT of 3 is
    // kept as 3, while one of 0 or less becomes 0, a used key. Just the positive ones set
    // holdsKey, which stops the tube from counting as plain.
    for (const Kavri::WaterData& slot : record.C) {
        fixture.keys.push_back(slot.CBIM ? std::max(slot.CBIM->KLT, 0) : Fixture::kNoKey);
        if (fixture.keys.back() > 0) cell.holdsKey = true;
    }
}

void Board::AddObstacle(const BottleData& record, Fixture& fixture, Cell& cell) const {
    if (record.isLongBottle || record.isBigBottle) {
        Demand(!record.IsSpecial(), "a long or giant tube carries an obstacle");
        cell.obstacle = Obstacle::Vessel;
    }
    if (!record.IsSpecial()) return;

    const BottleSpecial& special = record.OBIM[0];
    switch (special.Id) {
        case BottleSpecial::kCover:
        case BottleSpecial::kFrozen:
            cell.obstacle = record.isCover() ? Obstacle::Cover : Obstacle::Frozen;
            // A TA of 0 or less counts as 1, so the counter of a cover or ice starts at 1 or more.
            cell.counter = PackCount(std::max(special.Obj.value().TA, 1));
            fixture.colour = special.Obj->CI;
            break;
        case BottleSpecial::kBlock: cell.obstacle = Obstacle::Block; break;
        case BottleSpecial::kIceFreeze:
            cell.obstacle = Obstacle::Tray;
            fixture.tray = special.MCI;
            break;
        case BottleSpecial::kTag:
            cell.obstacle = Obstacle::Tag;
            fixture.colour = special.CI;
            break;
        case BottleSpecial::kSpawn:
            cell.obstacle = Obstacle::Spawn;
            cell.counter = PackCount(std::ssize(special.NC));
            // Reversed to put the next colour at the back, where the counter finds it: NC of 4, 7,
            // 2 is stored as 2, 7, 4, and with a counter of 3 the next colour is at index 2, the
            // 4.
            std::transform(special.NC.rbegin(), special.NC.rend(), std::back_inserter(fixture.pool), PackColour);
            break;
        default: Demand(false, "a tube's kind is unknown");
    }
}

// A daily challenge leaves both flags false. Otherwise a single vessel rules out winning by bags,
// even one that need not be filled. In version 4, a giant tube with propIndex 0 beside a long tube
// makes the giant alone mustBeFilled; in version 3 both would be.
void Board::ChooseGoal(const Position& position) {
    if (m_Rules.isDaily) return;
    m_WinsByBags = true;
    for (int tube = 0; tube < Size(); ++tube) {
        if (m_Start.cells[tube].obstacle != Obstacle::Vessel) continue;
        m_WinsByBags = false;
        const BottleData& record = *position.tubes[tube].record;
        if (m_Rules.giantVersion != 4 || (record.isBigBottle && record.propIndex >= 0)) {
            m_Fixtures[tube].mustBeFilled = m_WinsByVessels = true;
        }
    }
}

void Board::CountTubesNeeded() {
    std::array<int, kMaxColour + 1> layers{};
    for (int tube = 0; tube < Size(); ++tube) {
        const Cell& cell = m_Start.cells[tube];
        // A vessel that lacks 3 layers adds kTubeSlots - 3. The 3 layers waiting in other tubes
        // bring the sum back to kTubeSlots, which is one tube.
        if (cell.obstacle == Obstacle::Vessel) {
            // Counted as one ordinary tube's worth, less what it will swallow.
            layers[cell.Colour(0)] += kTubeSlots - (Capacity(tube) - cell.count);
        } else {
            // Colour drops the hidden bit, so hidden layers are counted with the visible ones.
            for (int slot = 0; slot < cell.count; ++slot) ++layers[cell.Colour(slot)];
        }
        for (const uint8_t colour : m_Fixtures[tube].pool) ++layers[colour];
    }
    // Rounds up. If kTubeSlots were 4, then 5 layers would give (5 + 3) / 4 = 2 tubes, and a
    // colour that does not occur gives 0.
    std::ranges::transform(layers, m_TubesNeeded.begin(),
                           [](int count) { return static_cast<int8_t>((count + kTubeSlots - 1) / kTubeSlots); });
}

}  // namespace levels
