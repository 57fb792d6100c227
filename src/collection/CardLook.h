// What the collection's card pictures share: their size, and the lettering of a card's name.
#pragma once

#include "collection/CollectionConfig.h"
#include "ui/kit/Theme.h"

namespace Kavri::CardLook {

/// A card's face, in canvas units at scale 1.
inline constexpr Vec2 kCardSize{230, 310};

/// The hue that outlines a card's name.
kit::Hue HueOf(CardNameStyle style);
TextStyle NameStyle(CardNameStyle style, float size);

}  // namespace Kavri::CardLook
