// Checks the files as they lie on disk, whoever made them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace levels {

struct CheckReport {
    int levels = 0;
    int solved = 0;                   ///< Boards, so a looped level counts once more for each cycle.
    std::vector<std::string> faults;  ///< Each begins with the name of a file.
};

/// Checks one level file's text: that it is well formed, sound and solvable, in the shipped design's loops too.
CheckReport CheckLevel(const std::string& name, std::string_view text);

/// Checks every level under `assets`, and that the levels, their lists and the tables in config/ agree.
CheckReport CheckSet(const std::filesystem::path& assets, int jobs);

}  // namespace levels
