#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"

namespace engine {

/// A text's glyphs, and where they fall in a rectangle.
class TextLayout {
public:
    /// A glyph, an inline picture, a blank or a line's end. Lengths are at full size.
    struct Piece {
        enum class Kind : uint8_t { Letter, Picture, Space, LineEnd };

        Kind kind = Kind::Letter;
        Sprite sprite;
        /// What the sprite covers, from the pen.
        Rect rect;
        float advance = 0;
        float size = 0;
        std::optional<Color> color;
        bool isBold = false;
        bool mayStartLine = false;
        /// Where Arrange put the pen, in the rectangle's space.
        Vec2 pen{0};
    };

    void Shape(std::string_view text, const TextStyle& style);
    /// The size at full scale, wrapped to `width` if the style wraps and that is above 0.
    Vec2 Measure(float width);
    /// Places the pieces, unless they were last placed in the same rectangle.
    void Arrange(const Rect& rect);

    std::span<const Piece> Pieces() const { return m_Pieces; }
    /// How far Arrange shrank it.
    float Scale() const { return m_Scale; }
    /// The letters with their outline.
    const Rect& Ink() const { return m_Ink; }

private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float size;
    };

    void AddPicture(const TextRun& run);
    void AddLetters(const TextRun& run);
    void AddShaped(const TextRun& run, Font& font, std::u32string_view characters);

    /// Fills m_Lines and returns their size. A width of 0 sets no limit.
    Vec2 BreakLines(float width, bool splitsWords);
    Line TakeLine(size_t begin, float width, bool splitsWords) const;
    size_t CountLines(float width) const;
    /// The narrowest width at which the text takes no more lines than at this one.
    float EvenWidth(float width) const;
    Vec2 BreakLinesAt(float scale, float width);
    float ScaleToFit(Vec2 room);

    TextStyle m_Style;
    std::vector<Piece> m_Pieces;
    std::vector<Line> m_Lines;
    std::optional<Rect> m_ArrangedIn;
    /// The last width measured at, and the answer: layouts ask again and again.
    std::optional<std::pair<float, Vec2>> m_Measured;
    float m_Scale = 1;
    Rect m_Ink;
};

}  // namespace engine
