#pragma once

#include <string_view>

namespace Kavri {

/// Logs the damage, and moves the device store's entry to "Damaged.<key>.<number>", where no save will replace it and
/// support may still make something of it.
void SetDamagedEntryAside(std::string_view key, std::string_view entryName, std::string_view reason);

}  // namespace Kavri
