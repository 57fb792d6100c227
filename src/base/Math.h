// Vectors, rectangles, flat transforms and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace base {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an ease may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the way from `min` to `max` on each axis.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A flat transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transform that flattens the plane has no inverse; it gets one that sends every point to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// Not premultiplied; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA"
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Json WriteJson(const Color& color);
void ReadJson(const Json& json, Color& color);

}  // namespace base

// Vectors are written as {"x": 1, "y": 2}, and may also be read from [1, 2].
namespace glm {
base::Json WriteJson(const vec2& vector);
base::Json WriteJson(const vec3& vector);
void ReadJson(const base::Json& json, vec2& vector);
void ReadJson(const base::Json& json, vec3& vector);
}  // namespace glm
