#include "board/level/LevelData.h"

#include <algorithm>

#include "base/Log.h"

namespace Kavri {

void LevelData::Validate() const {
    base::Require(std::ranges::find(B, nullptr) == B.end(), "B", "a tube is null");
}

std::shared_ptr<LevelData> LevelData::Parse(std::string_view text, std::string_view fileName) {
    try {
        auto level = std::make_shared<LevelData>(base::FromJson<LevelData>(base::Json::Parse(text)));
        base::Require(!level->B.empty(), "B", "a level needs tubes");
        return level;
    } catch (const base::JsonError& error) {
        base::LogError("The level file {} is malformed: {}", fileName, error.what());
        return nullptr;
    }
}

}  // namespace Kavri
