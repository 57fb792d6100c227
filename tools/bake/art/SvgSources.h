#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace bake {

/// Told of each file that cannot be baked, and why.
using Complain = std::function<void(const std::filesystem::path& file, const std::string& problem)>;

struct SvgSource {
    std::filesystem::path file;
    /// Stands alone: its variant's values are filled in, and what it uses of other files is copied into it. Only its
    /// emoji are still to be drawn.
    std::string svg;
    /// From the root element.
    std::map<std::string, std::string> attributes;
};

/// Every sprite that the files under a folder make, by name. assets/README.md describes them.
std::map<std::string, SvgSource> ReadSvgSources(const std::filesystem::path& folder, const Complain& complain);

}  // namespace bake
