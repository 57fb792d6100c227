/*
 * Turns linear progress into eased progress, by a named ease or by a keyed curve. Evaluate settles
 * the two ends first, answers the plain and flash eases itself, and passes the rest to Standard.
 * There the position in the enumeration selects a family and a side, and the out and in-out sides
 * are mirrored from the family's "in" curve. Curve works apart from this and reads only its own
 * keys.
 */
#include "engine/motion/Ease.h"

#include <algorithm>

#include "base/Math.h"

namespace engine {
namespace {

// Each family is defined by its "in" curve; the enumeration lists them in this order, three eases to a family.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four parabolas of equal width factor, each shifted to its own lowest point. They meet at 1: at t
// = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
    const auto arc = [t](float peakAt, float peak) {
        return 7.5625f * (t - peakAt / 2.75f) * (t - peakAt / 2.75f) + peak;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float In(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // At t = 0 this is 2^-10, not 0, so the exact start relies on Evaluate answering t <= 0
        // beforehand. Elastic has the same factor.
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}

float Standard(Ease ease, float t, float overshoot) {
    // OutCubic lies 7 places after InSine: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out. Reordering the
    // eases in the header breaks this.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    switch (static_cast<Side>(index % kSides)) {
        case Side::In: return In(family, t, overshoot);
        case Side::Out: return 1 - In(family, 1 - t, overshoot);
        case Side::InOut: break;
    }
    // Each half covers half the distance, so it must overshoot further to look the same.
    overshoot *= 1.525f;
    // The second half is the first turned about the middle: for InOutQuad, t = 0.75 gives 1 - 0.25
    // / 2 = 0.875.
    return t < 0.5f ? In(family, 2 * t, overshoot) / 2 : 1 - In(family, 2 - 2 * t, overshoot) / 2;
}

// A zigzag that reaches 1 at t = 1/3, 0 at 2/3 and 1 again at the end.
float ThereBackThere(float t) {
    return 1 - std::abs(std::fmod(3 * t, 2.0f) - 1);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The end is tested before the start and before Hold, so a finished ease gives exactly 1, and
    // Instant gives 1 even at t = 0.
    if (t >= 1 || ease == Ease::Instant) return 1;
    if (t <= 0) return 0;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Hold: return 0;
        case Ease::Flash: return ThereBackThere(t);
        case Ease::InFlash: return Evaluate(Ease::InQuad, ThereBackThere(t));
        case Ease::OutFlash: return Evaluate(Ease::OutQuad, ThereBackThere(t));
        case Ease::InOutFlash: return Evaluate(Ease::InOutQuad, ThereBackThere(t));
        default: return Standard(ease, t, overshoot);
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key& previous = *std::prev(next);
    // Never zero, even when keys share a time: upper_bound puts `next` strictly after `time`, and
    // `previous` is at or before it.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float slopes = previous.outSlope * (1 - t) - next->inSlope * t;
    // Slopes are per unit of time, hence the span. The factor t * (1 - t) vanishes at both keys,
    // so the curve passes through their values.
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) + slopes * span * t * (1 - t);
}

}  // namespace engine
