// The commands that read the level being played: board, and solve, which finds pours that win from where it stands.
#include "board/order/SlotOrder.h"
#include "board/tube/Bottle.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "harness/Harness.h"
#include "levels/solver/Solver.h"
#include "play/board/InGameGroup.h"

namespace drive {
namespace {

using namespace Kavri;

InGameGroup& RequireLevel() {
    const auto level = Pool::Find<InGameGroup>();
    if (!level || !level->GetNode().IsActiveInTree()) throw CommandError("no level is being played");
    return *level;
}

/// A tube that pops in as its lock box opens or its carpet rolls away cannot be tapped until it has grown.
bool IsAppearing(const Bottle& bottle) {
    return !bottle.IsLockBox() && !bottle.IsCarpet() && bottle.GetNode().Scale() != bottle.startScale;
}

/// A completed tube goes to the bag that asks for its colour only once its cork is on, and what that bag frees (a
/// cover, the next order) is still to come.
bool IsWaitingForBag(const InGameGroup& level, const Bottle& bottle) {
    return static_cast<bool>(level.BagThatTakes(bottle));
}

bool IsBusy(const InGameGroup& level, const Bottle& bottle) {
    return bottle.isMoving || bottle.isWaterUp || bottle.isInProgressDone || bottle.IsCorking() ||
           bottle.IsPlayingAnimtionLockBox || bottle.IsPlayingAnimtionIceFreeze || IsAppearing(bottle) ||
           IsWaitingForBag(level, bottle);
}

bool IsAtRest(const InGameGroup& level) {
    return level.isReadyToPlay && !level.isIntroGame && !level.isGameOver && !level.isPlayingAddOrder &&
           !level.isHaveSlotInProgressDone() &&
           std::ranges::none_of(level.m_ListBottle, [&](const Ref<Bottle>& b) { return IsBusy(level, *b); });
}

/// What keeps the board from rest, for a reader who wonders why it is not ready.
Json WaitingOn(const InGameGroup& level) {
    Json::Array reasons;
    const auto add = [&](bool holds, std::string reason) {
        if (holds) reasons.emplace_back(std::move(reason));
    };
    add(!level.isReadyToPlay, "not ready to play");
    add(level.isIntroGame, "intro");
    add(level.isGameOver, "game over");
    add(level.isPlayingAddOrder, "adding a bag");
    for (const Ref<SlotOrder>& slot : level.activeSlots) {
        if (slot && slot->isInProgressDone)
            reasons.emplace_back(fmt::format("a bag completing: {}", slot->completingStep));
    }
    for (const Ref<Bottle>& b : level.m_ListBottle) {
        add(b->isMoving, fmt::format("tube {} moving", b->id));
        add(b->isWaterUp, fmt::format("tube {} rising", b->id));
        add(b->isInProgressDone, fmt::format("tube {} completing", b->id));
        add(b->IsCorking(), fmt::format("tube {} corking", b->id));
        add(b->IsPlayingAnimtionLockBox, fmt::format("tube {} lock box", b->id));
        add(b->IsPlayingAnimtionIceFreeze, fmt::format("tube {} tray", b->id));
        add(IsAppearing(*b), fmt::format("tube {} appearing", b->id));
        add(IsWaitingForBag(level, *b), fmt::format("tube {} waiting for its bag", b->id));
    }
    return reasons;
}

std::vector<int> OpenBags(const InGameGroup& level) {
    std::vector<int> colours;
    for (const Ref<SlotOrder>& slot : level.activeSlots) {
        if (slot && !slot->IsLocked && !slot->isDone && !slot->isInProgressDone) colours.push_back(slot->ColorID);
    }
    return colours;
}

Json KindsOf(const Bottle& bottle) {
    Json::Array kinds;
    const auto add = [&](bool has, const char* kind) {
        if (has) kinds.emplace_back(kind);
    };
    add(bottle.CoverColor() >= 0, "cover");
    add(bottle.IsBlocked(), "block");
    add(bottle.IsFrozen(), "frozen");
    add(bottle.IsIceFreezeBottle(), "tray");
    add(bottle.IsTagBottle(), "tag");
    add(bottle.IsSpawn(), "spawn");
    add(bottle.IsLockBox(), "lockbox");
    add(bottle.IsCarpet(), "carpet");
    add(std::ranges::any_of(bottle.m_LstCustomColorData, [](const auto& c) { return c && c->KLT > 0; }), "key");
    add(bottle.isLockBottle, "locked");
    add(bottle.isLongBottle, "long");
    add(bottle.isGiantBottle, "giant");
    return kinds;
}

/// Where a tap lands on the tube: the middle of the part that takes taps.
Vec2 TapPoint(const Bottle& bottle) {
    const Vec2 world = bottle.m_Btn ? bottle.m_Btn->WorldRect().Centre() : Vec2(bottle.GetNode().Position());
    return TheWorld().GetViewport().WorldToPixel(world);
}

Json TubeJson(Bottle& bottle) {
    Json::Array layers;
    for (const auto& layer : bottle.m_ListColor) {
        Json entry = Json::Object();
        entry.Set("colour", layer->CI);
        entry.Set("hidden", layer->IsBlind());
        layers.push_back(std::move(entry));
    }
    const Vec2 tap = TapPoint(bottle);
    Json tube = Json::Object();
    tube.Set("id", bottle.id);
    tube.Set("x", std::round(tap.x));
    tube.Set("y", std::round(tap.y));
    tube.Set("capacity", bottle.m_MaxColor);
    tube.Set("layers", std::move(layers));
    tube.Set("kinds", KindsOf(bottle));
    tube.Set("done", bottle.isDone);
    return tube;
}

void Board(Arguments&, Json& answer) {
    InGameGroup& level = RequireLevel();
    Json::Array tubes;
    for (const Ref<Bottle>& bottle : level.m_ListBottle) {
        if (bottle) tubes.push_back(TubeJson(*bottle));
    }
    Json::Array orders;
    for (const int colour : OpenBags(level)) orders.emplace_back(colour);
    answer.Set("level", IDataExt::PlayerData().level);
    answer.Set("file", level.levelAssetValue);
    answer.Set("ready", IsAtRest(level));
    answer.Set("waitingOn", WaitingOn(level));
    answer.Set("finished", level.isFinishGame);
    answer.Set("orders", std::move(orders));
    answer.Set("lifted", level.m_ClickedBottle ? Json(level.m_ClickedBottle->id) : Json(nullptr));
    answer.Set("tubes", std::move(tubes));
}

levels::Position PresentPosition(const InGameGroup& level) {
    const Kavri::Game& game = IDataExt::Game();
    levels::Position position;
    position.rules.mode = game.specialGameplay == SpecialGameplay::Blind ? levels::Mode::Blind
                          : game.specialGameplay == SpecialGameplay::Tap ? levels::Mode::Tap
                                                                         : levels::Mode::Plain;
    position.rules.isDaily = game.gameMode == GameMode::DailyChallenge;
    position.rules.giantVersion = game.verGiantTube;
    for (const Ref<Bottle>& bottle : level.m_ListBottle) {
        levels::Tube tube{.id = bottle->id, .record = bottle->bottleData, .isLocked = bottle->isLockBottle};
        // A giant wins by its animal only where the game has put the animal in.
        if (bottle->bottleData->propIndex >= 0 && !bottle->IsRescue()) {
            auto record = std::make_shared<BottleData>(*bottle->bottleData);
            record->propIndex = -1;
            tube.record = record;
        }
        for (const auto& layer : bottle->m_ListColor) tube.layers.push_back(*layer);
        if (bottle->isLockBottle && bottle->isMiniBottle) tube.miniSlots = bottle->countRA;
        position.tubes.push_back(std::move(tube));
    }
    position.openBags = OpenBags(level);
    position.queuedOrders.assign(level.remainingOrders.begin(), level.remainingOrders.end());

    // While the first level's tutorial lets one tube be lifted, the tube that it then opens is the only target.
    std::vector<int> tappable;
    for (const Ref<Bottle>& bottle : level.m_ListBottle) {
        if (!bottle->isLockClick) tappable.push_back(bottle->id);
    }
    const bool isWide = game.isOverrideLevelV9 || level.IsHaveGiantBottle();
    const size_t target = isWide ? 5 : 3;
    if (level.isInTutorial() && game.gameMode == GameMode::Normal && level.countTutorial == 0 && tappable.size() == 1 &&
        level.m_ListBottle.size() > target) {
        position.scriptedMove = levels::Move{tappable.front(), level.m_ListBottle[target]->id};
    }
    return position;
}

/// A position part of the way through a level can take the solver longer than a level's start.
constexpr int kSolvePositions = 4 * levels::kDefaultPositionLimit;

void Solve(Arguments&, Json& answer) {
    const InGameGroup& level = RequireLevel();
    if (!IsAtRest(level)) throw CommandError("the board is not at rest");
    if (level.m_ClickedBottle) throw CommandError("a tube is lifted");
    levels::Solution solution;
    try {
        solution = levels::Solve(PresentPosition(level), kSolvePositions);
    } catch (const std::invalid_argument& error) {
        throw CommandError(error.what());
    }
    if (!solution) throw CommandError("no pours win from here");
    Json::Array moves;
    for (const levels::Move& move : solution.moves) {
        Json::Array pair;
        pair.emplace_back(move.from);
        pair.emplace_back(move.to);
        moves.emplace_back(std::move(pair));
    }
    answer.Set("moves", std::move(moves));
}

const Extension kBoardCommands([](Harness& harness) {
    harness.AddCommand("board", Board);
    harness.AddCommand("solve", Solve);
});

}  // namespace
}  // namespace drive
