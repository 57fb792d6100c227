// The bus as a screen or any other short-lived object hears it: one name at a time, for as long as the listener lives.
#pragma once

#include <map>
#include <string>

#include "core/framework/EventParam.h"
#include "engine/scene/World.h"

namespace Kavri {

/// A stream of T for each event name.
template <class T = std::string>
class EventRx {
public:
    using Stream = Subject<const T&>;

    static Stream& GetEvent(std::string_view eventName) { return Streams()[std::string(eventName)]; }
    static void SendEvent(std::string_view eventName, const T& value = {}) {
        const auto found = Streams().find(eventName);
        if (found != Streams().end()) found->second.Emit(value);
    }

private:
    struct State {
        std::map<std::string, Stream, std::less<>> streams;
    };

    static auto& Streams() { return PerWorld<State>().streams; }
};

/// Subscribes until the listener is destroyed; it is called while inactive too. Subscribing twice delivers twice.
void OnEvent(Owner listener, std::string_view eventName, std::function<void(const EventParam&)> callback);
void OnEvent(Owner listener, std::string_view eventName, Action callback);
/// Ends the listener's subscriptions to that name early.
void OffEvent(Owner listener, std::string_view eventName);

/// For a routine: `co_await WaitForEvent(EventList::GamePlay::LEVEL_WIN)`.
Routine WaitForEvent(std::string_view eventName);

/// A flag for a routine to wait on, which its owner clears: `co_await wait.Released()`.
struct EventYieldWait {
    bool isKeepWaiting = true;

    Wait Released() const {
        return Until([this] { return !isKeepWaiting; });
    }
};

}  // namespace Kavri
