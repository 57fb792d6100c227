// Small helpers for copies, lists, curves and the screen.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Record.h"
#include "core/util/RandomHelper.h"

namespace engine {
class ScrollView;
class Node;
}  // namespace engine

namespace Kavri::Utils {

/// A copy that shares nothing with the original.
template <class T>
T JsonClone(const T& value) {
    return base::DeepCopy(value);
}

/// Records have one field list, so the two ways of copying are the same.
template <class T>
T BinaryClone(const T& value) {
    return JsonClone(value);
}

/// For a list that may be missing: a pointer to one, or an optional one.
template <class Nullable>
bool IsNotEmpty(const Nullable& collection) {
    return collection && !collection->empty();
}

/// The item nearest to that index; for an empty list, the empty value or transparent black.
template <class T>
T SafeIndex(const std::vector<T>& list, int index) {
    if (!list.empty()) return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
    if constexpr (std::is_same_v<T, base::Color>) {
        return base::kClear;
    } else {
        return T{};
    }
}

/// Leaves no item in its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[RandomHelper::Range(i + 1, count)]);
}

/// One curve of a chain, which lasts until the chain's parameter reaches `until`.
struct QuadraticSegment {
    base::Vec3 start;
    base::Vec3 control;
    base::Vec3 end;
    float until;
};

base::Vec3 Quadratic(base::Vec3 p0, base::Vec3 p1, base::Vec3 p2, float t);
base::Vec3 MultiQuadratic(std::span<const QuadraticSegment> segments, float t);
float DampedOscillation(float amp, float oscillations, float t, float decayFactor);

/// "AddTube" becomes "add_tube".
std::string ToSnakeCase(std::string_view text);

/// Part of the screen is lost to a notch or a bar.
bool HasSafeArea();
/// Brings a row of a vertical list as near to the middle as it can go.
void ScrollTo(engine::ScrollView& scroll, const engine::Node& target, bool animate);

}  // namespace Kavri::Utils
