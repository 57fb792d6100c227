/*
 * Picks a font for a character, shapes runs of text with HarfBuzz and supplies each glyph's
 * distance field. Shape asks GlyphAt for every glyph that comes out of the shaper; GlyphAt takes
 * the field from the bake or makes it from the outline, and keeps the result for the font's
 * lifetime. Fonts opened by For stay open until the program ends.
 */
#include "engine/text/Font.h"

#include <hb.h>

#include <atomic>

#include "platform/Files.h"

namespace engine {

using namespace base;

namespace {

std::filesystem::path FontFolder() {
    return platform::AssetFolder() / "fonts";
}

hb_font_t* OpenShaper(const std::string& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw std::runtime_error("Cannot read the font " + file);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    // The font holds a reference to its face, and the face one to its blob, so after these two
    // calls hb_font_destroy alone frees all three.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

std::atomic<size_t> fieldsMade = 0;

}  // namespace

Font* Font::For(char32_t character, Font* preferred) {
    if (preferred && preferred->Has(character)) return preferred;
    static Font main(kMainFontFile);
    if (main.Has(character)) return &main;
    static Font fallback(kFallbackFontFile);
    if (fallback.Has(character)) return &fallback;
    // Each is opened only when a character has passed over those before it, so Latin and Japanese text cost nothing.
    static std::array<std::unique_ptr<Font>, kScriptFontFiles.size()> scripts;
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (!scripts[i]) scripts[i] = std::make_unique<Font>(kScriptFontFiles[i]);
        if (scripts[i]->Has(character)) return scripts[i].get();
    }
    return nullptr;
}

// Members are built in the order of their declaration, so m_File must stay declared before
// m_Shaper, which is opened from it.
Font::Font(const char* file)
    : m_File(FontFolder() / file),
      m_Shaper(OpenShaper(m_File)),
      m_Buffer(hb_buffer_create()),
      m_Baked(UnpackFields(platform::ReadFile(FontFolder() / GlyphsFileOf(file)).value_or(""))) {}

Font::~Font() {
    hb_buffer_destroy(m_Buffer);
    hb_font_destroy(m_Shaper);
}

size_t Font::FieldsMade() {
    return fieldsMade;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Shaper, character, &glyph);
}

std::span<const Font::Shaped> Font::Shape(std::u32string_view text) {
    FillShaperBuffer(m_Buffer, text);
    hb_shape(m_Shaper, m_Buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(m_Buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(m_Buffer, nullptr);
    // No scale is set on the shaper, so its positions are in font units: at 1000 units to the em,
    // an advance of 500 becomes 0.5.
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(m_Shaper)));
    m_Shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        m_Shaped.push_back({GlyphAt(glyphs[i].codepoint), glyphs[i].cluster,
                            static_cast<float>(places[i].x_advance) / em,
                            Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return m_Shaped;
}

const Font::Glyph* Font::GlyphAt(uint32_t index) {
    // A blank glyph stays in the map as an empty optional, so it isn't tried again. The pointers
    // handed out survive later insertions, because an unordered_map doesn't move its elements.
    const auto [known, isNew] = m_Glyphs.try_emplace(index);
    std::optional<Glyph>& glyph = known->second;
    if (isNew) {
        GlyphField field;
        if (const auto baked = m_Baked.find(index); baked != m_Baked.end()) {
            // Moved out and erased, as m_Glyphs answers for this index from now on.
            field = std::move(baked->second);
            m_Baked.erase(baked);
        } else {
            if (!m_Outlines) m_Outlines = std::make_unique<GlyphOutlines>(m_File);
            field = m_Outlines->MakeField(index);
            ++fieldsMade;
        }
        auto& [box, distances] = field;
        const Vec2 min = Vec2(box.left, box.bottom) / GlyphField::kEm;
        const Rect rect{min, min + Vec2(box.width, box.height) / GlyphField::kEm};
        if (!distances.empty()) glyph = Glyph{AtlasEntry(box.width, box.height, std::move(distances)), rect};
    }
    return glyph ? &*glyph : nullptr;
}

}  // namespace engine
