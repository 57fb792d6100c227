/*
 * Turns one assembled SVG into the bytes of a sprite file. The root's attributes give the size,
 * resolution and borders for the header; emoji placeholders are swapped for embedded PNGs from the
 * emoji font; and librsvg paints the result through cairo into a pixel string. That picture is
 * tested for a hard edge, padded, and halved again and again into mip levels, which are compressed
 * behind the header. The steps share no state beyond what they pass on, and failures come out as
 * exceptions.
 */
#include "Rasterise.h"

#include <fmt/format.h>
#include <hb-ot.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/render/SpriteFile.h"

namespace bake {

using namespace engine;

namespace {

template <class T, class Free>
auto Owned(T* pointer, Free free) {
    return std::unique_ptr<T, Free>(pointer, free);
}

// An absent attribute gives an empty list, while a present one must yield at least one number.
// Reading has to reach the end of the text: "4 8" gives two numbers, but "4,8" stops at the comma
// and throws. One "px" at the very end is dropped first.
std::vector<float> Numbers(const SvgSource& source, const std::string& attribute) {
    std::vector<float> numbers;
    const auto found = source.attributes.find(attribute);
    if (found == source.attributes.end()) return numbers;
    const std::string& value = found->second;
    std::istringstream stream(value.ends_with("px") ? value.substr(0, value.size() - 2) : value);
    for (float number = 0; stream >> number && number >= 0;) numbers.push_back(number);
    if (!stream.eof() || numbers.empty()) {
        throw std::runtime_error(fmt::format("{}=\"{}\" is not made of plain numbers", attribute, value));
    }
    return numbers;
}

SpriteHeader Describe(const SvgSource& source) {
    const auto number = [&](const std::string& attribute, float absent) {
        const auto numbers = Numbers(source, attribute);
        const float value = numbers.empty() ? absent : numbers[0];
        if (value <= 0) throw std::runtime_error(fmt::format("its root needs a {} above 0", attribute));
        return value;
    };
    SpriteHeader header{.width = number("width", 0), .height = number("height", 0)};
    // The resolution is lowered where needed so that the longer side stays within kLargestSprite
    // pixels. A 100 by 50 picture at data-resolution 2 becomes 200 by 100 if that limit allows it.
    const float resolution =
        std::min(number("data-resolution", 1), kLargestSprite / std::max(header.width, header.height));
    header.pixelWidth = std::max(1, static_cast<int>(std::lround(header.width * resolution)));
    header.pixelHeight = std::max(1, static_cast<int>(std::lround(header.height * resolution)));

    if (const auto slice = Numbers(source, "data-slice"); !slice.empty()) {
        if (slice.size() != 1 && slice.size() != 4) throw std::runtime_error("data-slice needs one number or four");
        // One number serves all four sides, as i % 1 is always 0; four are taken in the order
        // left, top, right, bottom.
        for (size_t i = 0; i < header.borders.size(); ++i) header.borders[i] = slice[i % slice.size()];
        const auto [left, top, right, bottom] = header.borders;
        if (left + right > header.width || top + bottom > header.height) {
            throw std::runtime_error("its data-slice borders overlap");
        }
    }
    return header;
}

/// Shaping is what turns a flag or a joined sequence into the font's one picture of it.
std::string EmojiAddress(const std::string& emoji, const std::filesystem::path& fontFile) {
    const auto blob = Owned(hb_blob_create_from_file(fontFile.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), 0), hb_face_destroy);
    const auto font = Owned(hb_font_create(face.get()), hb_font_destroy);
    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), emoji.c_str(), -1, 0, -1);
    // Joiners and variation selectors would otherwise stay in the output as invisible glyphs and
    // spoil the count of one below.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // Glyph 0 is the font's "not found" glyph, so it doubles as the mark for a sequence that did
    // not shape to a single glyph; both cases throw below.
    const hb_codepoint_t glyph = count == 1 ? glyphs[0].codepoint : 0;
    const auto png = Owned(hb_ot_color_glyph_reference_png(font.get(), glyph), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (glyph == 0 || size == 0) throw std::runtime_error(fmt::format("\"{}\" is not one emoji of the font", emoji));
    const auto encoded = Owned(g_base64_encode(reinterpret_cast<const guchar*>(bytes), size), g_free);
    return fmt::format("data:image/png;base64,{}", encoded.get());
}

std::string WithEmoji(std::string svg, const std::filesystem::path& fontFile) {
    constexpr std::string_view kStart = "data-emoji=\"";
    for (size_t at = svg.find(kStart); at != std::string::npos; at = svg.find(kStart, at)) {
        const size_t first = at + kStart.size();
        const size_t end = svg.find('"', first);
        // The closing quote at end is kept and now closes the href. The search resumes at the same
        // place, which no longer matches because the attribute has been renamed.
        svg.replace(at, end - at, "href=\"" + EmojiAddress(svg.substr(first, end - first), fontFile));
    }
    return svg;
}

/// Premultiplied RGBA.
std::string Paint(const std::string& svg, const SpriteHeader& header) {
    std::string pixels(static_cast<size_t>(header.pixelWidth) * header.pixelHeight * 4, '\0');
    const auto surface =
        Owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                  header.pixelWidth, header.pixelHeight, header.pixelWidth * 4),
              cairo_surface_destroy);
    const auto canvas = Owned(cairo_create(surface.get()), cairo_destroy);
    // Each axis has its own scale because the pixel sizes were rounded separately. A 10 by 3
    // picture at resolution 0.5 becomes 5 by 2 pixels, so x is scaled by 0.5 and y by about 0.67
    // to fill the surface.
    cairo_scale(canvas.get(), header.pixelWidth / double{header.width}, header.pixelHeight / double{header.height});

    GError* error = nullptr;
    const auto handle = Owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle whole{0, 0, header.width, header.height};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &whole, &error)) {
        // The exception copies the message before the temporary owner frees the error at the end
        // of the statement.
        throw std::runtime_error(Owned(error, g_error_free)->message);
    }
    cairo_surface_flush(surface.get());
    // Cairo stores ARGB32 as native 32-bit words, which on a little-endian machine lie in memory
    // as B, G, R, A; swapping the first and third bytes gives RGBA.
    for (size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    return pixels;
}

// True if more than about an eighth of the border samples have an alpha above 96. A 64 by 64
// picture has 256 samples, corners counted twice, and needs more than 32 solid ones.
bool HasHardEdge(const std::string& pixels, int width, int height) {
    const auto isSolid = [&](int x, int y) {
        return static_cast<uint8_t>(pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]) > 96;
    };
    int solid = 0;
    for (int x = 0; x < width; ++x) solid += isSolid(x, 0) + isSolid(x, height - 1);
    for (int y = 0; y < height; ++y) solid += isSolid(0, y) + isSolid(width - 1, y);
    return solid > (width + height) / 4;
}

// Averages each 2 by 2 block into one pixel, so the width and the number of rows must both be
// even. As the colours are premultiplied, transparent pixels do not tint the average.
std::string Halve(const std::string& pixels, size_t width) {
    const size_t stride = width * 4;
    std::string half;
    half.reserve(pixels.size() / 4);
    for (size_t row = 0; row < pixels.size(); row += 2 * stride) {
        const auto* upper = reinterpret_cast<const uint8_t*>(pixels.data()) + row;
        const uint8_t* lower = upper + stride;
        for (size_t pair = 0; pair < stride; pair += 8) {
            for (size_t i = pair; i < pair + 4; ++i) {
                // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4
                // gives 11.
                half += static_cast<char>((upper[i] + upper[i + 4] + lower[i] + lower[i + 4] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

std::string Rasterise(const SvgSource& source, uint64_t sourceHash, const std::filesystem::path& emojiFont) {
    SpriteHeader header = Describe(source);
    const std::string pixels = Paint(WithEmoji(source.svg, emojiFont), header);
    header.sourceHash = sourceHash;
    // This reads the picture before padding, while its rows are still pixelWidth long.
    header.hasHardEdge = HasHardEdge(pixels, header.pixelWidth, header.pixelHeight);

    std::string level = PadToCell(pixels, header.pixelWidth, header.pixelHeight);
    std::string levels = level;
    for (int i = 1; i < kMipLevels; ++i) {
        // Halve needs the width of the level it reads, not of the one it makes. With a cell side
        // of 128 the first call gets 128 and the second 64.
        level = Halve(level, CellSide(header.pixelWidth) >> (i - 1));
        levels += level;
    }
    // The header is written as its raw bytes, so its layout in memory is also the layout of the
    // file; only the levels are compressed.
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + Compress(levels);
}

}  // namespace bake
