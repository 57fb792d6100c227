/*
 * Draws the kit's backgrounds and recolours a part in place. Hued keeps no list of what it
 * painted: it knows its pieces by the hue at the end of a plate's sprite name and by a text's
 * outline colour. Each setter therefore notes the shown hue before the change and hands it to
 * Repaint, which swaps old for new.
 */
#include "ui/kit/Plate.h"

#include "engine/render/DrawList.h"

namespace Kavri::kit {

void Plate::Draw(DrawList& list) const {
    if (!sprite) return;
    const Rect rect = GetNode().LocalRect();
    // A strip 95 high from a sprite 190 high is drawn at scale 0.5, so its ends shrink with it.
    list.AddSliced(sprite, rect, kWhite, m_Ends == Ends::Fixed ? 1 : rect.Size().y / sprite.Size().y);
}

void Hued::SetHue(Hue hue) {
    const Hue before = Shown();
    m_Hue = hue;
    Repaint(before);
}

void Hued::SetGreyed(bool isGreyed) {
    const Hue before = Shown();
    m_IsGreyed = isGreyed;
    Repaint(before);
}

void Hued::Repaint(Hue before) {
    if (before == Shown()) return;
    // Pieces under a nested Hued belong to that one and are left alone.
    const auto isOwn = [this](const Component& part) { return part.GetNode().GetInParents<Hued>().Get() == this; };
    const std::string ending = fmt::format("_{}", NameOf(before));
    for (const Ref<Plate>& plate : GetNode().GetAllInChildren<Plate>(Search::IncludeInactive)) {
        const std::string_view name = plate->sprite.Name();
        if (!isOwn(*plate) || !name.ends_with(ending)) continue;
        plate->sprite = SpriteOf(name.substr(0, name.size() - ending.size()), Shown());
    }
    for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>(Search::IncludeInactive)) {
        TextStyle style = text->Style();
        if (!isOwn(*text) || style.outline != InkOf(before)) continue;
        style.outline = style.shadow = InkOf(Shown());
        text->SetStyle(style);
    }
}

Layout Slab(Sprite sprite) {
    return Layout().Size(sprite.Size()).With<Plate>(sprite);
}

Layout Strip(Sprite sprite) {
    return Layout().Size(sprite.Size()).With<Plate>(sprite, Plate::Ends::ScaledWithHeight);
}

Sprite SpriteOf(std::string_view family, Hue hue) {
    return fmt::format("{}_{}", family, NameOf(hue));
}

}  // namespace Kavri::kit
