#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "base/Math.h"
#include "engine/render/AtlasEntry.h"
#include "engine/text/GlyphField.h"

struct hb_font_t;
struct hb_buffer_t;

namespace engine {

/// One of the baked fonts. Lengths are in ems.
class Font {
public:
    struct Glyph {
        AtlasEntry field;
        /// What the field covers, from the pen. It reaches kFieldMargin beyond the ink.
        base::Rect rect;
    };

    struct Shaped {
        /// None for a blank.
        const Glyph* glyph;
        /// Which of the characters it stands for.
        size_t character;
        float advance;
        base::Vec2 offset;
    };

    static constexpr float kFieldMargin = GlyphField::kOutside / GlyphField::kEm;

    /// The preferred font if it has the character, else the main font, the fall-back and the script fonts in turn,
    /// the first that has it; none if no font does.
    static Font* For(char32_t character, Font* preferred = nullptr);

    /// With the fields baked beside it, if there are any.
    explicit Font(const char* file);
    ~Font();

    /// How many glyphs' fields have been made since the start, rather than read from the bake.
    static size_t FieldsMade();

    /// Valid until the next call.
    std::span<const Shaped> Shape(std::u32string_view text);

private:
    bool Has(char32_t character) const;
    const Glyph* GlyphAt(uint32_t index);

    std::string m_File;
    hb_font_t* m_Shaper;
    hb_buffer_t* m_Buffer;
    GlyphFields m_Baked;
    std::unique_ptr<GlyphOutlines> m_Outlines;
    std::unordered_map<uint32_t, std::optional<Glyph>> m_Glyphs;
    std::vector<Shaped> m_Shaped;
};

}  // namespace engine
