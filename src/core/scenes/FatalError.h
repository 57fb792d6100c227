#pragma once

#include <string>

namespace Kavri {

/// For a broken installation: covers the picture with the message, and ends the program as failed once there has been
/// time to read it.
void ShowFatalError(const std::string& message);

}  // namespace Kavri
