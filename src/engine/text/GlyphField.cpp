/*
 * Makes distance fields from font outlines and packs them for the bake. MakeField flattens a
 * glyph's curves into segments, drops those buried where strokes overlap, and measures each
 * pixel's distance to what is left. The sign comes from the winding of the whole outline.
 * Everything up to the finished bytes is in field pixels with y upwards; only the stored rows run
 * from the top. The functions at the end serve both the bake and the game, so that the two agree
 * on file names, shaping and layout.
 */
#include "engine/text/GlyphField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "base/Math.h"
#include "engine/render/SpriteFile.h"

namespace engine {

using namespace base;

namespace {

struct Segment {
    Vec2 from;
    Vec2 to;
};

/// Gathers an outline as straight segments, in the field's pixels.
struct Flattener {
    static constexpr int kCurveSteps = 8;

    Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }
    void LineTo(Vec2 point) {
        // Segments of no length are dropped, since Silhouette normalizes a segment's direction and
        // SquaredDistances divides by its squared length.
        if (point != pen) segments.push_back({pen, point});
        pen = point;
    }
    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        // LineTo moves the pen at every step, so the curve's start has to be kept. Each point
        // comes from repeated interpolation between the four control points; the end is added
        // exactly as given, so that rounding leaves no gap before the next segment.
        const Vec2 start = pen;
        for (int step = 1; step < kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            const Vec2 middle = Lerp(first, second, t);
            LineTo(Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
        }
        LineTo(end);
    }

    float scale;
    Vec2 pen{0};
    std::vector<Segment> segments;
};

std::vector<Segment> Flatten(FT_Outline& outline, float scale) {
    using Point = const FT_Vector*;
    // Zeroed, so that FreeType neither shifts nor offsets the coordinates. The callbacks return 0
    // because anything else would stop the walk.
    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* user) {
        auto& path = *static_cast<Flattener*>(user);
        path.pen = path.Scaled(to);
        return 0;
    };
    steps.line_to = [](Point to, void* user) {
        auto& path = *static_cast<Flattener*>(user);
        path.LineTo(path.Scaled(to));
        return 0;
    };
    steps.conic_to = [](Point control, Point to, void* user) {
        auto& path = *static_cast<Flattener*>(user);
        const Vec2 pull = path.Scaled(control);
        // A quadratic curve is the same as a cubic whose control points lie two thirds of the way
        // from each end to the single one: for 0, 3 and 6 they are 2 and 4.
        path.CurveTo(Lerp(path.pen, pull, 2.0f / 3), Lerp(path.Scaled(to), pull, 2.0f / 3), path.Scaled(to));
        return 0;
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* user) {
        auto& path = *static_cast<Flattener*>(user);
        path.CurveTo(path.Scaled(first), path.Scaled(second), path.Scaled(to));
        return 0;
    };
    Flattener path{scale};
    FT_Outline_Decompose(&outline, &steps, &path);
    return std::move(path.segments);
}

/// Answers whether points lie inside the outline by its winding, looking only at the segments that span the point's
/// band of height, which are few even in a letter of many strokes.
class Inside {
public:
    explicit Inside(const std::vector<Segment>& outline) : m_Outline(outline) {
        if (outline.empty()) return;
        float low = outline[0].from.y;
        float high = low;
        for (const Segment& segment : outline) {
            low = std::min({low, segment.from.y, segment.to.y});
            high = std::max({high, segment.from.y, segment.to.y});
        }
        m_Bottom = std::floor(low);
        // One band for each whole pixel of height: an outline from -2.5 to 3.2 has its bottom at
        // -3 and gets 7 bands, the last for heights from 3 up to 4.
        m_Bands.resize(static_cast<size_t>(std::floor(high) - m_Bottom) + 1);
        for (size_t i = 0; i < outline.size(); ++i) {
            const size_t from = Band(outline[i].from.y);
            const size_t to = Band(outline[i].to.y);
            for (size_t band = std::min(from, to); band <= std::max(from, to); ++band) m_Bands[band].push_back(i);
        }
    }

    bool operator()(Vec2 point) const {
        if (m_Bands.empty() || point.y < m_Bottom || point.y >= m_Bottom + static_cast<float>(m_Bands.size()))
            return false;
        int winding = 0;
        for (const size_t i : m_Bands[Band(point.y)]) {
            const auto& [from, to] = m_Outline[i];
            // Only a segment with exactly one end at or below the point's height counts. A corner
            // shared by two rising segments is thus counted once, and a level segment is skipped
            // before it could divide by zero.
            if ((from.y <= point.y) == (to.y <= point.y)) continue;
            // Crossings to the right add 1 going up and take 1 going down. Where two strokes
            // overlap the sum is 2 or -2, still inside; in a hole drawn the other way round it
            // comes to 0.
            if (Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)) > point.x) winding += to.y > from.y ? 1 : -1;
        }
        return winding != 0;
    }

private:
    size_t Band(float y) const {
        return std::min(m_Bands.size() - 1, static_cast<size_t>(std::max(0.0f, std::floor(y) - m_Bottom)));
    }

    // Held by reference, so the outline must outlive this object.
    const std::vector<Segment>& m_Outline;
    float m_Bottom = 0;
    std::vector<std::vector<size_t>> m_Bands;
};

/// The outline without the stretches that lie inside the letter, where its strokes overlap.
std::vector<Segment> Silhouette(const std::vector<Segment>& outline) {
    constexpr float kProbe = 0.05f;
    const Inside isInside(outline);
    std::vector<Segment> silhouette;
    for (const auto& [from, to] : outline) {
        // A point just off each side of the edge is probed. If both are inside, the edge is buried
        // in the letter, and measuring to it would draw a false seam there.
        const Vec2 aside = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * kProbe;
        // Cut into pieces of at most a pixel, as an edge may be buried for only part of its
        // length: one of 2.5 pixels makes 3 pieces. Neighbouring pieces that are kept join into
        // one segment again.
        const float pieces = std::ceil(glm::distance(from, to));
        bool isJoined = false;
        for (int piece = 0; piece < static_cast<int>(pieces); ++piece) {
            const Vec2 start = Lerp(from, to, static_cast<float>(piece) / pieces);
            const Vec2 end = Lerp(from, to, static_cast<float>(piece + 1) / pieces);
            const Vec2 middle = (start + end) / 2.0f;
            const bool isEdge = !isInside(middle + aside) || !isInside(middle - aside);
            if (isEdge && !isJoined) silhouette.push_back({start, end});
            if (isEdge) silhouette.back().to = end;
            isJoined = isEdge;
        }
    }
    return silhouette;
}

/// The squared distance from each pixel's centre to the nearest edge, no farther than the field measures. Each edge
/// visits only the pixels near it, since those beyond kOutside keep the far value anyway.
std::vector<float> SquaredDistances(const std::vector<Segment>& edges, const GlyphField::Box& box) {
    constexpr float kFar = GlyphField::kOutside * GlyphField::kOutside;
    const int width = box.width;
    const int height = box.height;
    std::vector<float> nearest(static_cast<size_t>(width) * static_cast<size_t>(height), kFar);
    const Vec2 corner(box.left, box.bottom);
    for (const auto& [from, to] : edges) {
        const Vec2 low = glm::floor(glm::min(from, to) - corner - GlyphField::kOutside) - 1.0f;
        const Vec2 high = glm::ceil(glm::max(from, to) - corner + GlyphField::kOutside) + 1.0f;
        const int x0 = std::max(0, static_cast<int>(low.x));
        const int x1 = std::min(width, static_cast<int>(high.x));
        const int y0 = std::max(0, static_cast<int>(low.y));
        const int y1 = std::min(height, static_cast<int>(high.y));
        const Vec2 along = to - from;
        const float length = glm::dot(along, along);
        for (int y = y0; y < y1; ++y) {
            float* row = nearest.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = x0; x < x1; ++x) {
                const Vec2 point = Vec2(box.left + x, box.bottom + y) + 0.5f;
                // The nearest point on the edge's line is clamped to its ends. For an edge from
                // (0, 0) to (4, 0) and a pixel centre at (5.5, 0.5), 22 / 16 is clamped to 1,
                // which leaves (1.5, 0.5) and a squared distance of 2.5.
                const Vec2 away = point - from - along * Clamp01(glm::dot(point - from, along) / length);
                row[x] = std::min(row[x], glm::dot(away, away));
            }
        }
    }
    return nearest;
}

/// Where a row of pixels crosses the outline, and which way, so that a pixel's winding is the sum of the crossings to
/// its right: the same test as Inside's, made once a row.
struct Crossing {
    float x;
    int direction;
};

void CrossingsAt(const std::vector<Segment>& outline, float y, std::vector<Crossing>& crossings) {
    crossings.clear();
    for (const auto& [from, to] : outline) {
        if ((from.y <= y) == (to.y <= y)) continue;
        crossings.push_back({Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1});
    }
}

// The outline must not be empty. Looking at the ends alone is enough, because contours are closed
// and each start is some segment's end. Ink from 3.2 to 40.7 across gives left 3 - 15 = -12 and
// width 41 + 15 + 12 = 68.
GlyphField::Box BoxAround(const std::vector<Segment>& outline) {
    Rect ink{outline[0].from, outline[0].from};
    for (const Segment& segment : outline) ink = {glm::min(ink.min, segment.to), glm::max(ink.max, segment.to)};
    const Vec2 min = glm::floor(ink.min) - GlyphField::kOutside;
    const Vec2 size = glm::ceil(ink.max) + GlyphField::kOutside - min;
    return {static_cast<int16_t>(min.x), static_cast<int16_t>(min.y), static_cast<int16_t>(size.x),
            static_cast<int16_t>(size.y)};
}

}  // namespace

GlyphOutlines::GlyphOutlines(const std::string& file) {
    if (FT_Init_FreeType(&m_Library) || FT_New_Face(m_Library, file.c_str(), 0, &m_Face)) {
        // The destructor doesn't run when the constructor throws, so the library is released here.
        FT_Done_FreeType(m_Library);
        throw std::runtime_error("Cannot read the font " + file);
    }
}

GlyphOutlines::~GlyphOutlines() {
    // This frees the face as well, since the library owns it.
    FT_Done_FreeType(m_Library);
}

uint32_t GlyphOutlines::Count() const {
    return static_cast<uint32_t>(m_Face->num_glyphs);
}

GlyphField GlyphOutlines::MakeField(uint32_t glyph) {
    if (FT_Load_Glyph(m_Face, glyph, FT_LOAD_NO_SCALE)) return {};
    // FT_LOAD_NO_SCALE leaves the points in font units, so this scale takes them straight to field
    // pixels: at 1000 units to the em, a height of 700 becomes 44.8.
    const auto outline = Flatten(m_Face->glyph->outline, GlyphField::kEm / static_cast<float>(m_Face->units_per_EM));
    if (outline.empty()) return {};

    const auto silhouette = Silhouette(outline);
    GlyphField field{BoxAround(outline)};
    const std::vector<float> nearest = SquaredDistances(silhouette, field.box);
    std::vector<Crossing> crossings;
    field.distances.reserve(nearest.size());
    for (int y = field.box.height - 1; y >= 0; --y) {
        const float centreY = static_cast<float>(field.box.bottom + y) + 0.5f;
        // The whole outline is used and not the silhouette, whose pieces are kept or dropped whole
        // and so needn't meet exactly where strokes cross.
        CrossingsAt(outline, centreY, crossings);
        for (int x = 0; x < field.box.width; ++x) {
            const float centreX = static_cast<float>(field.box.left + x) + 0.5f;
            int winding = 0;
            for (const Crossing& crossing : crossings) {
                if (crossing.x > centreX) winding += crossing.direction;
            }
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(field.box.width) + static_cast<size_t>(x);
            // Positive inside and negative outside. The range from -15 to 5 maps to 0 to 255, so
            // the letter's edge, at depth 0, lies at three quarters and is stored as 191.
            const float depth = std::sqrt(nearest[at]) * (winding != 0 ? 1.0f : -1.0f);
            field.distances +=
                static_cast<char>(RoundToInt(255 * InverseLerp(-GlyphField::kOutside, GlyphField::kInside, depth)));
        }
    }
    return field;
}

bool IsUnseen(char32_t character) {
    // Setting the low four bits folds U+FE00 to U+FE0F into one comparison.
    const bool isJoinerOrSelector = (character >= 0x200B && character <= 0x200F) || (character | 0xFU) == 0xFE0F;
    return (character < ' ' && character != '\n' && character != '\t') || isJoinerOrSelector;
}

void FillShaperBuffer(hb_buffer_t* buffer, std::u32string_view text) {
    const int length = static_cast<int>(text.size());
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    // Set before the guess, which fills in only what is unset and would otherwise take the
    // language from the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Arabic and Hebrew come out right to left, in the order in which they are laid down.
    hb_buffer_guess_segment_properties(buffer);
    if (hb_buffer_get_direction(buffer) != HB_DIRECTION_RTL) hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
}

std::string GlyphsFileOf(std::string_view fontFile) {
    // Without a dot, rfind gives npos and the whole name is kept.
    return std::string(fontFile.substr(0, fontFile.rfind('.'))) + ".glyphs";
}

// Each field is its glyph's index, its box and its rows.
std::string PackFields(const GlyphFields& fields) {
    std::string bytes;
    // The length of the rows isn't stored, so it must equal width times height for UnpackFields to
    // find the next record. Numbers go out as they lie in memory: a box of 2 by 3 takes 4 + 8 + 6
    // = 18 bytes.
    for (const auto& [index, field] : fields) {
        bytes.append(reinterpret_cast<const char*>(&index), sizeof index)
            .append(reinterpret_cast<const char*>(&field.box), sizeof field.box)
            .append(field.distances);
    }
    return Compress(bytes);
}

GlyphFields UnpackFields(std::string_view bytes) {
    const std::string plain = Decompress(bytes).value_or("");
    GlyphFields fields;
    uint32_t index = 0;
    GlyphField::Box box;
    for (std::string_view rest = plain; rest.size() >= sizeof index + sizeof box;) {
        // Copied out rather than cast, since a record may start at any address.
        std::memcpy(&index, rest.data(), sizeof index);
        std::memcpy(&box, rest.data() + sizeof index, sizeof box);
        rest.remove_prefix(sizeof index + sizeof box);
        if (box.width < 0 || box.height < 0) break;
        const size_t area = static_cast<size_t>(box.width) * static_cast<size_t>(box.height);
        // A record cut short ends the reading, and the fields before it are kept.
        if (area > rest.size()) break;
        fields[index] = {box, std::string(rest.substr(0, area))};
        rest.remove_prefix(area);
    }
    return fields;
}

}  // namespace engine
