// The files of the level package as the core reads them: its level lists and the levels that override others.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavri {

/// The services open the level package and hand in, for the world, how to read it; until then it holds no file.
struct PackagedFiles {
    /// The text of a file such as "level_12.txt", or none if there is no such file.
    using Reader = std::optional<std::string> (*)(std::string_view fileNameWithExtension);
    using Finder = bool (*)(std::string_view fileNameWithExtension);

    static void Serve(Reader read, Finder has);
    static std::optional<std::string> Read(std::string_view fileNameWithExtension);
    static bool Has(std::string_view fileNameWithExtension);
};

}  // namespace Kavri
