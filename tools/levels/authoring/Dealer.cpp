// A level's liquid comes in sets of four layers, one to a bag, numbered in the order of their bags. A tube that opens
// only after some sets are finished is given layers of later sets alone, which makes most deals solvable.
#include "levels/authoring/Dealer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "levels/authoring/Layout.h"
#include "levels/authoring/LevelRole.h"

namespace levels {
namespace {

constexpr int kTubeSlots = Kavri::BottleData::kOrdinaryCapacity;
constexpr int kHighestCounter = 5;
constexpr float kMostClumping = 0.3f;

/// The free room on a board: tubes left empty, and tubes' worth of gaps spread over the others.
struct Room {
    int emptyTubes;
    int gapTubes;
};
constexpr std::array<Room, 6> kRoomByEase = {{{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}};

class Dealer {
public:
    Dealer(const Recipe& recipe, float ease, base::RandomSource& random) : m_Recipe(recipe), m_Random(random) {
        const float rung = std::min(ease, 0.999f) * kRoomByEase.size();
        m_Room = kRoomByEase[static_cast<size_t>(rung)];
        m_Clumping = (rung - std::floor(rung)) * kMostClumping;
    }

    std::optional<Kavri::LevelData> Run() {
        MixStock();
        DealBlocks();
        DealTray();
        DealCarpet();
        DealCountedTubes();
        const int lockBoxes = DealLockBoxes();
        DealSpawnTubes();
        DealFreeTubes(lockBoxes);
        return Arrange();
    }

private:
    int Between(int low, int high) { return m_Random.Range(low, high + 1); }
    /// The most sets that an obstacle may wait for.
    int LongestWait() const { return std::clamp(m_Recipe.sets / 2, 1, kHighestCounter); }

    void MixStock() {
        for (int set = 0; set < m_Recipe.sets; ++set) {
            m_SetColours.push_back(set % m_Recipe.colours + 1);
            m_Stock.insert(m_Stock.end(), kTubeSlots, set);
        }
        m_Random.Shuffle(m_SetColours);
        m_Unclaimed.resize(std::min(LongestWait() + 2, m_Recipe.sets));
        std::iota(m_Unclaimed.begin(), m_Unclaimed.end(), 0);
        m_Random.Shuffle(m_Unclaimed);

        if (const auto& centrepiece = m_Recipe.centrepiece) {
            m_SetColours.push_back(m_Recipe.colours + 1);
            m_Stock.insert(m_Stock.end(), centrepiece->slots - centrepiece->startLayers, m_Recipe.sets);
        }
    }

    /// Up to `count` layers, from `firstSet` and the sets after it.
    std::vector<int> Draw(int count, int firstSet = 0) {
        std::vector<int> colours;
        while (std::ssize(colours) < count) {
            const auto allowed = std::ranges::lower_bound(m_Stock, firstSet);
            if (allowed == m_Stock.end()) break;
            auto layer = allowed + m_Random.Range(0, static_cast<int>(m_Stock.end() - allowed));
            if (!colours.empty() && m_Random.Value() < m_Clumping) {
                const auto like =
                    std::find_if(allowed, m_Stock.end(), [&](int set) { return m_SetColours[set] == colours.back(); });
                if (like != m_Stock.end()) layer = like;
            }
            colours.push_back(m_SetColours[*layer]);
            m_Stock.erase(layer);
        }
        return colours;
    }

    Sketch FullTubeAfter(int sets) { return Sketch(Draw(kTubeSlots, sets)); }

    /// An early set that no other obstacle is meant for.
    int ClaimSet() {
        std::ranges::rotate(m_Unclaimed, m_Unclaimed.begin() + 1);
        return m_Unclaimed.back();
    }

    /// A tube with the first layers of a set, for the rest to be poured into.
    Sketch StartOf(int set) {
        const int count = Between(1, 2);
        const auto first = std::ranges::find(m_Stock, set);
        m_Stock.erase(first, first + count);
        return Sketch(std::vector(count, m_SetColours[set]));
    }

    void DealBlocks() {
        for (int i = 0; i < m_Recipe.TubesWith(Feature::Block); ++i)
            m_Groups.push_back({StartOf(ClaimSet()).Blocked()});
    }

    void DealTray() {
        const int size = m_Recipe.TubesWith(Feature::Tray);
        if (size == 0) return;
        const int set = ClaimSet();
        std::vector<Sketch> tray = {StartOf(set).OnTray(1)};
        while (std::ssize(tray) < size) tray.push_back(FullTubeAfter(set + 1).OnTray(1));
        m_Random.Shuffle(tray);
        m_Groups.push_back(tray);
    }

    void DealCarpet() {
        std::vector<Sketch> carpet;
        for (int wait = m_Recipe.TubesWith(Feature::Carpet); wait > 0; --wait) {
            carpet.push_back(FullTubeAfter(wait).UnderCarpet(1));
        }
        m_Groups.push_back(carpet);
    }

    void DealCountedTubes() {
        for (int i = 0; i < m_Recipe.TubesWith(Feature::Frozen); ++i) {
            const int bags = Between(1, LongestWait());
            m_Groups.push_back({FullTubeAfter(bags).Frozen(bags)});
        }
        for (int i = 0; i < m_Recipe.TubesWith(Feature::Cover); ++i) {
            const int wait = Between(1, LongestWait());
            const int colour = m_SetColours[wait - 1];
            const auto bags = std::count(m_SetColours.begin(), m_SetColours.begin() + wait, colour);
            m_Groups.push_back({FullTubeAfter(wait).Covered(colour, static_cast<int>(bags))});
        }
    }

    /// Gives the number of boxes.
    int DealLockBoxes() {
        constexpr int kMostInBox = 3;
        int boxes = 0;
        for (int left = m_Recipe.TubesWith(Feature::LockBox); left > 0;) {
            ++boxes;
            std::vector<Sketch> box(left <= 2 ? left : Between(2, kMostInBox));
            for (Sketch& tube : box) tube = FullTubeAfter(1).InLockBox(boxes);
            left -= static_cast<int>(box.size());
            m_Groups.push_back(box);
        }
        return boxes;
    }

    void DealSpawnTubes() {
        for (int i = 0; i < m_Recipe.TubesWith(Feature::Spawn); ++i) {
            Sketch tube(Draw(1));
            m_Groups.push_back({tube.Spawning(Draw(Between(2, kHighestCounter - 1)))});
        }
    }

    /// The heights of the tubes that share what is left of the stock.
    std::vector<int> FreeTubeHeights() {
        const int layers = static_cast<int>(m_Stock.size());
        std::vector<int> heights((layers + kTubeSlots - 1) / kTubeSlots + m_Room.gapTubes, kTubeSlots);
        for (auto gaps = std::ssize(heights) * kTubeSlots - layers; gaps > 0; --gaps) {
            // The taller of two, so that the gaps are shallow and many.
            int* first = &m_Random.Pick(heights);
            int* second = &m_Random.Pick(heights);
            int* height = *first >= *second ? first : second;
            if (*height <= 1) height = &*std::ranges::max_element(heights);
            --*height;
        }
        std::ranges::sort(heights, std::greater());
        return heights;
    }

    void DealFreeTubes(int keys) {
        std::vector<Sketch> tubes;
        for (const int height : FreeTubeHeights()) {
            Sketch& tube = tubes.emplace_back(Draw(height));
            const int number = static_cast<int>(tubes.size());
            if (number <= keys && height > 1) tube.WithKey(number, Between(0, std::max(height - 3, 0)));
            if (number <= m_Recipe.TubesWith(Feature::Hidden)) tube.Hiding(Between(2, 3));
        }
        for (const Sketch& tube : tubes) m_Groups.push_back({tube});
    }

    /// The tubes with liquid come first, in any order that keeps a group together; the locked ones come last.
    std::optional<Kavri::LevelData> Arrange() {
        m_Random.Shuffle(m_Groups);
        std::vector<Sketch> tubes;
        for (const auto& group : m_Groups) tubes.insert(tubes.end(), group.begin(), group.end());
        const int tags = m_Recipe.TubesWith(Feature::Tag);
        for (int i = 0; i < tags; ++i) tubes.push_back(Sketch().Tagged(m_SetColours[ClaimSet()]));
        tubes.resize(tubes.size() + std::max(m_Room.emptyTubes - (tags + 1) / 2, 0));
        if (m_Recipe.centrepiece) tubes.push_back(CentrepieceTube());
        tubes.push_back(Sketch().Locked());

        Kavri::LevelData level = MakeLevel(tubes, Orders());
        if (LayOut(level)) return level;
        level.B.push_back(std::make_shared<Kavri::BottleData>(Sketch().Locked().Record()));
        return LayOut(level) ? std::optional(level) : std::nullopt;
    }

    Sketch CentrepieceTube() const {
        const Centrepiece& centrepiece = *m_Recipe.centrepiece;
        Sketch tube(std::vector(centrepiece.startLayers, m_SetColours.back()));
        if (!centrepiece.shape) return tube.Long(centrepiece.slots);
        return tube.Giant(centrepiece.slots, *centrepiece.shape, centrepiece.animal);
    }

    /// The game hides the bags in the daily challenge and beside a giant.
    std::vector<int> Orders() const {
        if (LevelRole::Of(m_Recipe.name).IsDaily() || (m_Recipe.centrepiece && m_Recipe.centrepiece->shape)) return {};
        return {m_SetColours.begin(), m_SetColours.begin() + m_Recipe.sets};
    }

    const Recipe& m_Recipe;
    base::RandomSource& m_Random;
    Room m_Room{};
    float m_Clumping = 0;           ///< The chance that a layer copies the one below it.
    std::vector<int> m_SetColours;  ///< The centrepiece's liquid counts as one more set, the last.
    std::vector<int> m_Stock;       ///< The set of each layer not yet dealt, ascending.
    std::vector<int> m_Unclaimed;
    std::vector<std::vector<Sketch>> m_Groups;  ///< Tubes that must stand side by side.
};

}  // namespace

std::optional<Kavri::LevelData> Deal(const Recipe& recipe, float ease, base::RandomSource& random) {
    return Dealer(recipe, ease, random).Run();
}

}  // namespace levels
