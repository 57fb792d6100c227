/*
 * Maps each removed layer to a record position, searches downward from an empty one, and uses a
 * set to drop a position reached twice.
 */
#include "board/tube/KeyPositions.h"

#include <algorithm>
#include <set>

namespace Kavri {

std::vector<int> UncoveredKeyPositions(const std::vector<std::shared_ptr<CustomColorData>>& keys, int countAfter,
                                       int capacity, int numColorRemove, int sameBelow) {
    std::vector<int> positions;
    std::set<int> taken;
    for (int i = 0; i < numColorRemove; ++i) {
        // Starts at the layer now on top: with 2 left and 2 removed, positions 1 and 2.
        int position = std::clamp(countAfter + i - 1, 0, capacity);
        if (position >= std::ssize(keys)) continue;
        for (int step = 1; !keys[position] && step <= sameBelow && position - step >= 0; ++step) {
            if (keys[position - step]) position -= step;
        }
        if (!keys[position] || keys[position]->KLT <= 0 || !taken.insert(position).second) continue;
        positions.push_back(position);
    }
    return positions;
}

}  // namespace Kavri
