/*
 * Chooses the glassware for a bottle and works out its shape. TubeShape::Of calls Make the first
 * time a model is asked for, measures each chamber's full area and keeps the result for later
 * calls. LayerArea and LevelOf then turn numbers of layers into areas and upright heights, with
 * the mouth at y = 0 and the hollows below it.
 */
#include "board/liquid/TubeShape.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "board/level/BottleData.h"

namespace Kavri {

using namespace base;
namespace {

constexpr float kWall = tube::kWall;
constexpr float kInner = tube::kInnerHalfWidth;

/// A straight tube whose layers are `layer` high, with the headroom of an ordinary tube above the full level.
TubeShape Straight(int capacity, float height, float innerHalfWidth) {
    TubeShape shape;
    shape.capacity = capacity;
    shape.height = height;
    const float bottom = kWall - height;
    const float headroom = tube::kHeight - kWall - tube::kLayerHeight * 4;
    const Vessel vessel = Vessel::Tube(height - kWall, innerHalfWidth);
    // The lower level wins: the ordinary headroom, or 82% of the way up the hollow, which keeps a
    // short tube from filling nearly to its rim. A hollow 1 deep is capped at y = -1 + 0.82 =
    // -0.18.
    shape.chambers.push_back({vessel, std::min(-headroom, bottom + (height - kWall) * 0.82f)});
    return shape;
}

TubeShape Giant(std::vector<Chamber> chambers, float height) {
    TubeShape shape;
    shape.capacity = 0;
    shape.isGiant = true;
    shape.height = height;
    shape.wall = 0.05f;
    shape.chambers = std::move(chambers);
    return shape;
}

/// A tank whose full level leaves a strip below its rim.
Chamber TankChamber(float height, float halfWidth, float corner, float top, int capacity = 0) {
    return {Vessel::Tank(height, halfWidth, corner, top), top - 0.12f, capacity};
}

TubeShape Make(TubeModel model) {
    switch (model) {
        case TubeModel::Ordinary: return Straight(4, tube::kHeight, kInner);
        case TubeModel::Tiny: {
            TubeShape shape = Straight(2, 1.2f, kInner);
            // Replaces the level that Straight chose, and must do so before Of measures fullArea,
            // or layers would be sized for the old level.
            shape.chambers[0].fullLevel = -0.365f;
            return shape;
        }
        case TubeModel::Long10: return Straight(10, 3.0f, 0.3f);
        case TubeModel::Long16: return Straight(16, 3.6f, 0.3f);
        case TubeModel::Long20: return Straight(20, 4.1f, 0.3f);
        case TubeModel::Flask: {
            const Vessel vessel = Vessel::Flask(3.35f, 1.25f, 0.3f);
            // Full to the shoulder, where the neck begins.
            return Giant({{vessel, vessel.Rows()[vessel.Rows().size() - 2].y}}, 3.4f);
        }
        case TubeModel::Heart: {
            const Vessel vessel = Vessel::Heart(3.35f, 1.55f, 0.3f, 0.5f);
            // Heart ends its rows with the neck's foot and the mouth, so the third from the end is
            // the top of the lobes.
            return Giant({{vessel, vessel.Rows()[vessel.Rows().size() - 3].y}}, 3.4f);
        }
        case TubeModel::Aquarium: return Giant({TankChamber(2.9f, 1.7f, 0.4f, 0)}, 2.95f);
        case TubeModel::TwoFloors: {
            TubeShape shape =
                Giant({TankChamber(1.25f, 1.2f, 0.3f, 0, 4), TankChamber(1.6f, 1.55f, 0.35f, -1.75f)}, 3.4f);
            // Starts at y = -0.2, just under the upper floor's full level of -0.12, and ends at
            // -1.9, just under the lower one's -1.87. If a tank moves, its pipe must move too.
            shape.pipes.push_back({{1.05f, -0.2f}, {1.42f, -0.2f}, {1.42f, -1.55f}, {1.2f, -1.55f}, {1.2f, -1.9f}});
            return shape;
        }
        case TubeModel::ThreeFloors: {
            TubeShape shape = Giant({TankChamber(0.95f, 0.95f, 0.25f, 0, 3), TankChamber(1.05f, 1.2f, 0.28f, -1.35f, 4),
                                     TankChamber(1.2f, 1.5f, 0.3f, -2.8f)},
                                    4.05f);
            shape.pipes.push_back({{0.8f, -0.15f}, {1.15f, -0.15f}, {1.15f, -1.2f}, {0.95f, -1.2f}, {0.95f, -1.5f}});
            shape.pipes.push_back(
                {{-1.05f, -1.5f}, {-1.38f, -1.5f}, {-1.38f, -2.65f}, {-1.2f, -2.65f}, {-1.2f, -2.95f}});
            return shape;
        }
    }
    return Straight(4, tube::kHeight, kInner);
}

}  // namespace

float Chamber::LayerArea(int layersWhenFull) const {
    if (layersWhenFull <= 0) return 0;
    // NaN means that the chamber did not come through Of; its area is then measured afresh on each
    // call.
    const float full = std::isnan(fullArea) ? vessel.AreaBelow({0, 1}, fullLevel) : fullArea;
    return full / static_cast<float>(layersWhenFull);
}

// Goes by area because a rounded foot makes equal layers unequal in height. As many layers as
// layersWhenFull reach fullLevel; none give the lowest point.
float Chamber::LevelOf(float layers, int layersWhenFull) const {
    return vessel.LevelFor({0, 1}, layers * LayerArea(layersWhenFull));
}

float TubeShape::WidestHalfWidth() const {
    float widest = 0;
    for (const Chamber& chamber : chambers) {
        for (const Vessel::Row& row : chamber.vessel.Rows()) widest = std::max(widest, row.halfWidth);
    }
    return widest + wall;
}

TubeModel TubeModelFor(const BottleData& data, int verGiantTube) {
    // The order of the tests decides: a spawn bottle is Tiny even when it is also big or long, and
    // big goes before long.
    if (data.isSpawn()) return TubeModel::Tiny;
    if (data.isBigBottle) {
        switch (data.bigBottleShapeId) {
            case 2: return TubeModel::Heart;
            case 3: return verGiantTube >= 2 ? TubeModel::ThreeFloors : TubeModel::Aquarium;
            case 4: return TubeModel::TwoFloors;
            default: return TubeModel::Flask;
        }
    }
    if (!data.isLongBottle) return TubeModel::Ordinary;
    const int capacity = data.Capacity();
    if (capacity == 16) return TubeModel::Long16;
    if (capacity == 20) return TubeModel::Long20;
    // Any other count gets the shortest glass.
    if (capacity != 10) LogWarning("Don't have tube : {}", capacity);
    return TubeModel::Long10;
}

const TubeShape& TubeShape::Of(TubeModel model) {
    static std::map<TubeModel, TubeShape> shapes;
    auto found = shapes.find(model);
    if (found == shapes.end()) {
        TubeShape made = Make(model);
        for (Chamber& chamber : made.chambers) chamber.fullArea = chamber.vessel.AreaBelow({0, 1}, chamber.fullLevel);
        found = shapes.emplace(model, std::move(made)).first;
    }
    // Map entries do not move, so this reference stays good while other models are added.
    return found->second;
}

}  // namespace Kavri
