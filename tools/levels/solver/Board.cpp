/*
 * Holds the rules of play: which pours a position allows, what a pour sets off, and when the game
 * is won. The methods are const and keep what changes in the State passed to them, while
 * m_Fixtures holds what stays the same about each tube, under the same index as its cell. A pour
 * comes from ListPours or ToPour and goes to Apply, which expects it to be allowed and does not
 * test it again. When it completes a tube, carpets roll, bags fill, and each filled bag wears down
 * ice and covers. IsWon, Hash and Estimate only read the state.
 */
#include "levels/solver/Board.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "base/RandomSource.h"

namespace levels {
namespace {

// Such a tube neither gives nor takes. Blocks, trays and vessels are not listed, because they
// still receive.
bool IsOutOfReach(const Cell& cell) {
    return cell.isDone || cell.isBoxed || cell.isCarpeted || cell.obstacle == Obstacle::Cover ||
           cell.obstacle == Obstacle::Frozen;
}

bool CanBeLifted(const Cell& cell) {
    const bool onlyReceives =
        cell.obstacle == Obstacle::Block || cell.obstacle == Obstacle::Tray || cell.obstacle == Obstacle::Vessel;
    return cell.count > 0 && !onlyReceives && !IsOutOfReach(cell);
}

/// A hidden top shows itself, and takes with it one more hidden layer of its colour.
void RevealTop(Cell& cell) {
    const int top = cell.count - 1;
    if (top < 0 || !cell.IsHidden(top)) return;
    // Compares the layers with their hidden flags, so it must run before the top is bared. If the
    // top three are all hidden 3s, the upper two show and the third stays hidden.
    if (top > 0 && cell.layers[top - 1] == cell.layers[top]) cell.layers[top - 1] &= ~Cell::kHidden;
    cell.layers[top] &= ~Cell::kHidden;
}

/// How many layers right under the top share its colour, hidden or not.
int LayersLikeTop(const Cell& cell) {
    // Layers 3, 5, 5, 5 from the bottom give 2. An empty cell gives 0 without its top being read.
    int like = 0;
    while (like + 1 < cell.count && cell.Colour(cell.count - 2 - like) == cell.TopColour()) ++like;
    return like;
}

}  // namespace

std::optional<Pour> Board::ToPour(const State& state, Move move) const {
    const auto indexOf = [&](int id) {
        return static_cast<uint8_t>(std::ranges::find(m_Fixtures, id, &Fixture::id) - m_Fixtures.begin());
    };
    const Pour pour{indexOf(move.from), indexOf(move.to)};
    // An id that no fixture has yields Size() as its index, and so no pour.
    if (pour.from == pour.to || pour.from == Size() || pour.to == Size()) return std::nullopt;
    const Cell& source = state.cells[pour.from];
    if (!CanBeLifted(source) || !Accepts(state, pour.to, OfferedColour(source))) return std::nullopt;
    return pour;
}

int Board::OfferedColour(const Cell& cell) const {
    // Tap mode pours from the bottom, the other modes from the top. The cell must hold a layer,
    // which CanBeLifted makes sure of first.
    return cell.Colour(m_Rules.mode == Mode::Tap ? 0 : cell.count - 1);
}

int Board::OfferedLayers(const Cell& cell) const {
    const int colour = OfferedColour(cell);
    // The first layer goes even if it is hidden. Layers poured in Blind mode are stored as hidden,
    // so they leave one at a time.
    int run = 1;
    // A hidden layer never equals a bare colour, so it ends the run.
    while (run < cell.count && cell.layers[m_Rules.mode == Mode::Tap ? run : cell.count - 1 - run] == colour) ++run;
    return run;
}

bool Board::Accepts(const State& state, int tube, int colour) const {
    const Cell& cell = state.cells[tube];
    if (cell.count == Capacity(tube) || IsOutOfReach(cell)) return false;
    if (cell.obstacle == Obstacle::Tag && colour != m_Fixtures[tube].colour) return false;
    return cell.count == 0 || cell.TopColour() == colour;
}

void Board::ListPours(const State& state, std::vector<Pour>& pours) const {
    std::array<uint8_t, kMaxTubes> targets;
    size_t targetCount = 0;
    bool hasEmpty = false;
    for (uint8_t tube = 0; tube < Size(); ++tube) {
        const Cell& cell = state.cells[tube];
        if (cell.count == Capacity(tube) || IsOutOfReach(cell)) continue;
        // Empty plain tubes are interchangeable, so the first one stands for them all and the same
        // pour is not listed twice. `exchange` comes last because it may only run for such a tube.
        // An empty tube with an obstacle is still listed.
        if (cell.count == 0 && cell.IsPlain() && std::exchange(hasEmpty, true)) continue;
        targets[targetCount++] = tube;
    }

    pours.clear();
    for (uint8_t from = 0; from < Size(); ++from) {
        if (!CanBeLifted(state.cells[from])) continue;
        const int colour = OfferedColour(state.cells[from]);
        for (const uint8_t to : std::span(targets).first(targetCount)) {
            if (to != from && Accepts(state, to, colour)) pours.push_back({from, to});
        }
    }
}

void Board::Apply(State& state, Pour pour) const {
    Cell& source = state.cells[pour.from];
    Cell& target = state.cells[pour.to];
    const int count = std::min(OfferedLayers(source), Capacity(pour.to) - target.count);
    // The target is filled first, since the colour is read from the source.
    AddLayers(target, OfferedColour(source), count);
    TakeLayers(source, count);

    if (m_Rules.mode != Mode::Blind) RevealTop(source);
    if (source.holdsKey) ReleaseKeys(state, pour.from, count);
    if (source.obstacle == Obstacle::Spawn && source.counter > 0) {
        // The pool is used from its end: with a counter of 3 the next layer is pool[2], then
        // pool[1]. It comes after the reveal and the key check, which must see the layers that the
        // pour left.
        AddLayers(source, m_Fixtures[pour.from].pool[--source.counter], 1);
    }
    if (IsSorted(state, pour.to)) Complete(state, pour.to);
}

void Board::TakeLayers(Cell& cell, int count) const {
    if (m_Rules.mode == Mode::Tap) std::shift_left(cell.layers.begin(), cell.layers.end(), count);
    cell.count -= count;
    // Freed slots go back to 0 because Hash reads the whole cell, and remains would make equal
    // tubes differ.
    std::fill(cell.layers.begin() + cell.count, cell.layers.end(), 0);
}

void Board::AddLayers(Cell& cell, int colour, int count) const {
    if (cell.obstacle == Obstacle::Vessel) {
        // A vessel stores its one colour in the first slot, and beyond that only its count grows.
        cell.layers[0] = colour;
    } else {
        std::fill_n(cell.layers.begin() + cell.count, count,
                    colour | (m_Rules.mode == Mode::Blind ? Cell::kHidden : 0));
    }
    cell.count += count;
}

/// A key flies once the layer above it has left, or once it lies in the run of one colour that is now on top.
void Board::ReleaseKeys(State& state, int tube, int poured) const {
    Cell& cell = state.cells[tube];
    const std::vector<int>& keys = m_Fixtures[tube].keys;
    for (int i = 0; i < poured; ++i) {
        // Takes the slot under each layer that left. If a pour of one layer leaves 2, 5, 5, the
        // search starts at slot 2 and may go down to slot 1, as both are colour 5. The clamp to 0
        // lets an emptied tube give up a key in its bottom slot.
        int slot = std::max(cell.count + i - 1, 0);
        if (slot >= std::ssize(keys)) continue;
        const int lowest = std::max(slot - LayersLikeTop(cell), 0);
        while (slot > lowest && keys[slot] == Fixture::kNoKey) --slot;
        if (keys[slot] <= 0) continue;
        for (int other = 0; other < Size(); ++other) {
            if (m_Fixtures[other].lockBox == keys[slot]) state.cells[other].isBoxed = false;
        }
    }

    // Flown keys stay listed in the fixture, and only isBoxed shows that they are spent. The flag
    // therefore stays set as long as a boxed tube still matches one of these keys.
    cell.holdsKey = false;
    for (int other = 0; other < Size(); ++other) {
        if (state.cells[other].isBoxed && std::ranges::count(keys, m_Fixtures[other].lockBox) > 0) cell.holdsKey = true;
    }
}

bool Board::IsSorted(const State& state, int tube) const {
    const Cell& cell = state.cells[tube];
    if (cell.count < Capacity(tube) || cell.obstacle == Obstacle::Spawn || cell.obstacle == Obstacle::Mini)
        return false;
    // Accepts lets only the colour on top into a tube that has liquid, so a full vessel needs no
    // look at its slots.
    if (cell.obstacle == Obstacle::Vessel) return true;
    for (int slot = 0; slot < kTubeSlots; ++slot) {
        if (cell.Colour(slot) != cell.Colour(0) || (cell.IsHidden(slot) && m_Rules.mode != Mode::Blind)) return false;
    }
    return true;
}

void Board::Complete(State& state, int tube) const {
    Cell& cell = state.cells[tube];
    // Must come before the obstacle is cleared below, or the tray would no longer be recognised.
    // All tubes on the same tray are freed, finished or not.
    if (cell.obstacle == Obstacle::Tray) {
        for (int other = 0; other < Size(); ++other) {
            Obstacle& obstacle = state.cells[other].obstacle;
            if (obstacle == Obstacle::Tray && m_Fixtures[other].tray == m_Fixtures[tube].tray)
                obstacle = Obstacle::None;
        }
    }
    cell.isDone = true;
    if (cell.obstacle != Obstacle::Vessel) {
        cell.obstacle = Obstacle::None;
        // Writes the bare colour, which also clears the hidden flags that Blind mode leaves.
        cell.layers.fill(cell.Colour(0));
    }
    RollCarpets(state);
    FillBags(state);
}

/// Every carpet gives up its last tube.
void Board::RollCarpets(State& state) const {
    // The upward scan frees one tube per carpet: with tubes 1, 3 and 5 under it, only 5 has none
    // after it. A downward scan would then find 3 and 1 last in turn and free them all at once.
    for (int tube = 0; tube < Size(); ++tube) {
        if (!state.cells[tube].isCarpeted) continue;
        bool isLast = true;
        for (int later = tube + 1; later < Size(); ++later) {
            if (state.cells[later].isCarpeted && m_Fixtures[later].carpet == m_Fixtures[tube].carpet) isLast = false;
        }
        if (isLast) state.cells[tube].isCarpeted = false;
    }
}

void Board::FillBags(State& state) const {
    for (int tube = 0; tube < Size(); ++tube) {
        Cell& cell = state.cells[tube];
        if (!cell.isDone || cell.isBagged || cell.obstacle == Obstacle::Vessel) continue;
        const std::span bags = std::span(state.bags).first(state.bagCount);
        const auto bag = std::ranges::find(bags, cell.TopColour());
        if (bag == bags.end()) continue;

        // Set before the call to itself below, so each round bags one more tube and the chain
        // ends. Once the orders have run out, the last bag moves into the gap: bags 1, 2, 3 become
        // 3, 2 when 1 is filled.
        cell.isBagged = true;
        *bag = state.nextOrder < m_Orders.size() ? m_Orders[state.nextOrder++] : bags[--state.bagCount];
        WearObstacles(state, cell.TopColour());
        // The new bag may suit a tube that has been waiting.
        return FillBags(state);
    }
}

void Board::WearObstacles(State& state, int bagColour) const {
    for (int tube = 0; tube < Size(); ++tube) {
        Cell& cell = state.cells[tube];
        // Ice wears with a bag of any colour, a cover only with one of its own. A counter of 2 is
        // gone after the second such bag.
        const bool wears = cell.obstacle == Obstacle::Frozen ||
                           (cell.obstacle == Obstacle::Cover && m_Fixtures[tube].colour == bagColour);
        if (wears && --cell.counter == 0) cell.obstacle = Obstacle::None;
    }
}

bool Board::IsWon(const State& state) const {
    if (m_WinsByBags && (state.bagCount > 0 || state.nextOrder < m_Orders.size())) return false;
    for (int tube = 0; tube < Size(); ++tube) {
        const Cell& cell = state.cells[tube];
        // In a game won by vessels, only the tubes that must be filled count, and an empty one
        // among them still prevents the win. Otherwise every tube that holds liquid must be done.
        const bool isInTheWay = m_WinsByVessels ? m_Fixtures[tube].mustBeFilled : cell.count > 0;
        if (isInTheWay && !cell.isDone) return false;
    }
    return true;
}

uint64_t Board::Hash(const State& state) const {
    constexpr uint64_t kPlaceSalt = 0xD6E8FEB86659FD93U;
    // The bags are left out: they follow from which colours have been completed.
    uint64_t hash = 0;
    for (int tube = 0; tube < Size(); ++tube) {
        const Cell& cell = state.cells[tube];
        // Plain tubes get no place, so two positions that differ only in the order of their plain
        // tubes hash alike. For the others the fixture matters and the index is mixed in, plus 1
        // so that tube 0 gets a salt too.
        const uint64_t place = cell.IsPlain() ? 0 : (tube + 1) * kPlaceSalt;
        // A sum does not depend on order and, unlike xor, does not let two equal tubes cancel out.
        hash += base::RandomSource(std::bit_cast<uint64_t>(cell) ^ place).Next();
    }
    return hash;
}

int Board::Estimate(const State& state) const {
    // Each run that lies on another must move, and so must each bottom run beyond those that its colour can keep.
    std::array<int8_t, kMaxColour + 1> homes = m_TubesNeeded;
    const bool hiddenSplits = m_Rules.mode != Mode::Blind;
    int pours = 0;
    for (int tube = 0; tube < Size(); ++tube) {
        const Cell& cell = state.cells[tube];
        if (cell.count == 0) continue;
        if (cell.obstacle == Obstacle::Spawn) {
            // A spawning tube can never be completed, so it uses up no home: its bottom run must
            // leave, and so must each layer still to come.
            pours += 1 + cell.counter;
        } else if (--homes[m_Rules.mode == Mode::Tap ? cell.TopColour() : cell.Colour(0)] < 0) {
            ++pours;
        }
        if (cell.obstacle == Obstacle::Vessel) {
            // Counts a pour for each missing layer. The slots are skipped afterwards, as a vessel
            // fills in just the first.
            if (m_Fixtures[tube].mustBeFilled) pours += Capacity(tube) - cell.count;
            continue;
        }
        for (int slot = 1; slot < cell.count; ++slot) {
            // A hidden layer under one of its own colour counts as a new run, because a pour stops
            // at it.
            pours += cell.Colour(slot) != cell.Colour(slot - 1) || (hiddenSplits && cell.IsHidden(slot - 1));
        }
    }
    return pours;
}

}  // namespace levels
