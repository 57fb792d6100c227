// The kinds of glassware, and the measures that things placed on a tube go by.
#pragma once

namespace Kavri {

struct BottleData;

/// A mini tube is an ordinary one with covers over its slots.
enum class TubeModel { Ordinary, Tiny, Long10, Long16, Long20, Flask, Heart, Aquarium, TwoFloors, ThreeFloors };

/// The glassware for a tube of a level. A long tube of an unknown size is logged, and gets the shortest.
TubeModel TubeModelFor(const BottleData& data, int verGiantTube);

/// Of the ordinary tube, in board units from the middle of its mouth.
namespace tube {
inline constexpr float kHeight = 2;
inline constexpr float kTinyHeight = 0.8f;
inline constexpr float kHalfWidth = 0.3f;
inline constexpr float kInnerHalfWidth = 0.265f;
inline constexpr float kWall = kHalfWidth - kInnerHalfWidth;
inline constexpr float kLayerHeight = 0.4f;

/// The middle of a layer slot, 0 being the lowest.
constexpr float SlotY(int slot) {
    return kWall - kHeight + (static_cast<float>(slot) + 0.5f) * kLayerHeight;
}
}  // namespace tube

}  // namespace Kavri
