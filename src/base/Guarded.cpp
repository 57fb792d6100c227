/*
 * Sends a FatalError to one process-wide handler, and logs other exceptions by their message.
 */
#include "base/Guarded.h"

namespace base {
namespace {

void (*g_FatalHandler)(const FatalError&) = nullptr;

}  // namespace

void SetFatalHandler(void (*handler)(const FatalError& error)) {
    g_FatalHandler = handler;
}

void ReportUncaught(const std::exception& error) noexcept {
    const auto* fatal = dynamic_cast<const FatalError*>(&error);
    if (!fatal || !g_FatalHandler) return Log(LogLevel::Exception, error.what());
    // The function is noexcept, so an exception that left the handler would end the program.
    try {
        g_FatalHandler(*fatal);
    } catch (const std::exception& failure) {
        Log(LogLevel::Exception, failure.what());
    }
}

}  // namespace base
