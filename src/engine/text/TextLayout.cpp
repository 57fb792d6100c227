/*
 * Turns a text into pieces, breaks them into lines and places them in a rectangle. Shape comes
 * first and drops the cached answers of Measure and Arrange. Pieces stay at full size throughout:
 * to try a smaller scale, the lines are broken in a room that is larger by as much. Arrange picks
 * the scale, then sets each piece's pen and the ink, which stay valid until the next Shape or
 * another rectangle. m_Lines is working space that each breaking overwrites.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphField.h"

namespace engine {

using Kind = TextLayout::Piece::Kind;

namespace {

// In ems. A line is centred on its capitals, which is how a label looks centred on a button.
constexpr float kLineHeight = 1.15f;
constexpr float kBaselineToMiddle = 0.35f;
constexpr float kPictureHeight = 1.1f;
constexpr float kPictureGap = 0.05f;

/// A word too long for its line shrinks the text this far before it is split instead.
constexpr float kLeastScaleForWholeWords = 0.6f;
/// Lets a text fit the very size that was measured for it.
constexpr float kSlack = 1.0001f;

/// Scripts written without spaces may break anywhere.
bool IsIdeographic(char32_t character) {
    // From the Japanese kana to the end of the main block of Chinese characters. The full stop
    // U+3002 lies below it, and so does not start a line by this rule.
    return character >= 0x3040 && character <= 0x9FFF;
}

// The share of the spare room that goes before the text.
float Fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    m_Style = style;
    m_Pieces.clear();
    m_ArrangedIn.reset();
    m_Measured.reset();
    for (const TextRun& run : ParseRichText(text, style.size, style.rich)) {
        run.sprite.empty() ? AddLetters(run) : AddPicture(run);
    }
    // A pass over all the pieces, since a space and the word after it may come from different
    // runs.
    for (size_t i = 1; i < m_Pieces.size(); ++i) {
        m_Pieces[i].mayStartLine |= m_Pieces[i - 1].kind == Kind::Space;
    }
}

void TextLayout::AddPicture(const TextRun& run) {
    const Sprite sprite(run.sprite);
    if (!sprite) return;
    // At size 40 a square picture is 44 high and advances by 44 + 2 * 2 = 48, centred in that
    // advance and on the middle of the capitals.
    const Vec2 size = sprite.Size() * (kPictureHeight * run.size / sprite.Size().y);
    const float advance = size.x + 2 * kPictureGap * run.size;
    m_Pieces.push_back({.kind = Kind::Picture,
                        .sprite = sprite,
                        .rect = Rect::Around({advance / 2, kBaselineToMiddle * run.size}, size),
                        .advance = advance,
                        .size = run.size});
}

void TextLayout::AddLetters(const TextRun& run) {
    std::u32string pending;
    Font* pendingFont = nullptr;
    // Letters are gathered only under a font, so pendingFont is not null whenever there is
    // something to shape.
    const auto flush = [&] {
        if (!pending.empty()) AddShaped(run, *pendingFont, pending);
        pending.clear();
    };
    for (char32_t character : run.characters) {
        if (IsUnseen(character)) continue;
        if (character == '\n') {
            flush();
            // The size gives an empty line its height.
            m_Pieces.push_back({.kind = Kind::LineEnd, .size = run.size});
            continue;
        }
        if (character == '\t') character = ' ';
        // If no font has '?' either, the character is dropped below.
        if (!Font::For(character)) character = '?';
        // A space between words of another script stays in their run, so that a right-to-left name keeps its order.
        Font* font = Font::For(character, character == ' ' ? pendingFont : nullptr);
        // Must come before pendingFont changes, as flush shapes with the old font.
        if (font != pendingFont) flush();
        pendingFont = font;
        if (font) pending += character;
    }
    flush();
}

// The font's lengths are in ems, hence the factor run.size. Bold does not alter the advance, so it
// never changes where lines break.
void TextLayout::AddShaped(const TextRun& run, Font& font, std::u32string_view characters) {
    for (const Font::Shaped& shaped : font.Shape(characters)) {
        const char32_t character = characters[shaped.character];
        Piece piece{.kind = character == ' ' ? Kind::Space : Kind::Letter,
                    .advance = shaped.advance * run.size,
                    .size = run.size,
                    .color = run.color,
                    .isBold = run.isBold,
                    .mayStartLine = IsIdeographic(character)};
        if (shaped.glyph) {
            const Rect& rect = shaped.glyph->rect;
            piece.sprite = Sprite::Of(shaped.glyph->field);
            piece.rect = {(rect.min + shaped.offset) * run.size, (rect.max + shaped.offset) * run.size};
        }
        m_Pieces.push_back(piece);
    }
}

// Takes at least one piece whenever one is left, since it returns early only once line.width is
// above 0; the callers' loops rely on this to end. Spaces move the pen but not line.width, so
// blanks at a line's end neither overflow nor count when it is aligned.
TextLayout::Line TextLayout::TakeLine(size_t begin, float width, bool splitsWords) const {
    Line line{begin, begin, 0, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const Piece& piece : std::span(m_Pieces).subspan(begin)) {
        if (piece.kind == Kind::Letter || piece.kind == Kind::Picture) {
            // Noted before the overflow test, so that this very piece can be the one to start the
            // next line. With a width of 100, a word of 60, a space of 10 and a word of 50 give a
            // line of width 60 that ends after the space.
            if (piece.mayStartLine && line.width > 0) atLastBreak = line;
            if (width > 0 && pen + piece.advance > width * kSlack) {
                if (atLastBreak) return *atLastBreak;
                if (splitsWords && line.width > 0) return line;
            }
            line.width = pen + piece.advance;
        }
        pen += piece.advance;
        line.size = std::max(line.size, piece.size);
        ++line.end;
        if (piece.kind == Kind::LineEnd) break;
    }
    return line;
}

size_t TextLayout::CountLines(float width) const {
    size_t lines = 0;
    for (size_t begin = 0; begin < m_Pieces.size(); ++lines) begin = TakeLine(begin, width, false).end;
    return lines;
}

float TextLayout::EvenWidth(float width) const {
    constexpr int kHalvings = 10;
    const size_t lines = CountLines(width);
    // Also keeps a count of 0 out of the division.
    if (lines < 2) return width;
    float narrow = width / static_cast<float>(lines);
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (narrow + width) / 2;
        (CountLines(middle) <= lines ? width : narrow) = middle;
    }
    // The upper bound has passed the line count at each step, so returning it never adds a line.
    return width;
}

Vec2 TextLayout::BreakLines(float width, bool splitsWords) {
    const float margins = 2 * m_Style.outlineWidth;
    // Stays above 0 even when the outline eats up the whole width, because 0 would mean no limit.
    float limit = m_Style.wrap && width > 0 ? std::max(width - margins, width / 100) : 0;
    if (m_Style.balanced && limit > 0) limit = EvenWidth(limit);
    m_Lines.clear();
    Vec2 size(0);
    for (size_t begin = 0; begin < m_Pieces.size(); begin = m_Lines.back().end) {
        const Line& line = m_Lines.emplace_back(TakeLine(begin, limit, splitsWords));
        size.x = std::max(size.x, line.width + margins);
        // With size 40 and a spacing of 1.5, two lines take 46 + 69 = 115. Arrange steps down by
        // the same rule.
        size.y += line.size * kLineHeight * (begin == 0 ? 1 : m_Style.lineSpacing);
    }
    return size;
}

Vec2 TextLayout::Measure(float width) {
    // An empty text is still one line high.
    if (m_Pieces.empty()) return {0, m_Style.size * kLineHeight};
    if (!m_Measured || m_Measured->first != width) m_Measured = {width, BreakLines(width, true)};
    return m_Measured->second;
}

Vec2 TextLayout::BreakLinesAt(float scale, float width) {
    // At scale 0.5, a width of 200 is broken as 400 and the resulting size halved. The scale must
    // be above 0.
    return BreakLines(width / scale, !m_Style.shrinkToFit || scale < kLeastScaleForWholeWords) * scale;
}

float TextLayout::ScaleToFit(Vec2 room) {
    // How many times over the text fits at this scale, up to 1 for a side without a limit; 1 or
    // more means that it fits.
    const auto spare = [&](float scale) {
        const Vec2 ratio = room * kSlack / BreakLinesAt(scale, room.x);
        return std::min(room.x > 0 ? ratio.x : 1, room.y > 0 ? ratio.y : 1);
    };
    const float atFullSize = spare(1);
    if (atFullSize >= 1) return 1;
    // Without wrapping the breaks do not depend on the scale, so the ratio is the answer: a text
    // 300 wide in a room of 150 gets about 0.5. With wrapping each scale has its own breaks, so it
    // is searched for.
    if (!m_Style.wrap) return atFullSize;

    constexpr int kHalvings = 8;
    float fits = 0.01f;
    float overflows = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (fits + overflows) / 2;
        (spare(middle) >= 1 ? fits : overflows) = middle;
    }
    return fits;
}

void TextLayout::Arrange(const Rect& rect) {
    if (m_ArrangedIn == rect) return;
    m_ArrangedIn = rect;
    m_Scale = m_Style.shrinkToFit && !m_Pieces.empty() ? ScaleToFit(rect.Size()) : 1;
    // Breaks once more, because the search may have left m_Lines at another scale.
    const float height = BreakLinesAt(m_Scale, rect.Size().x).y;
    const float outline = m_Style.outlineWidth * m_Scale;

    std::optional<Rect> ink;
    // y grows upwards, so this starts at the top of the text and each line lowers it. A height of
    // 46 centred in 100 starts 27 below the top.
    float bottom = rect.max.y - (rect.Size().y - height) * Fraction(m_Style.vertical);
    for (const Line& line : m_Lines) {
        const float em = line.size * m_Scale;
        bottom -= em * kLineHeight * (line.begin == 0 ? 1 : m_Style.lineSpacing);
        // Negative when the line is too wide; a centred line then sticks out equally on both
        // sides.
        const float spare = rect.Size().x - line.width * m_Scale - 2 * outline;
        Vec2 pen(rect.min.x + outline + spare * Fraction(m_Style.horizontal),
                 bottom + em * (kLineHeight / 2 - kBaselineToMiddle));
        for (Piece& piece : std::span(m_Pieces).subspan(line.begin, line.end - line.begin)) {
            piece.pen = pen;
            pen.x += piece.advance * m_Scale;
            if (!piece.sprite) continue;
            // A letter's sprite has a margin around its shape. The ink leaves that out, except for
            // what the outline covers.
            const float blank = piece.kind == Kind::Letter ? Font::kFieldMargin * piece.size * m_Scale - outline : 0;
            const Rect own{piece.pen + piece.rect.min * m_Scale + blank, piece.pen + piece.rect.max * m_Scale - blank};
            ink = ink ? Rect{glm::min(ink->min, own.min), glm::max(ink->max, own.max)} : own;
        }
    }
    m_Ink = ink.value_or(Rect{rect.Centre(), rect.Centre()});
}

}  // namespace engine
