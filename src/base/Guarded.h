#pragma once

#include <exception>
#include <stdexcept>

#include "base/Log.h"

namespace base {

/// An error that the program cannot go on from, such as a damaged file that it ships with. The frame loop hands it to
/// the fatal handler rather than logging it and going on.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the frame loop sends a FatalError. Without one, it is logged as any other exception.
void SetFatalHandler(void (*handler)(const FatalError& error));

/// What the frame loop does with an exception that a callback let out: a FatalError goes to the fatal handler, and
/// anything else is logged as an exception.
void ReportUncaught(const std::exception& error) noexcept;

/// Runs a callback from the frame loop. What it throws is reported as above, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportUncaught(error);
    }
}

}  // namespace base
