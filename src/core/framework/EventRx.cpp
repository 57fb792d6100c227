/*
 * Connects listeners and routines to the per-name streams, adapting callbacks without a payload to
 * those that take one.
 */
#include "core/framework/EventRx.h"

namespace Kavri {
namespace {

Routine WaitForNext(EventRx<EventParam>::Stream& stream) {
    // Lives in the routine's frame, so the subscription ends with the routine and the callback
    // cannot outlast the flag it captures.
    const Object listener;
    EventYieldWait wait;
    stream.Subscribe(listener, [&wait](const EventParam&) { wait.isKeepWaiting = false; });
    co_await wait.Released();
}

}  // namespace

void OnEvent(Owner listener, std::string_view eventName, std::function<void(const EventParam&)> callback) {
    EventRx<EventParam>::GetEvent(eventName).Subscribe(listener, std::move(callback));
}

void OnEvent(Owner listener, std::string_view eventName, Action callback) {
    OnEvent(listener, eventName, [callback = std::move(callback)](const EventParam&) { callback(); });
}

void OffEvent(Owner listener, std::string_view eventName) {
    EventRx<EventParam>::GetEvent(eventName).Unsubscribe(listener);
}

Routine WaitForEvent(std::string_view eventName) {
    // The name is resolved to its stream here, so the view need not survive the wait.
    return WaitForNext(EventRx<EventParam>::GetEvent(eventName));
}

}  // namespace Kavri
