/*
 * Gathers actions under a mutex and runs them on the thread that calls RunPending.
 */
#include "platform/MainThreadQueue.h"

#include "base/Guarded.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> action) {
    const std::scoped_lock lock(m_Mutex);
    m_Pending.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(m_Mutex);
        // Swapped out, so that an action may call Post without deadlock.
        actions.swap(m_Pending);
    }
    for (const auto& action : actions) base::Guarded(action);
}

}  // namespace platform
