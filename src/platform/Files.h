// Whole files, read and written at once. Bytes are held in std::string throughout the platform layer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The baked, read-only assets: share/fizzora beside the executable's folder.
const std::filesystem::path& AssetFolder();
/// The user's XDG data folder for the game.
std::filesystem::path DefaultDataFolder();

/// None if the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, making its folder if need be. On failure the old file stays as it was.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);
bool FileExists(const std::filesystem::path& file);
/// The files directly in a folder whose names match a pattern such as "level_*.txt", sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, const std::string& pattern = "*");

}  // namespace platform
