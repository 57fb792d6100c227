// Routines: functions that wait.
//
//     Routine Chest::Open() {
//         co_await Seconds(0.5f);
//         co_await Tween(lid).RotateTo(60, 0.3f);
//         co_await Sparkle();  // another routine
//     }
//     StartRoutine(Open());
//
// A routine outlives the call that started it, so it takes its parameters by value and is never a capturing lambda.
// GCC 12 destroys a lambda's captures twice when the lambda is written inside a co_await expression: there, capture
// only `this`, Refs and numbers, or make the tween in a statement of its own.
#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace engine {

class Motion;
class RoutineState;

/// A weak handle to a started routine. Another routine can co_await it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineState> state) : m_State(state) {}

    bool IsRunning() const;
    void Stop() const;

private:
    Ref<RoutineState> m_State;
};

/// What a routine is waiting for. No wait ends in the frame in which it began, except the one for that frame's end.
class Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = nullptr)
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

/// Resumes after this frame is drawn.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Does not wait at all if the condition already holds.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only this, Refs, numbers or references");
    return Wait(Wait::Kind::Condition, 0, condition);
}

/// Ends the routine here, with every routine that awaits it, as its owner's deactivation would: nothing after this
/// runs, and the destructors do.
class StopHere {
public:
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

private:
    Wait m_Wait{Wait::Kind::EndOfFrame};
};

/// Waits until the tween has completed or been killed.
Wait operator co_await(const Motion& motion);
Wait operator co_await(const RoutineHandle& routine);

/// It does nothing until a component starts it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        m_Handle.promise().caller = caller;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
    }

private:
    friend class RoutineState;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

int CountAllRoutines();

}  // namespace engine
