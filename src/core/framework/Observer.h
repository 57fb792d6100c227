#pragma once

#include <vector>

#include "core/framework/EventParam.h"

namespace Kavri {

/// Named notices within one feature, which the controllers do not hear. An owner has at most one callback of each
/// kind for a name, and it ends with the owner.
class Observer {
public:
    using Data = std::vector<EventValue>;
    using CallbackObserverParam = std::function<void(const Data&)>;
    using CallbackObserverVoid = Action;

    static void AddObserver(std::string_view eventName, Owner owner, CallbackObserverParam callback);
    static void AddObserver(std::string_view eventName, Owner owner, CallbackObserverVoid callback);
    static void RemoveObserver(std::string_view eventName, Owner owner);
    static void RemoveAllObserver();

    /// The callbacks that take data run first.
    static void Notify(std::string_view eventName, const Data& data = {});
};

}  // namespace Kavri
