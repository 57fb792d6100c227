// How the testers' entries read their fields: strictly. Text that does not read as what the entry wants, a list that
// does not split into its parts, or a value out of its range is refused with one line of the log that names the
// entry, and the entry then changes nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/CheatPanel.h"

namespace Kavri::CheatInput {

using Entry = _KavriModules::ICheatPanel::CheatCodeParam;
using Panel = _KavriModules::ICheatPanel;

/// The text of the entry's field; empty when it has no such field.
std::string Text(const Entry& entry, size_t field = 0);
/// Logs one line that names the entry and says why it did nothing.
void Refuse(const Entry& entry, std::string_view why);

/// The field as a whole number from `least` to `most`.
std::optional<int> Int(const Entry& entry, int least = INT_MIN, int most = INT_MAX, size_t field = 0);
std::optional<int64_t> Long(const Entry& entry, int64_t least = INT64_MIN, int64_t most = INT64_MAX, size_t field = 0);
std::optional<double> Number(const Entry& entry, double least, double most, size_t field = 0);
/// The field split at `separator`, untrimmed, into `least` to `most` parts.
std::optional<std::vector<std::string>> Split(const Entry& entry, char separator, size_t least, size_t most = SIZE_MAX);
/// The same, each part a whole number from `least` to `most`.
std::optional<std::vector<int>> Ints(const Entry& entry, char separator, size_t fewest, size_t most, int least,
                                     int greatest);

/// A button with one unlabelled field holding `initial` at first.
Panel::Entry AddField(Panel& panel, std::string text, base::Json initial, Panel::Callback onClick);

}  // namespace Kavri::CheatInput
