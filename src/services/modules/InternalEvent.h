#pragma once

#include <string>

#include "base/Json.h"

namespace Kavri {

/// Sends one event, with the analytics session and the player's ids, to the makers' event collection.
struct InternalEvent {
    /// `eventParams` is a JSON object, or null. The send is not awaited, and a failure is only logged.
    static void Push(const std::string& eventName, const base::Json& eventParams = {});
    /// What is posted, with the session id and the time of writing.
    static base::Json EventBody(const std::string& eventName, const base::Json& eventParams, int64_t sessionId);
};

}  // namespace Kavri
