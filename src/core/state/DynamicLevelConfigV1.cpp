/*
 * Picks the easier file for a level by walking its variants and spending the loss count on their
 * numOfLoses.
 */
#include "core/state/DynamicLevelConfigV1.h"

#include <algorithm>

#include "base/Log.h"

namespace Kavri {

void DynamicLevelInfo::Validate() const {
    // GetDynamicLevel divides by a sum of these counts plus 1, which is sure to stay positive only
    // while none is negative.
    base::Require(numOfLoses >= 0, "numOfLoses", "must not be negative");
    base::Require(!assetName.empty(), "assetName", "must name a level file");
}

bool DynamicLevelConfigV1::GetDynamicLevel(int continuousLoses, int levelNumber, std::string& assetName) const {
    assetName.clear();
    const auto data = std::ranges::find(datas, levelNumber, &DynamicLevelData::level);
    if (data == datas.end() || data->infos.empty()) return false;
    const std::vector<DynamicLevelInfo>& infos = data->infos;
    const int firstWait = infos.front().numOfLoses;
    if (continuousLoses < firstWait) return false;

    int total = 0;
    for (const DynamicLevelInfo& info : infos) total += info.numOfLoses;
    // Once the variants repeat, the last one gets a single try where the original level had its several.
    const bool isRepeating = continuousLoses >= total;
    // Counts 2, 3, 1 for A, B, C give total 6 and a cycle of 5: losses 2 to 4 give A, 5 gives B, 6
    // gives C, then 7 to 9 A, 10 B, 11 C.
    int walk = isRepeating ? (continuousLoses - total) % (total - firstWait + 1) : continuousLoses;

    // Stays the last variant when the walk stops at once, as each repeat begins.
    size_t chosen = infos.size() - 1;
    for (size_t i = 0; i + 1 < infos.size(); ++i) {
        const int step = i == 0 && isRepeating ? 1 : infos[i].numOfLoses;
        if (walk < step) break;
        walk -= step;
        chosen = i;
    }
    assetName = infos[chosen].assetName;
    return true;
}

void DynamicLevelConfigV1::test() const {
    for (int loses = from; loses <= to; ++loses) {
        std::string assetName;
        GetDynamicLevel(loses, level, assetName);
        base::LogInfo("{0} - {1}", loses, assetName);
    }
}

}  // namespace Kavri
