// The reorders themselves: they need no tube, only its layers and a source of chance.
#include "board/tube/BottleShuffle.h"

namespace Kavri::shuffle {

namespace {

constexpr int kPlainTries = 10;
// More tries than for a plain tube; ShuffleWithConstraint also spends one whenever no layer shows.
constexpr int kConstrainedTries = 100;

bool IsHidden(const std::shared_ptr<ColorData>& layer) {
    return layer->IsBlind();
}

/// Swaps each element from `end - 1` down to 1 with one at or below it.
void Pass(Layers& layers, size_t end, Random& random) {
    // A Fisher-Yates pass over the first `end` slots. Slots from `end` upward keep their layers,
    // and an `end` below 2 changes nothing.
    for (size_t n = end; n >= 2; --n) {
        const auto j = static_cast<size_t>(random(static_cast<int>(n)));
        std::swap(layers[n - 1], layers[j]);
    }
}

/// The lowest layer below the top that shows, or none.
std::optional<size_t> LowestShowing(const Layers& layers) {
    for (size_t i = 0; i + 1 < layers.size(); ++i) {
        if (!IsHidden(layers[i])) return i;
    }
    return std::nullopt;
}

}  // namespace

bool ListsAreEqual(const Layers& list1, const Layers& list2) {
    if (list1.size() != list2.size()) return false;
    for (size_t i = 0; i < list1.size(); ++i) {
        const bool bothHidden = IsHidden(list1[i]) && IsHidden(list2[i]);
        if (!bothHidden && list1[i]->CI != list2[i]->CI) return false;
    }
    return true;
}

Layers ShuffleWithoutConstraints(const Layers& start, Random& random) {
    for (int attempt = 0; attempt < kPlainTries; ++attempt) {
        Layers tried = start;
        Pass(tried, tried.size(), random);
        if (!ListsAreEqual(tried, start)) return tried;
    }
    // Chance found nothing, so the order is reversed. One that reads the same both ways has its
    // two lowest layers swapped: red, blue, red becomes blue, red, red. A tube of one colour stays
    // as it is.
    Layers reversed(start.rbegin(), start.rend());
    if (ListsAreEqual(reversed, start) && reversed.size() > 1) std::swap(reversed[0], reversed[1]);
    return reversed;
}

Layers ShuffleWithConstraint(const Layers& start, Random& random) {
    for (int attempt = 0; attempt < kConstrainedTries; ++attempt) {
        Layers tried = start;
        Pass(tried, tried.size(), random);
        if (IsHidden(tried.back())) {
            // A hidden top changes places with the lowest showing layer: red, hidden, hidden
            // becomes hidden, hidden, red. If no layer shows, each try ends here and the fallback
            // decides.
            const auto showing = LowestShowing(tried);
            if (!showing) continue;
            std::swap(tried[*showing], tried.back());
        }
        if (!ListsAreEqual(tried, start)) return tried;
    }
    return ApplyGuaranteedDifferentList(start, random);
}

Layers ApplyGuaranteedDifferentList(const Layers& start, Random& random) {
    Layers result = start;
    const auto topShowing = std::find_if(result.rbegin(), result.rend(), [](const auto& l) { return !IsHidden(l); });
    const bool hasShowing = topShowing != result.rend();
    if (hasShowing) {
        // Copied before the erase, which invalidates the iterator. A reverse iterator's base()
        // lies one past its element, hence the step by next.
        const auto layer = *topShowing;
        result.erase(std::next(topShowing).base());
        result.push_back(layer);
    }
    // Reached when the showing layer was already on top. Hidden, green, red rotates to green, red,
    // hidden, and the swap then gives hidden, red, green.
    if (ListsAreEqual(result, start) && result.size() > 1) {
        std::rotate(result.begin(), result.begin() + 1, result.end());
        if (IsHidden(result.back()) && hasShowing) {
            if (const auto showing = LowestShowing(result)) std::swap(result[*showing], result.back());
        }
    }
    // Stops one short of the end, so the top chosen above stays in place.
    if (result.size() >= 3) Pass(result, result.size() - 1, random);
    return result;
}

Layers ShuffleListOptimized(const Layers& start, bool hasRevealed, Random& random) {
    if (start.size() <= 1) return start;
    // Without hidden layers hasRevealed plays no part.
    if (std::ranges::none_of(start, IsHidden)) {
        if (start.size() == 2) return {start[1], start[0]};
        return ShuffleWithoutConstraints(start, random);
    }
    // Before its first reveal a tube with hidden layers keeps its order: the reveal is that shuffle's whole effect.
    return hasRevealed ? ShuffleWithConstraint(start, random) : start;
}

}  // namespace Kavri::shuffle
