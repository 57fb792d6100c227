#pragma once

namespace Kavri {

/// Keeps a step from running inside itself. A timed feature that renews its window refreshes the labels that show
/// it, and a label asks for the time left again, which would renew once more, without end. The first holder of a
/// flag runs; while it holds it, a nested one for the same flag reads false and should return.
class NotInsideItself {
public:
    explicit NotInsideItself(bool& running) : m_Running(running), m_IsFirst(!running) { m_Running = true; }
    ~NotInsideItself() {
        if (m_IsFirst) m_Running = false;
    }
    NotInsideItself(const NotInsideItself&) = delete;
    NotInsideItself& operator=(const NotInsideItself&) = delete;

    explicit operator bool() const { return m_IsFirst; }

private:
    bool& m_Running;
    bool m_IsFirst;
};

}  // namespace Kavri
