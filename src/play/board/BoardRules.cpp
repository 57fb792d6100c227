/*
 * Computes a level's colours, layout, orders and texts from plain values, keeping no state of its
 * own. For the layout, FitToTallScreen gives the growth that PlaceBoard works into a placement,
 * and FitIntoRoom then corrects that placement in place, measuring the tubes through
 * BoardPlacement::Place. The order functions work on the caller's queue of colours, which
 * TakeOrderColour and RemoveFirst change and ColoursToOffer only reads.
 */
#include "play/board/BoardRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "board/level/LevelData.h"
#include "core/util/RandomHelper.h"

namespace Kavri::BoardRules {

std::vector<int> ColourIdsInOrder(const LevelData& level) {
    std::vector<int> ids;
    for (const auto& tube : level.B) {
        if (!tube) continue;
        for (const WaterData& slot : tube->C) {
            // Slots without a BIM are passed over. Ids 3, 5, 3, 7 give 3, 5, 7.
            if (slot.BIM && std::ranges::find(ids, slot.BIM->CI) == ids.end()) ids.push_back(slot.BIM->CI);
        }
    }
    return ids;
}

std::vector<int> PaletteIndices(int count, bool isLoopLevel) {
    std::vector<int> indices(static_cast<size_t>(std::max(count, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    // The draw is made either way, so that a looped level and a designed one leave the generator alike.
    std::vector<int> shuffled = indices;
    RandomUtils::Shuffle(shuffled);
    return isLoopLevel ? shuffled : indices;
}

float BoardScale(const Extent& extent, bool isBannerShown) {
    constexpr float kWide = 7;
    constexpr float kVeryTall = 13;
    constexpr float kTall = 12;
    constexpr float kBannerShrink = 0.05f;
    float scale = 0.9f;
    // Limits are inclusive, and width is tested together with the greatest height, so a wide board
    // gets 0.8 however low it is. A board 5 wide and 12 high gets 0.85, or 0.8 with a banner.
    if (extent.maxX - extent.minX >= kWide || extent.maxY - extent.minY >= kVeryTall) {
        scale = 0.8f;
    } else if (extent.maxY - extent.minY >= kTall) {
        scale = 0.85f;
    }
    return isBannerShown ? scale - kBannerShrink : scale;
}

base::Vec2 BoardPlacement::Place(base::Vec2 designed) const {
    const float k = 1.2f * scale;
    // The centre of the extent lands at x 0 and y shift + rise at any scale, since neither is
    // scaled here. The spread moves rows apart but leaves columns alone.
    return {k * 0.57f * (designed.x - centre.x), shift + k * 0.42f * spread * (designed.y - centre.y) + rise};
}

TallFit FitToTallScreen(float tallness, const Extent& extent, bool isBannerShown, float widestHalf, float tubeScale,
                        float halfScreenWidth) {
    constexpr float kSizeShare = 0.5f;
    constexpr float kRowShare = 0.6f;
    constexpr float kDropShare = 0.25f;
    constexpr float kReferenceHeight = 10;
    constexpr float kSideMargin = 0.15f;
    if (tallness <= 1) return {};
    const float scale = BoardScale(extent, isBannerShown);
    // Half the board's width as shown: half the span between the outer tubes' middles, plus half a
    // tube.
    const float halfWidth = scale * (kSpreadX * (extent.maxX - extent.minX) / 2 + widestHalf * tubeScale);
    const float widest = halfWidth > 0 ? (halfScreenWidth - kSideMargin) / halfWidth : 1;
    const float extra = tallness - 1;
    // A tallness of 1.2 asks for growth 1.1, spread 1.12 and drop 0.5. If the width leaves room
    // for only 1.04, growth stops there while the other two stay. The inner max keeps the clamp's
    // bounds in order when the board is already too wide, which gives growth 1.
    return {.growth = std::clamp(1 + extra * kSizeShare, 1.0f, std::max(widest, 1.0f)),
            .spread = 1 + extra * kRowShare,
            .drop = extra * kReferenceHeight * kDropShare};
}

BoardPlacement PlaceBoard(const PlacementInput& input) {
    constexpr float kRoomAbove = 0.5f;
    BoardPlacement placement;
    placement.scale = BoardScale(input.extent, input.isBannerShown) * input.tall.growth;
    placement.spread = input.tall.spread;
    placement.centre = input.extent.Centre();
    const float k = 1.2f * placement.scale;
    // Dividing by k makes the offset smaller for a larger board: at scale 0.9, k is 1.08 and the
    // shift -0.417. FitIntoRoom does not recompute it when it shrinks the board.
    placement.shift = (input.isDailyChallenge ? -0.85f : -0.45f) / k;
    // The room is added once, even when both reasons hold.
    if (input.makesRoomForGiant || input.isBannerShown) placement.shift += kRoomAbove;
    placement.rise = (input.isDailyChallenge && input.verDailyChallenge >= 2 ? 1.25f : 0.5f) - input.tall.drop;
    return placement;
}

namespace {

/// How far the board must come down to clear what is above it (negative: how far it may rise), and how far it must go
/// up to clear what is below it (negative: how far it may come down).
struct Misfit {
    // Starting from minus infinity lets the first tube set both values, so Measure needs at least
    // one tube for a finite result.
    float down = -INFINITY;
    float up = -INFINITY;
};

Misfit Measure(const BoardPlacement& placement, const std::vector<TubeReach>& tubes, float tubeScale,
               const BoardRoom& room) {
    Misfit misfit;
    const float size = tubeScale * placement.scale;
    for (const TubeReach& tube : tubes) {
        const base::Vec2 mouth = placement.Place(tube.designed);
        float ceiling = room.top;
        for (const Overhang& overhang : room.overhangs) {
            const float half = tube.halfWidth * size;
            // Only an overhang that overlaps the tube's width lowers its ceiling, and the lowest
            // such one counts; merely touching edges do not overlap.
            if (mouth.x + half > overhang.minX && mouth.x - half < overhang.maxX) {
                ceiling = std::min(ceiling, overhang.bottom);
            }
        }
        misfit.down = std::max(misfit.down, mouth.y + tube.above * size - ceiling);
        misfit.up = std::max(misfit.up, room.bottom - (mouth.y - tube.below * size));
    }
    return misfit;
}

}  // namespace

void FitIntoRoom(BoardPlacement& placement, const std::vector<TubeReach>& tubes, float tubeScale,
                 const BoardRoom& room) {
    constexpr float kShrink = 0.97f;
    constexpr int kMostShrinks = 20;
    if (tubes.empty()) return;
    for (int shrinks = 0;; ++shrinks) {
        const Misfit misfit = Measure(placement, tubes, tubeScale, room);
        // Moving the board down by d takes d from `down` and adds it to `up`, so the sum does not
        // change: the board can be made to fit by moving alone exactly when the sum is at most 0.
        // With down 0.3 and up -0.5, lowering it by 0.3 leaves up at -0.2. Otherwise it shrinks
        // and is measured again, at most 20 times, to about 54% of its scale.
        if (misfit.down + misfit.up <= 0 || shrinks == kMostShrinks) {
            if (misfit.down + misfit.up > 0) {
                // Still too tall: it overreaches both ends by the same.
                placement.rise += (misfit.up - misfit.down) / 2;
            } else if (misfit.down > 0) {
                placement.rise -= misfit.down;
            } else if (misfit.up > 0) {
                placement.rise += misfit.up;
            }
            return;
        }
        placement.scale *= kShrink;
    }
}

float SlotX(int index, int count) {
    constexpr float kSpacing = 250;
    // Centres the row on 0: three slots stand at -250, 0 and 250, two at -125 and 125.
    return kSpacing * static_cast<float>(index) - kSpacing / 2 * static_cast<float>(count - 1);
}

float WaterUpTime(int layers) {
    switch (layers) {
        case 2: return 0.5667f;
        case 3: return 0.6f;
        default: return 0.3667f;
    }
}

bool PoursLeftwards(float pourerX, float targetX) {
    constexpr float kEdge = 1.2f;
    if (targetX < -kEdge) return true;
    if (targetX > kEdge) return false;
    // Between the edges the pourer's own side decides; straight above the target counts as not
    // leftwards.
    return pourerX > targetX;
}

int TakeOrderColour(std::deque<int>& remaining, const std::vector<int>& openColours) {
    if (remaining.empty()) return -1;
    // With 2, 2, 5, 1 queued and 2 open, this takes 5 and leaves 2, 2, 1. If every queued colour
    // is open, the head goes.
    const auto fresh = std::ranges::find_if(
        remaining, [&](int colour) { return std::ranges::find(openColours, colour) == openColours.end(); });
    const auto taken = fresh != remaining.end() ? fresh : remaining.begin();
    const int colour = *taken;
    remaining.erase(taken);
    return colour;
}

std::vector<int> ColoursToOffer(const std::deque<int>& remaining, const std::vector<int>& openColours) {
    std::vector<int> offered;
    for (int colour : remaining) {
        if (std::ranges::find(openColours, colour) != openColours.end()) continue;
        if (std::ranges::find(offered, colour) == offered.end()) offered.push_back(colour);
    }
    // This fallback keeps duplicates, unlike the list above: 2, 2 queued with 2 open offers 2
    // twice.
    if (offered.empty()) offered.assign(remaining.begin(), remaining.end());
    return offered;
}

void RemoveFirst(std::deque<int>& remaining, int colour) {
    const auto found = std::ranges::find(remaining, colour);
    if (found != remaining.end()) remaining.erase(found);
}

std::string RemoveLastElement(std::string_view input) {
    if (input.size() <= 1) return {};
    // The path ends in a comma, so the search starts just before it: "1-2,3-4," gives "1-2,". The
    // check above keeps size - 2 from wrapping round.
    const size_t comma = input.rfind(',', input.size() - 2);
    if (comma == std::string_view::npos) return {};
    return std::string(input.substr(0, comma + 1));
}

std::vector<std::string> SplitDataByComma(std::string_view data, size_t maxLength) {
    std::vector<std::string> chunks;
    std::string chunk;
    bool isChunkStarted = false;
    size_t start = 0;
    while (true) {
        const size_t comma = data.find(',', start);
        const std::string_view piece =
            comma == std::string_view::npos ? data.substr(start) : data.substr(start, comma - start);
        // The 1 is the joining comma, which is dropped where a chunk breaks. With a limit of 7,
        // "1-2,3-4,5-6," gives "1-2,3-4" and "5-6,". An entry longer than the limit is kept whole
        // in a chunk over the limit.
        if (isChunkStarted && chunk.size() + 1 + piece.size() > maxLength) {
            if (!chunk.empty()) chunks.push_back(std::move(chunk));
            chunk.clear();
            isChunkStarted = false;
        }
        // The flag, not the chunk's length, tells whether a comma is due, because an empty piece
        // also starts a chunk.
        if (isChunkStarted) chunk += ',';
        chunk += piece;
        isChunkStarted = true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!chunk.empty()) chunks.push_back(std::move(chunk));
    return chunks;
}

std::string TimerText(int seconds) {
    // Minutes never roll over into hours: 3600 seconds give "60:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

bool IsTimerUrgent(int seconds) {
    constexpr int kUrgent = 10;
    return seconds <= kUrgent;
}

std::string GuideTextFor(int textCase) {
    // The case number is the index here, so reordering the lines changes what callers show.
    static const char* const kTexts[] = {
        "Tap to select bottle",
        "Tap to pour",
        "Pour water only onto the same color",
        "Fill full Giant Tube to win level",
        "Click to pour water",
        "Fill tubes with one color to complete level.",
        "Fill the Giant Tube and all other tubes to win!",
        "Awesome! The special bottle is complete! Fill all the small bottles to win.",
    };
    if (textCase < 0 || textCase >= static_cast<int>(std::size(kTexts))) return {};
    return kTexts[textCase];
}

float StartDelay(bool isTryAgain, bool isFirstTime) {
    constexpr float kBetweenLevels = 0.75f;
    return isTryAgain || isFirstTime ? 0 : kBetweenLevels;
}

}  // namespace Kavri::BoardRules
