// The game's rules once more, on a state small enough to copy a million times a second.
//
// The game's own copy lives in Bottle and InGameGroup. The scenario tests replay this one's solutions through it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "levels/solver/Position.h"

namespace levels {

inline constexpr int kMaxTubes = 28;
inline constexpr int kMaxBags = 4;
inline constexpr int kMaxColour = 63;
inline constexpr int kTubeSlots = Kavri::BottleData::kOrdinaryCapacity;

enum class Obstacle : uint8_t {
    None,
    Cover,
    Frozen,
    Block,
    Tray,
    Tag,
    Spawn,
    Vessel,  ///< A long or giant tube. All its layers are of one colour, so it stores only the first.
    Mini,    ///< A locked tube with few slots or none, which cannot be completed.
};

/// What can change about one tube.
struct Cell {
    static constexpr uint8_t kHidden = 0x80;  ///< A bit of a layer; the others are its colour.

    std::array<uint8_t, kTubeSlots> layers{};  ///< Bottom first; 0 above the top.
    uint8_t count = 0;
    Obstacle obstacle = Obstacle::None;
    uint8_t counter = 0;  ///< Bags until the cover or ice goes, or colours left in the spawn pool.
    uint8_t isDone : 1 = 0;
    uint8_t isBagged : 1 = 0;
    uint8_t isBoxed : 1 = 0;
    uint8_t isCarpeted : 1 = 0;
    uint8_t holdsKey : 1 = 0;
    uint8_t unused : 3 = 0;  ///< Named so that every bit that is hashed has a value.

    int Colour(int slot) const { return layers[slot] & ~kHidden; }
    bool IsHidden(int slot) const { return (layers[slot] & kHidden) != 0; }
    /// The tube must not be empty.
    int TopColour() const { return Colour(obstacle == Obstacle::Vessel ? 0 : count - 1); }
    /// Such tubes differ in nothing but their liquid.
    bool IsPlain() const { return obstacle == Obstacle::None && !isBoxed && !isCarpeted && !holdsKey; }
};

/// What can change about a board.
struct State {
    std::array<Cell, kMaxTubes> cells;
    std::array<uint8_t, kMaxBags> bags{};  ///< The open bags' colours, in no order.
    uint8_t bagCount = 0;
    uint16_t nextOrder = 0;
};

/// One pour, between two indices of State::cells.
struct Pour {
    uint8_t from = 0;
    uint8_t to = 0;
};

/// What cannot change about a board, and the rules that take it from one State to the next.
class Board {
public:
    /// Throws std::invalid_argument for a position that a State cannot hold.
    explicit Board(const Position& position);

    const State& Start() const { return m_Start; }
    int Size() const { return static_cast<int>(m_Fixtures.size()); }
    Mode GetMode() const { return m_Rules.mode; }
    int Capacity(int tube) const { return m_Fixtures[tube].capacity; }
    Move ToMove(Pour pour) const { return {m_Fixtures[pour.from].id, m_Fixtures[pour.to].id}; }
    /// None when the game would refuse the move.
    std::optional<Pour> ToPour(const State& state, Move move) const;

    /// The colour that would leave a tube that is not empty, and how many layers of it.
    int OfferedColour(const Cell& cell) const;
    int OfferedLayers(const Cell& cell) const;

    /// Every legal pour, except that one empty plain tube stands for all of them.
    void ListPours(const State& state, std::vector<Pour>& pours) const;
    /// Makes a legal pour, with all that follows from it before the board is at rest again.
    void Apply(State& state, Pour pour) const;
    bool IsWon(const State& state) const;

    /// The same for states that differ only in which plain tube is which.
    uint64_t Hash(const State& state) const;
    /// Roughly how many pours the win is away.
    int Estimate(const State& state) const;

private:
    struct Fixture {
        static constexpr int kNoKey = -1;

        int id = 0;
        int capacity = 0;
        int colour = 0;  ///< Of its cover or tag.
        int tray = 0;
        int lockBox = 0;
        int carpet = 0;
        bool mustBeFilled = false;  ///< Filling all such tubes wins, however the others stand.
        std::vector<int> keys;      ///< By slot: a lock box, 0 for a key that has been used, or kNoKey.
        std::vector<uint8_t> pool;  ///< The next colour last.
    };

    void AddTube(const Tube& tube);
    void AddObstacle(const Kavri::BottleData& record, Fixture& fixture, Cell& cell) const;
    void ChooseGoal(const Position& position);
    void CountTubesNeeded();

    bool Accepts(const State& state, int tube, int colour) const;
    bool IsSorted(const State& state, int tube) const;
    void TakeLayers(Cell& cell, int count) const;
    void AddLayers(Cell& cell, int colour, int count) const;
    void ReleaseKeys(State& state, int tube, int poured) const;
    void Complete(State& state, int tube) const;
    void RollCarpets(State& state) const;
    void FillBags(State& state) const;
    void WearObstacles(State& state, int bagColour) const;

    Rules m_Rules;
    std::vector<Fixture> m_Fixtures;
    std::vector<uint8_t> m_Orders;
    std::array<int8_t, kMaxColour + 1> m_TubesNeeded{};  ///< By colour: the tubes that it fills in the end.
    bool m_WinsByVessels = false;
    bool m_WinsByBags = false;
    State m_Start;
};

}  // namespace levels
