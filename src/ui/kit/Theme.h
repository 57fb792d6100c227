// The game's colours and lettering. Layouts take theirs from here and spell out none of their own.
#pragma once

#include "engine/text/Text.h"

namespace Kavri {
using namespace engine;
}

namespace Kavri::kit {

/// Green is the way forward, amber is a rewarded ad, violet is a tool, red closes, pink is a title.
enum class Hue { Green, Amber, Violet, Red, Blue, Pink, Grey };

/// The dark shade of a hue, which outlines white text on it.
Color InkOf(Hue hue);
/// "green": how the hue's pictures are named.
const char* NameOf(Hue hue);

inline constexpr Color kNight = Color::Hex(0x170C48);
inline constexpr Color kBrown = Color::Hex(0x6B3F1F);
inline constexpr Color kSoftBrown = Color::Hex(0xA9784A);
inline constexpr Color kGold = Color::Hex(0xFFD84A);
inline constexpr Color kLilac = Color::Hex(0xB9A6FF);
inline constexpr Color kAlert = Color::Hex(0xE0283A);
inline constexpr Color kDim = Color::Hex(0x0A0524, 0.8f);

// Orders in Layer::Overlay, which lies above every popup. Counters and flights stay below these.
inline constexpr int kCoverOrder = 1000;
inline constexpr int kToastOrder = 2000;

/// White with a dark outline and a drop shadow, for text on colour.
TextStyle Outlined(float size, Hue ground = Hue::Violet);
/// Brown, for text on cream.
TextStyle OnCream(float size);

}  // namespace Kavri::kit
