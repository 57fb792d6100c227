// The machinery behind Routine.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A started routine, with whatever routines it is awaiting.
class RoutineState : public Object {
public:
    RoutineState(Component& owner, Routine routine);

    bool IsOwnedBy(const Component& component) const { return m_Owner == &component; }
    bool IsAwaitingEndOfFrame() const { return m_Wait->kind == Wait::Kind::EndOfFrame; }
    bool IsDue() const;

    void Suspend(std::coroutine_handle<> waiter, const Wait& wait);
    void Resume();
    /// One that stops itself runs on to its next wait, and ends there.
    void Stop();

private:
    const Component* m_Owner;
    std::optional<Routine> m_Routine;
    /// The innermost routine, and the wait that lies in its frame.
    std::coroutine_handle<> m_Waiter;
    const Wait* m_Wait = nullptr;
    int64_t m_WaitFrame = 0;
    double m_WaitEnd = 0;
    bool m_IsExecuting = false;
};

/// Every running routine, in the order started.
class Routines {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    int Count() const;

    void ResumeDue();
    void ResumeAtEndOfFrame();
    RoutineState& Executing() const { return *m_Executing; }

private:
    void Resume(RoutineState& state);
    template <class Predicate>
    void ResumeWhere(Predicate isReady);

    std::vector<std::unique_ptr<RoutineState>> m_States;
    RoutineState* m_Executing = nullptr;
};

}  // namespace engine
