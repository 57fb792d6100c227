// When a level is over: the win checks, the one place where a level ends, the daily challenge's countdown, the idle
// hint that points at the add-tube helper, and the queries through which others wait for the board to settle.
#include <algorithm>

#include "board/order/SlotOrder.h"
#include "board/tube/Bottle.h"
#include "core/framework/EventList.h"
#include "core/motion/TweenControl.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/GamePlayGroup.h"
#include "core/state/Game.h"
#include "play/board/BoardRules.h"
#include "play/board/InGameGroup.h"

namespace Kavri {
namespace {

/// Daily wins, giant wins and every loss are told this much later, so that the last completion can be seen.
constexpr float kDelayedResult = 1.5f;
// Seconds for which the idle countdown stands still after tubes go to bags; a later pass that
// sends tubes starts them anew.
constexpr float kPauseAfterBag = 3;

// A tube still rising is asked nothing more: completeness marks a tube done, which must wait for its own check.
bool IsSettledComplete(const Ref<Bottle>& bottle) {
    return !bottle->isWaterUp && bottle->IsComplete();
}

// The test asked of special tubes alone. While the water rises it is false before the tube itself
// is asked.
bool IsSettledFull(const Ref<Bottle>& bottle) {
    return !bottle->isWaterUp && bottle->IsFullSameColor();
}

}  // namespace

// Only the first call takes effect, so whichever of win and loss comes first stands. winType is
// read only for a win and loseReason only for a loss, so callers fill the other with any value.
void InGameGroup::SetFinishPlay(bool isWin, bool haveDelayWin, LoseReason loseReason, WinType winType) {
    if (isFinishGame) return;
    isFinishGame = true;
    if (const auto gamePlay = GamePlay()) {
        if (isWin) {
            gamePlay->winType = winType;
        } else {
            gamePlay->isLoseLevel = true;
        }
    }
    if (!isWin) Game().loseReason = loseReason;
    isGameOver = true;
    // A win with haveDelayWin false is told at once; a win with it true waits 1.5 seconds, and so
    // does a loss, whatever the flag says.
    const float delay = isWin && !haveDelayWin ? 0 : kDelayedResult;
    // The result belongs to this attempt: a retry, the next level or going home in the meantime drops it.
    const std::string_view result = isWin ? EventList::GamePlay::LEVEL_WIN : EventList::GamePlay::LEVEL_LOSE;
    m_PendingResult.Kill();
    // The event name is captured as a view, so the text behind it must outlive the delay.
    m_PendingResult = TweenControl::DelayCall(this, delay, [result] { EventController::RaiseEvent(result); });
}

// A board with a special tube never passes here; CheckWinGiantBottle judges those. An empty tube
// list passes the last test, so a board whose tubes have all gone into bags is won once the orders
// are used up.
bool InGameGroup::IsLevelWin() const {
    if (std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b->isSpecialBottle(); })) return false;
    if (std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) {
            return b->IsPlayingAnimtionLockBox || b->IsPlayingAnimtionIceFreeze;
        })) {
        return false;
    }
    // A locked bag does not hold up the win, but an open one that is not done does, even when no
    // orders remain in the queue.
    if (std::ranges::any_of(activeSlots, [](const Ref<SlotOrder>& s) { return s && !s->IsLocked && !s->isDone; })) {
        return false;
    }
    return remainingOrders.empty() &&
           std::ranges::all_of(m_ListBottle, [](const Ref<Bottle>& b) { return b->IsComplete(); });
}

void InGameGroup::CheckWin() {
    if (!IsLevelWin()) return;
    // IsLevelWin does not look at rising water, so a board whose last pour is still running is
    // held back here.
    if (!std::ranges::all_of(m_ListBottle, IsSettledComplete)) return;
    SetFinishPlay(true, false, LoseReason::OutOfTime, WinType::Default);
    PlayerData().timesPlay = 0;
}

// Asks the tubes alone: neither orders nor special tubes are looked at, unlike in CheckWin.
void InGameGroup::CheckWinDailyChallenge() {
    if (!std::ranges::all_of(m_ListBottle, IsSettledComplete)) return;
    SetFinishPlay(true, true, LoseReason::OutOfTime, WinType::Default);
    PlayerData().timesPlay = 0;
}

// Three rules share this method. In version 4 with rescue tubes, those alone must be full; in
// version 4 without them, the whole board must be complete; in other versions full special tubes
// are enough, and the remaining tubes may be unsorted.
void InGameGroup::CheckWinGiantBottle() {
    std::vector<Ref<Bottle>> special;
    std::ranges::copy_if(m_ListBottle, std::back_inserter(special),
                         [](const Ref<Bottle>& b) { return b->isSpecialBottle(); });
    if (special.empty()) return;
    if (Game().verGiantTube == 4) {
        std::vector<Ref<Bottle>> rescue;
        std::ranges::copy_if(special, std::back_inserter(rescue), [](const Ref<Bottle>& b) { return b->IsRescue(); });
        if (!rescue.empty()) {
            // Set on each call, before the win is tested, and 0 when the first rescue tube has no
            // data.
            propIndex = rescue.front()->bottleData ? rescue.front()->bottleData->propIndex : 0;
            if (std::ranges::all_of(rescue, IsSettledFull)) {
                SetFinishPlay(true, true, LoseReason::OutOfTime, WinType::AnimalRescue);
            }
            // With a rescue tube on the board the whole-board rule below is never tried, even if
            // this one has not been met.
            return;
        }
        if (std::ranges::all_of(m_ListBottle, IsSettledComplete)) {
            SetFinishPlay(true, true, LoseReason::OutOfTime, WinType::Default);
        }
        return;
    }
    if (std::ranges::all_of(special, IsSettledFull)) SetFinishPlay(true, true, LoseReason::OutOfTime, WinType::Default);
}

// Tries every ordered pair of different tubes and stops at the first pour that is allowed, so the
// full search runs only on a stuck board.
bool InGameGroup::NoMoreMove() const {
    for (const Ref<Bottle>& target : m_ListBottle) {
        for (const Ref<Bottle>& source : m_ListBottle) {
            if (target == source || source->IsCannotMoveUp()) continue;
            const int removable = source->NumColorCanRemove();
            if (!target->IsCanAddColor(source->LastColor())) continue;
            // The whole run on top must fit: three portions over room for two do not count as a
            // move.
            if (target->NumColorCanAdd() < removable) continue;
            if (removable == 0 && target->IsTagBottle()) continue;
            return false;
        }
    }
    return true;
}

// Any earlier countdown is stopped first, since two at once would each take seconds off the same
// timeLeft.
void InGameGroup::CreateCountDownTimeLeftRoutine() {
    DeleteCountDownTimeLeftRoutine();
    countDownTimeRoutine = StartRoutine(CountDownTimeLeftRoutine());
}

void InGameGroup::DeleteCountDownTimeLeftRoutine() {
    countDownTimeRoutine.Stop();
    countDownTimeRoutine = {};
}

Routine InGameGroup::CountDownTimeLeftRoutine() {
    UpdateTimer(timeLeft);
    while (true) {
        // Tested before the wait, so a start at zero ends at once. From 2 the timer shows 2, 1 and
        // 0, and the loss follows right after the 0. If the board is already won, the countdown
        // just ends and leaves the result to the win checks.
        if (timeLeft <= 0) {
            if (!IsLevelWin()) SetFinishPlay(false, false, LoseReason::OutOfTime, WinType::Default);
            co_return;
        }
        // Looked at only between seconds: a popup that opens during the wait below still lets that
        // second be counted, then holds the timer.
        if (IsBlockingPopupShown()) {
            co_await NextFrame();
            continue;
        }
        co_await Seconds(1);
        --timeLeft;
        UpdateTimer(timeLeft);
    }
}

void InGameGroup::UpdateTimer(int sec) {
    if (!txtTimer) return;
    txtTimer->color = BoardRules::IsTimerUrgent(sec) ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1);
    txtTimer->SetText(BoardRules::TimerText(sec));
}

void InGameGroup::CountdownTimeUserInactive(float delta) {
    if (!userStartedPlaying || isShowingAddTubeSuggestion || !needToShowAddTubeSuggestion ||
        isPausingUserInactiveTimer || isShuffle || helperKeyPhase != HelperKeyPhase::None || isGameOver ||
        IsBlockingPopupShown()) {
        return;
    }
    // Once the hint shows, the check above stops the count, until ResetUserInactiveTimer hides the
    // hand and refills the timer.
    userInactiveTimer -= delta;
    if (userInactiveTimer > 0) return;
    isShowingAddTubeSuggestion = true;
    SwitchAddTubeHand(true);
}

void InGameGroup::ResetUserInactiveTimer() {
    userInactiveTimer = ADD_TUBE_SUGGESTION_USER_INACTIVE_REQUIREMENT;
    if (!isShowingAddTubeSuggestion) return;
    isShowingAddTubeSuggestion = false;
    SwitchAddTubeHand(false);
}

void InGameGroup::PauseUserInactiveTimer() {
    isPausingUserInactiveTimer = true;
    twnDelayResetPauseUserInactiveTimer.Kill();
    twnDelayResetPauseUserInactiveTimer = TweenControl::DelayCall(
        this, kPauseAfterBag, [this] { isPausingUserInactiveTimer = false; }, {}, true);
    // Also hides a hand already on show, so that after the pause the player has the full idle time
    // again.
    ResetUserInactiveTimer();
}

// An empty tube counts as sorted, but a tube of one colour that is not yet full does not.
void InGameGroup::RefreshNeedToAddTubeSuggestion() {
    const bool allSorted = std::ranges::all_of(
        m_ListBottle, [](const Ref<Bottle>& b) { return b->IsEmpty() || (b->IsFull() && b->IsSameColor()); });
    needToShowAddTubeSuggestion = isCanAddTube() && !allSorted;
}

bool InGameGroup::isHaveTubeMoving() const {
    return std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isMoving; });
}

bool InGameGroup::isHaveInProgressDone() const {
    return std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isInProgressDone; });
}

bool InGameGroup::isHaveBottleWarterUp() const {
    return std::ranges::any_of(m_ListBottle, [](const Ref<Bottle>& b) { return b && b->isWaterUp; });
}

// While this holds, CheckBottleCompleted sends nothing; BagSequence asks again when its bag has
// left.
bool InGameGroup::isHaveSlotInProgressDone() const {
    return std::ranges::any_of(activeSlots, [](const Ref<SlotOrder>& s) { return s && s->isInProgressDone; });
}

}  // namespace Kavri
