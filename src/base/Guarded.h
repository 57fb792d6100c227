#pragma once

#include <exception>

#include "base/Log.h"

namespace base {

/// Runs a callback from the frame loop. What it throws is logged as an exception, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& error) {
        Log(LogLevel::Exception, error.what());
    }
}

}  // namespace base
