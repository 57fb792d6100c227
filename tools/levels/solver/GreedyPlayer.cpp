/*
 * Plays a position over and over with a simple scoring rule and a little chance, and measures how
 * often the game is not won. The games share one constant Board, while each has its own player
 * with its own seed, state and list of visited positions. On a turn the player scores the legal
 * pours and takes the best one that leads to a position new to that game. The seeds come from a
 * source with a fixed start, which keeps the result repeatable.
 */
#include "levels/solver/GreedyPlayer.h"

#include <algorithm>
#include <span>

#include "base/RandomSource.h"
#include "levels/solver/Board.h"

namespace levels {
namespace {

constexpr int kPatience = 150;  ///< Pours before the player gives up.

// What makes a pour look good.
constexpr int kFinishes = 60;
constexpr int kMerges = 45;
constexpr int kOntoPureTube = 20;
constexpr int kEmptiesSource = 15;
constexpr int kReveals = 8;
constexpr int kUncoversMatch = 14;
constexpr int kHasCompany = 7;  ///< For each other tube that could follow into an empty one.
constexpr int kSuitsBag = 6;
constexpr int kSplitsRun = -25;
constexpr int kWhim = 20;  ///< The most that chance adds.

class GreedyPlayer {
public:
    GreedyPlayer(const Board& board, uint64_t seed) : m_Board(board), m_Random(seed), m_State(board.Start()) {}

    // Plays the game on m_State, so a player is good for one call. m_Visited holds the start as
    // well as a hash for each pour, so its size passes kPatience after 150 pours. The win is
    // tested first, so one on the 150th pour still counts.
    bool Wins() {
        m_Visited.push_back(m_Board.Hash(m_State));
        while (!m_Board.IsWon(m_State)) {
            if (std::ssize(m_Visited) > kPatience || !PourOnce()) return false;
        }
        return true;
    }

private:
    bool PourOnce() {
        m_Board.ListPours(m_State, m_Pours);
        m_Ranked.clear();
        // Chance is added once per pour, before the ranking, so the order stays the same while
        // rejected pours are removed.
        for (const Pour pour : m_Pours) m_Ranked.emplace_back(Appeal(pour) + m_Random.Range(0, kWhim), pour);
        while (!m_Ranked.empty()) {
            const auto best = std::ranges::max_element(m_Ranked, {}, &std::pair<int, Pour>::first);
            // Apply changes the state it is given, so it works on a copy. m_State must stay as it
            // was in case the result has been seen before.
            State next = m_State;
            m_Board.Apply(next, best->second);
            const uint64_t hash = m_Board.Hash(next);
            // The hash ignores which plain tube is which, so merely moving liquid from one plain
            // tube to another empty one is not progress.
            if (std::ranges::find(m_Visited, hash) == m_Visited.end()) {
                m_Visited.push_back(hash);
                m_State = next;
                return true;
            }
            m_Ranked.erase(best);
        }
        return false;
    }

    // Two layers that are all of their source, poured onto a pure tube with room for two, score 45
    // + 20 + 60 + 15 = 140, and 6 more if a bag wants the colour.
    int Appeal(Pour pour) const {
        const Cell& source = m_State.cells[pour.from];
        const Cell& target = m_State.cells[pour.to];
        const int colour = m_Board.OfferedColour(source);
        const int run = m_Board.OfferedLayers(source);
        const int room = m_Board.Capacity(pour.to) - target.count;

        int appeal = 0;
        // An empty tag tube is scored as a merge. It has no layers to compare, so LooksPure holds
        // for it too.
        if (target.count > 0 || target.obstacle == Obstacle::Tag) {
            appeal += kMerges;
            if (LooksPure(target)) appeal += kOntoPureTube + (run >= room ? kFinishes : 0);
            if (run == source.count) appeal += kEmptiesSource;
        } else {
            appeal += kHasCompany * CountTubesShowing(colour, pour.from);
        }
        // When the run does not fit, part of it stays and nothing beneath is uncovered, so the
        // penalty replaces the look at the next layer.
        appeal += run > room ? kSplitsRun : AppealOfNextLayer(pour.from, run);
        if (std::ranges::count(std::span(m_State.bags).first(m_State.bagCount), colour) > 0) appeal += kSuitsBag;
        return appeal;
    }

    int AppealOfNextLayer(int tube, int run) const {
        const Cell& cell = m_State.cells[tube];
        // Must come first: with the whole tube leaving there is no next layer, and the slot below
        // would be out of range.
        if (run == cell.count) return 0;
        // With 5 layers and a run of 2, the next layer is slot 2 either way: counted up from the
        // bottom in Tap, or down from the top otherwise.
        const int slot = m_Board.GetMode() == Mode::Tap ? run : cell.count - 1 - run;
        if (cell.IsHidden(slot) || m_Board.GetMode() == Mode::Blind) return kReveals;
        return CountTubesShowing(cell.Colour(slot), tube) > 0 ? kUncoversMatch : 0;
    }

    /// In the Blind mode the hidden layers are those that the player poured, and so remembers.
    bool LooksPure(const Cell& cell) const {
        if (cell.obstacle == Obstacle::Vessel) return true;
        for (int slot = 0; slot + 1 < cell.count; ++slot) {
            // Outside the Blind mode a layer is known when it is not hidden; in it, the test is
            // turned round.
            const bool isKnown = cell.IsHidden(slot) == (m_Board.GetMode() == Mode::Blind);
            if (!isKnown || cell.Colour(slot) != cell.TopColour()) return false;
        }
        return true;
    }

    int CountTubesShowing(int colour, int except) const {
        int count = 0;
        for (int tube = 0; tube < m_Board.Size(); ++tube) {
            const Cell& cell = m_State.cells[tube];
            const bool isSeen = !cell.isDone && !cell.isBoxed && !cell.isCarpeted && cell.obstacle != Obstacle::Cover;
            // The count is tested before TopColour, which needs a tube that is not empty.
            count += tube != except && isSeen && cell.count > 0 && cell.TopColour() == colour;
        }
        return count;
    }

    const Board& m_Board;
    base::RandomSource m_Random;
    State m_State;
    std::vector<uint64_t> m_Visited;
    std::vector<Pour> m_Pours;
    std::vector<std::pair<int, Pour>> m_Ranked;
};

}  // namespace

// `games` must be above 0, since 0 / 0 is not a number. With 3 games of 12 not won the result is
// 0.25.
float StuckRate(const Position& position, int games) {
    const Board board(position);
    base::RandomSource seeds(1);
    int stuck = 0;
    for (int game = 0; game < games; ++game) stuck += !GreedyPlayer(board, seeds.Next()).Wins();
    return static_cast<float>(stuck) / static_cast<float>(games);
}

}  // namespace levels
