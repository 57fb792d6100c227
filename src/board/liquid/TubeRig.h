// The skeleton of a tube, made from its glassware: the colour slots that the game paints, the channels that its
// clips key (fill per layer, slosh, cork) and every clip by its name.
//
// Its units are board units with the origin in the middle of the mouth. The bone "tube" carries the glass; its
// rotation is the tilt and its move the offset that brings the lip over the receiving tube.
#pragma once

#include <memory>
#include <string>

#include "board/tube/TubeModel.h"
#include "engine/skeleton/SkeletonData.h"

namespace Kavri {

struct TubeShape;

namespace rig {

inline constexpr const char* kTube = "tube";
inline constexpr const char* kLiquid = "liquid";
inline constexpr const char* kLip = "lip";
/// Where tags and keys ride, at the origin.
inline constexpr const char* kElements = "elements";
inline constexpr const char* kSlosh = "slosh";
inline constexpr const char* kCork = "cork";
inline constexpr const char* kPourEvent = "bat dau nuoc";
inline constexpr const char* kStopEvent = "tat dau nuoc";
inline constexpr const char* kReturnEvent = "return";
inline constexpr const char* kBubbleEvent = "phun bubble";
inline constexpr const char* kCloseTube = "close tube";
inline constexpr const char* kCloseTube2 = "close tube 2";
/// The pose of a completed tube at rest, with its cork in.
inline constexpr const char* kIdleDone = "Idle/done";

/// Where the lip is, from the tube's origin, while liquid leaves: over the middle of the receiving tube.
inline constexpr float kLipReachX = 0.517f;
/// When every pour clip lets liquid leave, in its own time.
inline constexpr float kPourStart = 0.5f;

std::string FillChannel(int layer);
std::string BodySlot(int layer);
std::string SurfaceSlot(int layer);
std::string HighlightSlot(int layer);
std::string PourClip(int before, int after);
std::string SettleClip(int layers);
std::string IdleClip(int layers);

/// Seconds of its own time that a pour of so many layers lets liquid run.
float PourSeconds(int layers);
/// The tilt, in degrees clockwise, at which the tube holds no more than so many layers.
float TiltHolding(const TubeShape& shape, int capacity, float layers);

/// One shared copy per kind and capacity.
std::shared_ptr<const engine::SkeletonData> TubeSkeleton(TubeModel model, int capacity);
/// The surface that rides on rising water: its splashes and settling.
std::shared_ptr<const engine::SkeletonData> SurfaceSkeleton();
/// The tap at the foot of a tube in the challenge where liquid leaves from the bottom: "open", "water out", "close"
/// and "idle", keying how far its handle has turned.
std::shared_ptr<const engine::SkeletonData> TapSkeleton();
/// The falling stream: "in", "idle" and "out", keying how far its head and its tail have fallen.
std::shared_ptr<const engine::SkeletonData> StreamSkeleton();

}  // namespace rig
}  // namespace Kavri
