// Reads the write-ahead journal of the save as SQLite writes it, to tell a journal that was cut short by a kill, which
// loses nothing that was saved, from one that was damaged afterwards, which SQLite would pass over in silence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Why a journal's finished saves cannot all be read back, or none if they can.
std::optional<std::string> FindLostSaves(std::string_view journal);

}  // namespace platform
