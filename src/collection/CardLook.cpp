/*
 * Turns a card's name style into lettering, outlined in the hue that HueOf picks; Royal, Plain and
 * values outside the list all end up violet.
 */
#include "collection/CardLook.h"

namespace Kavri::CardLook {

kit::Hue HueOf(CardNameStyle style) {
    using enum CardNameStyle;
    switch (style) {
        case Ocean: return kit::Hue::Blue;
        case Forest: return kit::Hue::Green;
        case Berry: return kit::Hue::Pink;
        case Gold: return kit::Hue::Amber;
        case Royal:
        case Plain: break;
    }
    return kit::Hue::Violet;
}

TextStyle NameStyle(CardNameStyle style, float size) {
    return kit::Outlined(size, HueOf(style));
}

}  // namespace Kavri::CardLook
