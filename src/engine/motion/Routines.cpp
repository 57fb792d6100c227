/*
 * Starts routines for components and resumes them when their waits are over. Resume marks a
 * routine as executing and runs it to its next wait, which reports itself through Executing to
 * Suspend; the two passes, ResumeDue and ResumeAtEndOfFrame, then decide when it goes on. Stopped
 * and finished routines stay in the list until the end-of-frame pass erases them, so the loops by
 * index hold while routines start and stop one another.
 */
#include "engine/motion/Routines.h"

#include <algorithm>

#include "base/Guarded.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

double ClockFor(const Wait& wait) {
    return wait.kind == Wait::Kind::GameTime ? Time::Game() : Time::Real();
}

}  // namespace

RoutineState::RoutineState(Component& owner, Routine routine)
    : m_Owner(&owner), m_Routine(std::move(routine)), m_Waiter(m_Routine->m_Handle) {}

bool RoutineState::IsDue() const {
    // The frame check keeps a wait of zero seconds, such as NextFrame, from ending in the frame in
    // which it began.
    if (IsAwaitingEndOfFrame() || m_WaitFrame == Time::Frame()) return false;
    return m_Wait->kind == Wait::Kind::Condition ? m_Wait->condition() : ClockFor(*m_Wait) + kTimeSlack >= m_WaitEnd;
}

void RoutineState::Suspend(std::coroutine_handle<> waiter, const Wait& wait) {
    m_Waiter = waiter;
    // The wait lies in the suspended coroutine's frame, so this pointer is good only until that
    // coroutine is resumed or destroyed.
    m_Wait = &wait;
    m_WaitFrame = Time::Frame();
    m_WaitEnd = ClockFor(wait) + wait.seconds;
}

void RoutineState::Resume() {
    // While this is set, Stop leaves the coroutine frame in place, as destroying a running
    // coroutine is undefined.
    m_IsExecuting = true;
    m_Waiter.resume();
    m_IsExecuting = false;

    const bool isDone = m_Routine->m_Handle.done();
    // Rethrows, inside the guard, an exception that escaped the outermost routine.
    if (isDone) Guarded([this] { m_Routine->await_resume(); });
    // A routine that stopped itself while running is no longer alive; its frame is released here.
    if (isDone || !IsAlive()) Stop();
}

void RoutineState::Stop() {
    Expire();
    if (!m_IsExecuting) m_Routine.reset();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    RoutineState& state = *m_States.emplace_back(std::make_unique<RoutineState>(owner, std::move(routine)));
    // Runs the routine to its first wait before the handle is returned.
    Resume(state);
    return RoutineHandle(state);
}

void Routines::StopAll(const Component& owner) {
    // By index, here and below, since a routine or its destructors may start others.
    for (size_t i = 0, count = m_States.size(); i < count; ++i) {
        if (m_States[i]->IsAlive() && m_States[i]->IsOwnedBy(owner)) m_States[i]->Stop();
    }
}

int Routines::Count() const {
    return static_cast<int>(std::ranges::count_if(m_States, &Object::IsAlive));
}

void Routines::Resume(RoutineState& state) {
    // Resumes nest when a routine starts another, so the outer one is put back for its own next
    // wait.
    RoutineState* outer = std::exchange(m_Executing, &state);
    state.Resume();
    m_Executing = outer;
}

template <class Predicate>
void Routines::ResumeWhere(Predicate isReady) {
    // The count is fixed beforehand, so routines started during the pass are not visited by it.
    for (size_t i = 0, count = m_States.size(); i < count; ++i) {
        RoutineState& state = *m_States[i];
        try {
            if (state.IsAlive() && (state.*isReady)()) Resume(state);
        } catch (const std::exception& error) {
            // A condition that throws would throw again every frame.
            base::ReportUncaught(error);
            state.Stop();
        }
    }
}

void Routines::ResumeDue() {
    ResumeWhere(&RoutineState::IsDue);
}

void Routines::ResumeAtEndOfFrame() {
    ResumeWhere(&RoutineState::IsAwaitingEndOfFrame);
    std::erase_if(m_States, [](const auto& state) { return !state->IsAlive(); });
}

bool RoutineHandle::IsRunning() const {
    return static_cast<bool>(m_State);
}

void RoutineHandle::Stop() const {
    if (m_State) m_State->Stop();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    PerWorld<Routines>().Executing().Suspend(waiter, *this);
}

void StopHere::await_suspend(std::coroutine_handle<> waiter) {
    // The wait is registered first, so the state has one to point at. Stop then only marks the
    // routine, and Resume destroys it once control has come back.
    m_Wait.await_suspend(waiter);
    PerWorld<Routines>().Executing().Stop();
}

Wait operator co_await(const Motion& motion) {
    // The handle is copied into the condition, which therefore does not depend on the awaited
    // expression.
    return Until([motion] { return !motion.IsActive(); });
}

Wait operator co_await(const RoutineHandle& routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

int CountAllRoutines() {
    return PerWorld<Routines>().Count();
}

}  // namespace engine
