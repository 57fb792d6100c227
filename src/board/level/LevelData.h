#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/BottleData.h"

namespace Kavri {

/// One level file. A plain copy shares its tubes with the original; base::DeepCopy does not.
struct LevelData {
    int CC = 0;
    std::string LId;
    std::vector<std::shared_ptr<BottleData>> B;  ///< A tube's id is its index here.
    std::vector<int> lstOrderCI;                 ///< The colours that the order bags ask for, in turn.
    FIELDS(CC, LId, B, lstOrderCI)
    void Validate() const;

    /// Logs an error that names the file, and gives none, when the text is malformed.
    static std::shared_ptr<LevelData> Parse(std::string_view text, std::string_view fileName);
    /// The same, and none too when the level cannot be played, as LevelFaults.h tells. A daily level's file name
    /// begins with "daily_".
    static std::shared_ptr<LevelData> ReadPlayable(std::string_view text, std::string_view fileName);
};

}  // namespace Kavri
