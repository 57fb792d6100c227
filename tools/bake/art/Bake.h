#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Job {
    std::filesystem::path sources;
    std::filesystem::path output;
    /// Holds what was drawn before, under the hash of what it was drawn from. Checkouts may share one; empty for none.
    std::filesystem::path cache;
};

/// Brings the output's art/, fonts/, config/ and skeletons/ up to date, writing only what has changed. Returns a line
/// for each file that is at fault; the others are baked all the same.
std::vector<std::string> Bake(const Job& job);

}  // namespace bake
