// Files and threads, as the level tool needs them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace levels {

// Both throw std::runtime_error.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);

/// Runs `work` for every index below `count`, on `jobs` threads. Once it has taken a few seconds it reports its
/// progress on standard error, under `label`. The first exception is passed on.
void ForEachIndex(size_t count, int jobs, std::string_view label, const std::function<void(size_t)>& work);

}  // namespace levels
