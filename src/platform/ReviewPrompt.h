#pragma once

#include <functional>
#include <string>

#include "platform/MainThreadQueue.h"

namespace platform {

/// Stands in for a store's rating prompt. Both steps answer on the next frame, with an error's name or the empty text.
class ReviewPrompt {
public:
    using Callback = std::function<void(const std::string& error)>;

    explicit ReviewPrompt(MainThreadQueue& mainThread) : m_MainThread(mainThread) {}

    void RequestTicket(Callback onDone) { Answer(std::move(onDone)); }
    void Launch(Callback onDone) {
        if (simulatedError.empty()) ++timesShown;
        Answer(std::move(onDone));
    }

    int timesShown = 0;
    std::string simulatedError;

private:
    void Answer(Callback onDone) {
        if (onDone) m_MainThread.Post([onDone = std::move(onDone), error = simulatedError] { onDone(error); });
    }

    MainThreadQueue& m_MainThread;
};

}  // namespace platform
