/*
 * Works out which glyphs of the fallback fonts a set of texts can reach. Each text is decoded to
 * code points and cut into runs, which are filed under the font that takes them. Every font but
 * the first then has its runs shaped with HarfBuzz and their characters closed over the font's
 * substitutions, and both results go into one glyph set. A single HarfBuzz buffer passes from step
 * to step, each putting its own text in first.
 */
#include "CalledGlyphs.h"

#include <hb-ot.h>
#include <hb.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/text/GlyphField.h"

namespace bake {

namespace {

struct FontCloser {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct BufferCloser {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
struct SetCloser {
    void operator()(hb_set_t* set) const { hb_set_destroy(set); }
};
using Shaper = std::unique_ptr<hb_font_t, FontCloser>;
using Buffer = std::unique_ptr<hb_buffer_t, BufferCloser>;
using GlyphSet = std::unique_ptr<hb_set_t, SetCloser>;

// The face holds its own reference to the blob, and the font to the face, so the local references
// are dropped here and the returned font keeps the chain alive.
Shaper Open(const std::string& file) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw std::runtime_error("Cannot read the font " + file);
    hb_face_t* face = hb_face_create(blob, 0);
    Shaper font(hb_font_create(face));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

bool Has(const Shaper& font, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), character, &glyph);
}

// Before shaping, a buffer's codepoint fields still hold Unicode values, so HarfBuzz serves here
// as the UTF-8 decoder.
std::u32string Decode(hb_buffer_t* buffer, const std::string& text) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::u32string characters;
    for (unsigned i = 0; i < count; ++i) characters += static_cast<char32_t>(infos[i].codepoint);
    return characters;
}

/// The game's split of a text into runs of one font each, appended to the runs of that font.
void SplitIntoRuns(const std::vector<Shaper>& fonts, std::u32string_view text,
                   std::vector<std::vector<std::u32string>>& runs) {
    const auto fontFor = [&](char32_t character, std::optional<size_t> preferred) -> std::optional<size_t> {
        if (preferred && Has(fonts[*preferred], character)) return preferred;
        for (size_t i = 0; i < fonts.size(); ++i) {
            if (Has(fonts[i], character)) return i;
        }
        return std::nullopt;
    };
    std::u32string pending;
    std::optional<size_t> pendingFont;
    const auto flush = [&] {
        // Text is pending only while pendingFont is set, since a character without a font is never
        // appended, so the dereference holds.
        if (!pending.empty()) runs[*pendingFont].push_back(pending);
        pending.clear();
    };
    for (char32_t character : text) {
        if (engine::IsUnseen(character)) continue;
        if (character == '\n') {
            flush();
            continue;
        }
        if (character == '\t') character = ' ';
        if (!fontFor(character, std::nullopt)) character = '?';
        // A blank stays with the font of the run before it if that font has one, and so does not
        // cut the run. If font 0 lacks 中 and both fonts have a blank, "中 中a" gives font 1 the run
        // "中 中" and font 0 the run "a".
        const auto font = fontFor(character, character == ' ' ? pendingFont : std::nullopt);
        // The flush must come before pendingFont changes, because it files the pending text under
        // the old font.
        if (font != pendingFont) flush();
        pendingFont = font;
        if (font) pending += character;
    }
    flush();
}

/// Every glyph that shaping these characters in any order and any script among theirs can give.
void CloseOver(const Shaper& font, hb_buffer_t* buffer, const std::set<char32_t>& distinct, hb_set_t* glyphs) {
    const std::u32string characters(distinct.begin(), distinct.end());
    std::set<hb_script_t> scripts = {HB_SCRIPT_INVALID};
    for (const char32_t character : characters) {
        scripts.insert(hb_unicode_script(hb_unicode_funcs_get_default(), character));
    }
    // A font can hold different substitutions for each script, so each script met gets its own
    // pass. The invalid entry is the pass that leaves the script as FillShaperBuffer set it. All
    // passes add to the same set.
    for (const hb_script_t script : scripts) {
        engine::FillShaperBuffer(buffer, characters);
        if (script != HB_SCRIPT_INVALID && script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED &&
            script != HB_SCRIPT_UNKNOWN) {
            hb_buffer_set_script(buffer, script);
            hb_buffer_set_direction(buffer, hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                                                ? HB_DIRECTION_RTL
                                                : HB_DIRECTION_LTR);
        }
        hb_ot_shape_glyphs_closure(font.get(), buffer, nullptr, 0, glyphs);
    }
}

}  // namespace

std::vector<std::set<uint32_t>> GlyphsCalledFor(const std::vector<std::string>& fonts,
                                                const std::vector<std::string>& texts) {
    std::vector<Shaper> shapers;
    for (const std::string& file : fonts) shapers.push_back(Open(file));
    const Buffer buffer(hb_buffer_create());

    std::vector<std::vector<std::u32string>> runs(fonts.size());
    for (const std::string& text : texts) SplitIntoRuns(shapers, Decode(buffer.get(), text), runs);

    // Entry 0 stays empty: the main font takes part in the split, but the loop below starts at the
    // second font.
    std::vector<std::set<uint32_t>> called(fonts.size());
    for (size_t i = 1; i < fonts.size(); ++i) {
        const GlyphSet glyphs(hb_set_create());
        // A blank may join any run; the dotted circle stands in for a mark that has nothing to sit on.
        std::set<char32_t> characters = {U' '};
        if (Has(shapers[i], U'\u25CC')) characters.insert(U'\u25CC');
        for (const std::u32string& run : runs[i]) {
            engine::FillShaperBuffer(buffer.get(), run);
            hb_shape(shapers[i].get(), buffer.get(), nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
            // After hb_shape the same codepoint field holds a glyph index of this font.
            for (unsigned glyph = 0; glyph < count; ++glyph) hb_set_add(glyphs.get(), infos[glyph].codepoint);
            characters.insert(run.begin(), run.end());
        }
        CloseOver(shapers[i], buffer.get(), characters, glyphs.get());
        for (hb_codepoint_t glyph = HB_SET_VALUE_INVALID; hb_set_next(glyphs.get(), &glyph);) called[i].insert(glyph);
    }
    return called;
}

}  // namespace bake
