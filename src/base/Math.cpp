/*
 * Builds, inverts and measures flat transforms, and converts colours and vectors to and from Json.
 * Colours travel as hex text, vectors as objects with named axes, and flat vectors are read
 * through the reader for three axes.
 */
#include "base/Math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace base {

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Refuses zero, and also subnormal, infinite and NaN determinants, which would give a useless
    // quotient.
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Direction uses the two axes set just above, so the origin has to come last.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Each turned side adds its absolute extent on both axes: a 2 by 1 rectangle turned by 90
    // degrees has sides (0, 2) and (-1, 0), so its bounds measure 1 by 2.
    return Rect::Around(*this * rect.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With nine characters the lowest byte is the alpha: "#FF841980" splits into the colour FF8419
    // and 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Json WriteJson(const Color& color) {
    return color.ToString();
}

void ReadJson(const Json& json, Color& color) {
    const std::optional<Color> parsed = Color::Parse(json.AsString());
    if (!parsed) throw JsonError("expected a colour such as \"#FF8419\"");
    color = *parsed;
}

}  // namespace base

namespace glm {

base::Json WriteJson(const vec2& vector) {
    return base::Json::Object{{"x", vector.x}, {"y", vector.y}};
}

base::Json WriteJson(const vec3& vector) {
    return base::Json::Object{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

void ReadJson(const base::Json& json, vec2& vector) {
    vec3 whole(0);
    ReadJson(json, whole);
    vector = whole;
}

void ReadJson(const base::Json& json, vec3& vector) {
    constexpr std::array kAxes = {"x", "y", "z"};
    if (!json.IsArray() && !json.IsObject()) throw base::JsonError("expected a vector such as [1, 2]");
    // Axes that the input lacks stay 0, so [1] reads as (1, 0, 0); elements past the third are
    // ignored.
    vector = vec3(0);
    for (size_t axis = 0; axis < kAxes.size(); ++axis) {
        const bool isListed = json.IsArray() && axis < json.AsArray().size();
        const base::Json* value = isListed ? &json.AsArray()[axis] : json.Find(kAxes[axis]);
        if (value) vector[static_cast<int>(axis)] = value->AsFloat();
    }
}

}  // namespace glm
