// The rules of a level that need no scene: colour mapping, the board's scale and places, the order queue, the move
// path sent as analytics, the timer's text and the tutorial's texts. InGameGroup applies them.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Kavri {

struct LevelData;

namespace BoardRules {

// ---- Colours

/// The colour ids of a level's layers, tubes in order and slots bottom to top, each at its first appearance.
std::vector<int> ColourIdsInOrder(const LevelData& level);

/// The palette index of the i-th colour id: i, or in a looped level the i-th element of a shuffled 0 ... count - 1.
std::vector<int> PaletteIndices(int count, bool isLoopLevel);

// ---- The board's layout

/// The span of the designed positions of a level's tubes.
struct Extent {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    base::Vec2 Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

/// Wide boards and tall ones are shown smaller, and all a little smaller while a banner shows.
float BoardScale(const Extent& extent, bool isBannerShown);

/// Designed units to world units, across and up, at scale 1: columns 1.4 apart in a file stand 0.958 apart.
inline constexpr float kSpreadX = 1.2f * 0.57f;
inline constexpr float kSpreadY = 1.2f * 0.42f;

struct BoardPlacement {
    float scale = 1;
    base::Vec2 centre{0};
    /// How far the board's middle lies below the tube parent's origin, in the parent's units.
    float shift = 0;
    /// Raises every tube, in the parent's units.
    float rise = 0.5f;
    /// Stretches the distances between rows.
    float spread = 1;

    /// A tube's place under the tube parent.
    base::Vec2 Place(base::Vec2 designed) const;
};

/// How much a board grows, spreads and comes down (in world units) on a screen taller than the reference.
struct TallFit {
    float growth = 1;
    float spread = 1;
    float drop = 0;
};

struct PlacementInput {
    Extent extent;
    bool isDailyChallenge = false;
    int verDailyChallenge = 1;
    bool isBannerShown = false;
    /// Giant versions 3 and 4 make room for a giant tube by moving the board up.
    bool makesRoomForGiant = false;
    /// On a screen taller than the reference: how much larger the board is shown, its rows' spread, and how far it
    /// comes down, in world units.
    TallFit tall;
};

/// How much a board grows, spreads and comes down on a screen `tallness` times as tall as the reference at the same
/// width, so that it fills the extra height as it fills the reference screen, standing near the helper bar: each by a
/// share of that height, and it grows only as far as the screen's width leaves room for the outer tubes. Widths are in
/// world units; `widestHalf` is in a tube's own units.
TallFit FitToTallScreen(float tallness, const Extent& extent, bool isBannerShown, float widestHalf, float tubeScale,
                        float halfScreenWidth);

BoardPlacement PlaceBoard(const PlacementInput& input);

/// A tube as the fit sees it: where it was designed, and how far it reaches from its mouth, in its own units.
struct TubeReach {
    base::Vec2 designed{0};
    float below = 0;
    float above = 0;
    float halfWidth = 0;
};

/// Something that hangs over the board, in world units: the tubes beneath it stay below its foot.
struct Overhang {
    float minX = 0;
    float maxX = 0;
    float bottom = 0;
};

/// The room that the board may fill, in world units, between the screen's furniture above and below it.
struct BoardRoom {
    float top = 0;
    float bottom = 0;
    std::vector<Overhang> overhangs;
};

/// Lowers or raises the placed board into the room, and shrinks it only when it cannot fit as it is; a board that fits
/// is left where it was placed. `tubeScale` turns a tube's own units into the board's, at scale 1.
void FitIntoRoom(BoardPlacement& placement, const std::vector<TubeReach>& tubes, float tubeScale,
                 const BoardRoom& room);

/// Where the slot at `index` of `count` stands on the shelf, in canvas units from its middle.
float SlotX(int index, int count);

// ---- Pours

/// The seconds that poured liquid takes to rise, by the number of layers.
float WaterUpTime(int layers);

/// Whether the pourer tilts to its left. A target near an edge of the board is always poured from the inside.
bool PoursLeftwards(float pourerX, float targetX);

// ---- Orders

/// The colour that an order bag opened by the helper takes, which leaves the queue: the first queued colour that no
/// open bag shows, else the head of the queue. -1 for an empty queue.
int TakeOrderColour(std::deque<int>& remaining, const std::vector<int>& openColours);

/// The colours that the extra-bag popup offers: the distinct queued ones that no open bag shows, in queue order; if
/// there are none, the whole queue.
std::vector<int> ColoursToOffer(const std::deque<int>& remaining, const std::vector<int>& openColours);

/// Takes the first queued order of that colour out, keeping the others' order.
void RemoveFirst(std::deque<int>& remaining, int colour);

// ---- The move path: "from-to," for each pour

/// The path without its last entry.
std::string RemoveLastElement(std::string_view input);

/// Whole entries, in chunks of at most `maxLength` characters where an entry allows.
std::vector<std::string> SplitDataByComma(std::string_view data, size_t maxLength);

// ---- Texts

/// "01:05".
std::string TimerText(int seconds);
/// Red from ten seconds down.
bool IsTimerUrgent(int seconds);

/// The tutorial's guide line for a case, or an empty text.
std::string GuideTextFor(int textCase);

/// A level's start waits a moment after the previous level, unless it is a retry, or the run's first.
float StartDelay(bool isTryAgain, bool isFirstTime);

}  // namespace BoardRules
}  // namespace Kavri
