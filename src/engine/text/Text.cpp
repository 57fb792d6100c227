/*
 * Keeps a string and its style, and measures and draws them through a TextLayout that is built on
 * demand. A change only marks the layout as stale and tells the fitter; Shaped brings it up to
 * date the next time that a size, the ink or a drawing is asked for. Draw arranges the layout
 * through InkRect first, then lays down shadow, outline and face as separate coats.
 */
#include "engine/text/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

namespace {

using Piece = TextLayout::Piece;

/// How far <b> thickens a letter, in ems.
constexpr float kBoldWeight = 0.015f;

/// One layer of the lettering: its shadow, its outline or its face.
struct Coat {
    // For the face, only the colour of pieces whose run sets none.
    Color color;
    /// How far beyond the letters it reaches, at full size.
    float spread = 0;
    Vec2 offset{0};
    bool isFace = false;
};

void DrawCoat(DrawList& list, const TextLayout& layout, const Coat& coat) {
    constexpr float kFieldRange = GlyphField::kOutside + GlyphField::kInside;
    const float scale = layout.Scale();
    const float pixel = list.PixelSize();
    for (const Piece& piece : layout.Pieces()) {
        if (!piece.sprite) continue;
        // The pen is already scaled by Arrange, while the offset and the piece's rectangle are
        // still at full size.
        const Vec2 pen = piece.pen + coat.offset * scale;
        const Rect rect{pen + piece.rect.min * scale, pen + piece.rect.max * scale};
        if (piece.kind == Piece::Kind::Picture) {
            // Pictures belong to the face alone, so they get neither shadow nor outline.
            if (coat.isFace) list.AddSprite(piece.sprite, rect);
            continue;
        }
        // In the field's pixels. The fade across the edge must end within what the field has measured.
        const float fade = std::min(pixel * GlyphField::kEm / (piece.size * scale), 2 * GlyphField::kInside);
        const float wanted = (coat.spread / piece.size + (piece.isBold ? kBoldWeight : 0)) * GlyphField::kEm;
        const float spread = std::min(wanted, GlyphField::kOutside - 1 - fade / 2);
        // With these two numbers as slope and offset, a field value v comes out as 0.5 where v *
        // kFieldRange equals kOutside - spread: a wider spread moves the edge outwards.
        list.AddField(piece.sprite, rect, coat.isFace ? piece.color.value_or(coat.color) : coat.color,
                      kFieldRange / fade, (spread - GlyphField::kOutside) / fade + 0.5f);
    }
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : m_Text(std::move(text)), m_Style(style) {}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    // Cleared before the fitter is told, so that a fitter that measures at once gets the new size.
    m_IsShaped = false;
    TellFitter();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == m_Style) return;
    m_Style = style;
    m_IsShaped = false;
    TellFitter();
}

// There is one fitter at a time: a second call replaces the first.
void Text::WatchMeasure(Component& fitter, void (*changed)(Component& fitter)) {
    m_Fitter = fitter;
    m_FitterChanged = changed;
}

void Text::TellFitter() const {
    if (m_FitterChanged && m_Fitter) m_FitterChanged(*m_Fitter);
}

// Parses afresh, without the layout. Pictures add nothing, since their runs hold no characters.
std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : ParseRichText(m_Text, m_Style.size, m_Style.rich)) plain += ToUtf8(run.characters);
    return plain;
}

TextLayout& Text::Shaped() const {
    if (!m_Layout) m_Layout = std::make_unique<TextLayout>();
    if (!std::exchange(m_IsShaped, true)) m_Layout->Shape(m_Text, m_Style);
    return *m_Layout;
}

Vec2 Text::PreferredSize(float width) const {
    return Shaped().Measure(width);
}

Rect Text::InkRect() const {
    TextLayout& layout = Shaped();
    layout.Arrange(GetNode().LocalRect());
    return layout.Ink();
}

void Text::Draw(DrawList& list) const {
    const Rect ink = InkRect();
    const Vec2 shadowReach = glm::abs(m_Style.shadowOffset);
    // The ink leaves out the shadow, so it is widened by the shadow's offset. DrawCoat divides by
    // the pieces' sizes, which a style size of 0 would make 0.
    if (m_Style.size <= 0 || !list.IsVisible({ink.min - shadowReach, ink.max + shadowReach})) return;

    const float outlineWidth = m_Style.outline.a > 0 ? m_Style.outlineWidth : 0;
    // Each coat covers the whole text before the next begins, so no letter's outline falls on its
    // neighbour's face.
    if (m_Style.shadow.a > 0) DrawCoat(list, *m_Layout, {m_Style.shadow, outlineWidth, m_Style.shadowOffset});
    if (outlineWidth > 0) DrawCoat(list, *m_Layout, {m_Style.outline, outlineWidth});
    DrawCoat(list, *m_Layout, {.color = m_Style.color, .isFace = true});
}

}  // namespace engine
