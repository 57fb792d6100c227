// A routine's wait for something that another object announces: a popup closing, a clip ending, a tap.
#pragma once

#include <memory>

#include "engine/motion/Routine.h"
#include "engine/scene/Subject.h"

namespace engine {

/// Waits for an object to announce something through one of its subjects, listening from the moment the wait is
/// made. co_await answers true once it is heard, and false if the object is destroyed first, or if what is awaited
/// can no longer happen; the routine goes on either way. If the routine's owner is deactivated meanwhile, the routine
/// ends at the wait as at any other: it never resumes and its destructors run, which stops the listening.
class AwaitSignal {
public:
    AwaitSignal(const AwaitSignal&) = delete;
    AwaitSignal& operator=(const AwaitSignal&) = delete;
    virtual ~AwaitSignal() {
        if (m_StopListening && m_Holder.IsAlive()) m_StopListening();
    }

    bool await_ready() const { return IsOver(); }
    void await_suspend(std::coroutine_handle<> waiter) { m_Wait.await_suspend(waiter); }
    bool await_resume() const { return *m_IsHeard; }
    /// For a routine that waits on several at once.
    bool IsHeard() const { return *m_IsHeard; }

protected:
    AwaitSignal() = default;

    /// Hears `subject`, a member of `holder`, whenever `accepts` takes what it is given.
    template <class... Args, class Accepts>
    void Listen(const Object& holder, Subject<Args...>& subject, Accepts accepts) {
        m_Holder = holder;
        // The flag is shared, so that a listener that outlives this wait writes nowhere it should not.
        const auto subscription = subject.Subscribe(holder, [isHeard = m_IsHeard, accepts](const Args&... args) {
            if (accepts(args...)) *isHeard = true;
        });
        m_StopListening = [&subject, subscription] { subject.Cancel(subscription); };
    }
    /// For what has already happened when the wait is made.
    void HeardAlready() { *m_IsHeard = true; }
    /// Checked as the wait begins and at each frame after, once nothing was heard.
    virtual bool IsHopeless() const { return !m_Holder.IsAlive(); }

private:
    bool IsOver() const { return *m_IsHeard || IsHopeless(); }

    Owner m_Holder{static_cast<const Object*>(nullptr)};
    std::shared_ptr<bool> m_IsHeard = std::make_shared<bool>(false);
    std::function<void()> m_StopListening;
    Wait m_Wait{Wait::Kind::Condition, 0, [this] { return IsOver(); }};
};

}  // namespace engine
