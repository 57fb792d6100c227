/*
 * Gives each hue its name and dark ink from one table, and builds the kit's two text styles, one
 * of them outlined in that ink.
 */
#include "ui/kit/Theme.h"

#include <array>

namespace Kavri::kit {

namespace {

struct Shade {
    const char* name;
    uint32_t ink;
};

// The rows must follow the order of Hue, whose value is the index. A hue added at the end without
// a row makes at() throw std::out_of_range.
constexpr std::array<Shade, 7> kShades{{{"green", 0x14611F},
                                        {"amber", 0x8A4A00},
                                        {"violet", 0x26146B},
                                        {"red", 0x7D0F22},
                                        {"blue", 0x12408F},
                                        {"pink", 0x8A1450},
                                        {"grey", 0x43466E}}};

// As shares of the text's size.
constexpr float kOutline = 0.095f;
// At size 84 the outline is 7.98 wide and the shadow drops 5.88.
constexpr float kShadowDrop = 0.07f;

}  // namespace

Color InkOf(Hue hue) {
    return Color::Hex(kShades.at(static_cast<size_t>(hue)).ink);
}

const char* NameOf(Hue hue) {
    return kShades.at(static_cast<size_t>(hue)).name;
}

TextStyle Outlined(float size, Hue ground) {
    return {.size = size,
            .color = kWhite,
            .outline = InkOf(ground),
            .outlineWidth = size * kOutline,
            .shadow = InkOf(ground),
            .shadowOffset = {0, -size * kShadowDrop}};
}

TextStyle OnCream(float size) {
    return {.size = size, .color = kBrown};
}

}  // namespace Kavri::kit
