/*
 * Reads level text in two stages: Parse builds the record and refuses malformed text, and
 * ReadPlayable goes on to refuse levels with play faults. Both log the reason and return null on
 * failure.
 */
#include "board/level/LevelData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "board/level/LevelFaults.h"

namespace Kavri {

void LevelData::Validate() const {
    // Later checks dereference every tube without testing it.
    base::Require(std::ranges::find(B, nullptr) == B.end(), "B", "a tube is null");
}

std::shared_ptr<LevelData> LevelData::Parse(std::string_view text, std::string_view fileName) {
    try {
        auto level = std::make_shared<LevelData>(base::FromJson<LevelData>(base::Json::Parse(text)));
        // Inside the try, so an empty level is reported like malformed text.
        base::Require(!level->B.empty(), "B", "a level needs tubes");
        return level;
    } catch (const base::JsonError& error) {
        base::LogError("The level file {} is malformed: {}", fileName, error.what());
        return nullptr;
    }
}

std::shared_ptr<LevelData> LevelData::ReadPlayable(std::string_view text, std::string_view fileName) {
    std::shared_ptr<LevelData> level = Parse(text, fileName);
    if (!level) return nullptr;
    const std::vector<std::string> faults = FindPlayFaults(*level, fileName.starts_with("daily_"));
    if (faults.empty()) return level;
    // Lists all faults found, not just the first.
    base::LogError("The level file {} cannot be played: {}", fileName, fmt::join(faults, "; "));
    return nullptr;
}

}  // namespace Kavri
