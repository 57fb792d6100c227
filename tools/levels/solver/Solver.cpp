#include "levels/solver/Solver.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_set>

#include "levels/solver/Board.h"

namespace levels {
namespace {

/// Weighing the pours still to come above those made trades the shortest solution for a far smaller search.
constexpr int kEstimateWeight = 3;

/// A best-first search.
class Search {
public:
    explicit Search(const Board& board) : m_Board(board) {}

    Solution Run(std::optional<Move> scriptedMove, int positionLimit) {
        m_Nodes.push_back({m_Board.Start()});
        if (m_Board.IsWon(m_Board.Start())) return Finish(Verdict::Solved);
        if (scriptedMove) {
            const std::optional<Pour> pour = m_Board.ToPour(m_Board.Start(), *scriptedMove);
            if (pour && Try(0, *pour)) return Finish(Verdict::Solved);
        } else {
            m_Seen.insert(m_Board.Hash(m_Board.Start()));
            m_Open.push({0, 0});
        }

        std::vector<Pour> pours;
        while (!m_Open.empty()) {
            if (std::ssize(m_Nodes) > positionLimit) return Finish(Verdict::GaveUp);
            const int parent = m_Open.top().second;
            m_Open.pop();
            m_Board.ListPours(m_Nodes[parent].state, pours);
            for (const Pour pour : pours) {
                if (Try(parent, pour)) return Finish(Verdict::Solved);
            }
        }
        return Finish(Verdict::Unsolvable);
    }

private:
    struct Node {
        State state;
        int parent = 0;
        int depth = 0;
        Pour pour;
    };

    /// Notes where the pour leads, if that is new, and tells whether it wins.
    bool Try(int parent, Pour pour) {
        Node node{m_Nodes[parent].state, parent, m_Nodes[parent].depth + 1, pour};
        m_Board.Apply(node.state, pour);
        if (!m_Seen.insert(m_Board.Hash(node.state)).second) return false;
        m_Open.push({-(node.depth + kEstimateWeight * m_Board.Estimate(node.state)), static_cast<int>(m_Nodes.size())});
        m_Nodes.push_back(node);
        return m_Board.IsWon(node.state);
    }

    /// When solved, the newest node is the win.
    Solution Finish(Verdict verdict) const {
        Solution solution{.verdict = verdict, .positionsSeen = static_cast<int>(m_Nodes.size())};
        if (!solution) return solution;
        for (const Node* node = &m_Nodes.back(); node->depth > 0; node = &m_Nodes[node->parent]) {
            solution.moves.push_back(m_Board.ToMove(node->pour));
        }
        std::ranges::reverse(solution.moves);
        return solution;
    }

    const Board& m_Board;
    std::deque<Node> m_Nodes;
    std::unordered_set<uint64_t> m_Seen;
    std::priority_queue<std::pair<int, int>> m_Open;  ///< Negated cost and node: the cheapest, then the newest.
};

}  // namespace

Solution Solve(const Position& position, int positionLimit) {
    const Board board(position);
    return Search(board).Run(position.scriptedMove, positionLimit);
}

}  // namespace levels
