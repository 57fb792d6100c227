#pragma once

#include <string>

namespace Kavri {

/// For a broken installation: covers the picture with the message, and ends the program as failed once there has been
/// time to read it. Only the first call in a world shows.
void ShowFatalError(const std::string& message);

/// Sends every fatal error that the frame loop meets from now on to the fatal screen, which also logs it.
void ReportFatalErrorsOnScreen();

}  // namespace Kavri
