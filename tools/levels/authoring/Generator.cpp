/*
 * Searches for a level by dealing random candidates and keeping the one whose simulated stuck rate
 * comes nearest the recipe's. A candidate meets the cheaper tests first: layout, faults and a
 * short run of games come before the solver, a longer run and, for looped levels, a search per
 * loop cycle. The short run also steers the ease of the next deal. A hand-made recipe skips the
 * search and is just solved and measured.
 */
#include "levels/authoring/Generator.h"

#include <algorithm>
#include <cmath>

#include "levels/authoring/Dealer.h"
#include "levels/authoring/Inspection.h"
#include "levels/solver/Board.h"
#include "levels/solver/GreedyPlayer.h"
#include "levels/solver/Solver.h"

namespace levels {
namespace {

constexpr int kUsualCandidates = 150;
constexpr int kMostCandidates = 5000;
constexpr int kGamesForGlance = 20;
constexpr int kGamesForMeasure = 200;
constexpr float kGlanceError = 0.12f;
constexpr float kNearEnough = 0.03f;
constexpr float kStartingEase = 0.52f;  ///< Two empty tubes.
constexpr float kEaseStep = 0.06f;
constexpr float kFewestMovesPerSet = 2.2f;

// Works on escalated copies, so the level itself stays as it was. A weightFrozenLoop of 4 means
// that cycles 3, 2 and 1 must each be solved within the limit.
bool SurvivesLoops(const Kavri::LevelData& level) {
    for (const Kavri::LoopPace& pace : {kShippedPace, kQuickPace}) {
        for (int cycle = pace.weightFrozenLoop - 1; cycle >= 1; --cycle) {
            if (!Solve(Position::AtStart(Escalated(level, cycle, pace)), kAuthoringPositionLimit)) return false;
        }
    }
    return true;
}

/// Queues the bags as a solution fills them, so that they guide the player. Ice and covers depend on the queue that
/// they were dealt for, so it stays.
void OrderBagsBy(const Solution& solution, Kavri::LevelData& level) {
    const auto countsBags = [](const auto& tube) { return tube->isFrozen() || tube->isCover(); };
    if (level.lstOrderCI.empty() || std::ranges::any_of(level.B, countsBags)) return;

    const Board board(Position::AtStart(level));
    State state = board.Start();
    level.lstOrderCI.clear();
    for (const Move move : solution.moves) {
        board.Apply(state, board.ToPour(state, move).value());
        const Cell& target = state.cells[move.to];
        if (target.isDone && target.obstacle != Obstacle::Vessel) level.lstOrderCI.push_back(target.TopColour());
    }
}

MadeLevel Measured(const Recipe& recipe, const Kavri::LevelData& level, const Solution& solution) {
    const float stuckRate = StuckRate(LevelRole::Of(recipe.name).Start(level), kGamesForMeasure);
    return {recipe.name, recipe.grade, level, stuckRate, static_cast<int>(solution.moves.size())};
}

/// Steers the dealer's ease towards the recipe's stuck rate, and remembers the best candidate.
class Audition {
public:
    Audition(const Recipe& recipe, uint64_t seed)
        : m_Recipe(recipe), m_Role(LevelRole::Of(recipe.name)), m_Random(seed) {}

    MadeLevel Run() {
        // The limit is read anew before each try. With nothing kept yet the search may go on to
        // 5000, but a first candidate kept at try 200 ends it at once, being past 150.
        for (int tried = 0; tried < (m_Best ? kUsualCandidates : kMostCandidates) && m_BestMiss > kNearEnough;
             ++tried) {
            TryOne();
        }
        if (!m_Best) throw std::runtime_error(m_Recipe.name + ": the recipe yields no sound level");
        return *m_Best;
    }

private:
    void Steer(float steps) { m_Ease = std::clamp(m_Ease + steps * kEaseStep, 0.0f, 1.0f); }
    float Miss(float stuckRate) const { return std::abs(stuckRate - m_Recipe.stuckRate); }

    void TryOne() {
        std::optional<Kavri::LevelData> level = Deal(m_Recipe, m_Ease, m_Random);
        // Some numbers of tubes have no layout, so the ease wanders by up to 0.12 either way
        // instead of staying where deals fail.
        if (!level) return Steer(m_Random.Range(-2.0f, 2.0f));
        if (!FindFaults(*level, m_Role).empty()) return;

        const Position start = m_Role.Start(*level);
        const float glance = StuckRate(start, kGamesForGlance);
        // A rate above the recipe's raises the ease: 0.5 against 0.3 adds 0.2 of a step, which is
        // 0.012. This counts even when the candidate is dropped below.
        Steer(glance - m_Recipe.stuckRate);
        // The margin allows for chance in so few games, so that a good candidate still reaches the
        // longer run.
        if (Miss(glance) > m_BestMiss + kGlanceError) return;

        const Solution solution = Solve(start, kAuthoringPositionLimit);
        if (static_cast<float>(solution.moves.size()) < kFewestMovesPerSet * static_cast<float>(m_Recipe.sets)) return;
        OrderBagsBy(solution, *level);
        MadeLevel made = Measured(m_Recipe, *level, solution);
        if (Miss(made.stuckRate) >= m_BestMiss) return;
        // Comes last because it solves the level once for each cycle of each pace. A failure gives
        // the next deals 0.03 more ease.
        if (m_Role.IsLooped() && !SurvivesLoops(*level)) return Steer(0.5f);

        m_BestMiss = Miss(made.stuckRate);
        m_Best = std::move(made);
    }

    const Recipe& m_Recipe;
    LevelRole m_Role;
    base::RandomSource m_Random;
    float m_Ease = kStartingEase;
    std::optional<MadeLevel> m_Best;
    // Belongs to m_Best and changes with it. A new candidate must go strictly below it, so a tie
    // keeps the earlier one.
    float m_BestMiss = 1;
};

}  // namespace

int MadeLevel::Difficulty() const {
    constexpr float kLongSolution = 60;
    // A stuck rate of 0.5 and 30 moves give 35 + 15 = 50. Moves beyond 60 add nothing.
    return base::RoundToInt(70 * stuckRate + 30 * std::min(static_cast<float>(moves) / kLongSolution, 1.0f));
}

MadeLevel Generate(const Recipe& recipe, uint64_t seed) {
    if (!recipe.handMade) return Audition(recipe, seed).Run();
    // The seed plays no part here, and the solver runs without kAuthoringPositionLimit.
    return Measured(recipe, *recipe.handMade, Solve(LevelRole::Of(recipe.name).Start(*recipe.handMade)));
}

uint64_t SeedFor(std::string_view name, uint64_t setSeed) {
    uint64_t seed = setSeed;
    // Each letter is mixed into the result so far, so their order counts. An empty name gives
    // setSeed itself.
    for (const char letter : name) seed = base::RandomSource(seed + letter).Next();
    return seed;
}

}  // namespace levels
