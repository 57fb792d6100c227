// The configuration files that the game ships, each read at start-up as the game reads it, so that a fault in any
// of them is reported before play rather than when the file is first needed.
#pragma once

#include <span>
#include <string_view>

namespace Kavri {

struct ShippedConfig {
    std::string_view file;  ///< As ReadConfigFile names it; empty for the features' list of files.
    /// Reads it, and GameConfig the files that it links. What is kept for later use stays in this world. Throws
    /// ConfigError.
    void (*read)();
};

std::span<const ShippedConfig> ShippedConfigs();

/// Reads one more of them that this world has not read yet; false once all are read. Throws ConfigError.
bool ReadNextShippedConfig();

/// Reads the rest. Throws ConfigError.
void ReadShippedConfigs();

}  // namespace Kavri
