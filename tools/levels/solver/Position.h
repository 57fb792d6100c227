// What the solver is told: a board at rest, at the start of a level or part of the way through it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/level/LevelData.h"

namespace levels {

enum class Mode {
    Plain,
    Blind,  ///< Poured layers become hidden, nothing is revealed, and hidden layers can complete a tube.
    Tap,    ///< Liquid leaves a tube at its bottom.
};

struct Rules {
    Mode mode = Mode::Plain;
    /// A daily challenge is won by sorting every tube, whatever else is on the board.
    bool isDaily = false;
    /// Before version 4, filling the long and giant tubes wins. In 4 only rescue tubes do; else all must be sorted.
    int giantVersion = 4;
};

/// One pour, between two tube ids.
struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

struct Tube {
    int id = 0;
    /// The obstacles, counters, keys and spawn pool as they are now. The layers in it are not looked at.
    std::shared_ptr<const Kavri::BottleData> record;
    std::vector<Kavri::ColorData> layers;  ///< Bottom first.
    bool isLocked = false;
    int miniSlots = 0;  ///< The slots opened so far in a locked mini tube.
};

struct Position {
    Rules rules;
    std::vector<Tube> tubes;        ///< In board order, without those that have gone into bags.
    std::vector<int> openBags;      ///< The colours of the bags that are open and not yet filled.
    std::vector<int> queuedOrders;  ///< The colours of the bags still to come.
    /// The only pour that the game takes next, while a tutorial locks the other tubes.
    std::optional<Move> scriptedMove;

    /// The level as the game first shows it.
    static Position AtStart(const Kavri::LevelData& level, Rules rules = {});
};

}  // namespace levels
