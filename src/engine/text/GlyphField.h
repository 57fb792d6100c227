// Glyphs as distance fields: one small picture gives a sharp letter at any size, and its outline at any width.
// The bake makes all of the main font's, and those of the other fonts that the shipped texts can call for; the game
// makes the rest as it meets them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_buffer_t;

namespace engine {

// Under the baked fonts/ folder.
inline constexpr const char* kMainFontFile = "main.otf";
inline constexpr const char* kFallbackFontFile = "fallback.otf";
/// Tried in this order after the two fonts above, so that other players' names show in their own scripts. The bake
/// takes them from the list of source files that it is given in the same order.
inline constexpr std::array<const char*, 6> kScriptFontFiles = {"script-greek-cyrillic.ttf", "script-arabic.ttf",
                                                                "script-hebrew.ttf",         "script-thai.ttf",
                                                                "script-devanagari.ttf",     "script-han-hangul.ttc"};
/// Beside each font, its baked fields: "main.glyphs" for "main.otf".
std::string GlyphsFileOf(std::string_view fontFile);

struct GlyphField {
    /// The field's pixels to an em.
    static constexpr float kEm = 64;
    /// How far it measures outside the letter, where its value is 0, and inside, where it is 255.
    static constexpr float kOutside = 15;
    static constexpr float kInside = 5;

    /// In its own pixels, from the pen to its lower left corner.
    struct Box {
        int16_t left = 0;
        int16_t bottom = 0;
        int16_t width = 0;
        int16_t height = 0;
    };

    Box box;
    /// Rows from the top; empty for a blank glyph.
    std::string distances;
};

/// A font file, opened for the sake of its glyphs' shapes.
class GlyphOutlines {
public:
    /// Throws if it is no font.
    explicit GlyphOutlines(const std::string& file);
    ~GlyphOutlines();
    GlyphOutlines(const GlyphOutlines&) = delete;
    GlyphOutlines& operator=(const GlyphOutlines&) = delete;

    uint32_t Count() const;
    GlyphField MakeField(uint32_t glyph);

private:
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
};

/// Controls, joiners and selectors, which the layout leaves out of what it shapes.
bool IsUnseen(char32_t character);

/// Makes the shaper's buffer hold a run of one font's characters as the game shapes them, so that the bake meets the
/// same glyphs as the game: in English, and right to left only for the scripts written so.
void FillShaperBuffer(hb_buffer_t* buffer, std::u32string_view text);

/// By glyph index.
using GlyphFields = std::map<uint32_t, GlyphField>;

std::string PackFields(const GlyphFields& fields);
/// As many as are whole.
GlyphFields UnpackFields(std::string_view bytes);

}  // namespace engine
