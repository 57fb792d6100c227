#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// Actions queued from any thread, which run in order at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    /// What an action posts waits for the next call. What it throws is logged.
    void RunPending();

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
};

}  // namespace platform
