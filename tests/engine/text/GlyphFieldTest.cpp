/*
 * Compares the glyph fields baked into the assets with freshly made ones, then checks that laying
 * out the shipped texts makes no field at run time while unfamiliar letters still get theirs. The
 * second test relies on the counter that Font keeps, so it needs to run before anything else has
 * made Font create a field.
 */
#include "engine/text/GlyphField.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FontFolder() {
    return platform::AssetFolder() / "fonts";
}

TEST(GlyphField, EachBakedFieldIsTheOneThatTheGameWouldMake) {
    std::vector<const char*> fonts = {kFallbackFontFile};
    fonts.insert(fonts.end(), kScriptFontFiles.begin(), kScriptFontFiles.end());
    for (const char* font : fonts) {
        const GlyphFields baked = UnpackFields(platform::ReadFile(FontFolder() / GlyphsFileOf(font)).value_or(""));
        // Without this, a font whose baked file yields no fields would pass, as the loop below
        // would have nothing to compare.
        EXPECT_GT(baked.size(), 1U) << font;
        GlyphOutlines outlines((FontFolder() / font).string());
        for (const auto& [index, field] : baked) {
            const GlyphField made = outlines.MakeField(index);
            // Box and distances are compared exactly, so a change to how fields are made calls for
            // baking them again.
            EXPECT_EQ(std::tie(field.box.left, field.box.bottom, field.box.width, field.box.height),
                      std::tie(made.box.left, made.box.bottom, made.box.width, made.box.height))
                << font << " glyph " << index;
            EXPECT_TRUE(field.distances == made.distances) << font << " glyph " << index;
        }
    }
}

TEST(GlyphField, ShippedTextsNeedNoFieldMadeAndOthersStillGetOne) {
    size_t texts = 0;
    // A std::function, since the lambda calls itself for nested arrays and objects. Only values
    // are laid out, not the keys of objects.
    const std::function<void(const base::Json&)> layOut = [&](const base::Json& value) {
        if (value.IsString()) texts += Text(value.AsString()).PreferredSize(0).x > 0;
        if (value.IsArray()) {
            for (const base::Json& item : value.AsArray()) layOut(item);
        }
        if (value.IsObject()) {
            for (const auto& [key, member] : value.AsObject()) layOut(member);
        }
    };
    for (const fs::path& file : platform::ListFiles(platform::AssetFolder() / "config", "*.json")) {
        layOut(base::Json::Parse(platform::ReadFile(file).value()));
    }
    // The same letters in another order join in other forms.
    for (const char* shuffled : {"ةمطاف", "रिप्या", "민 준민", "העונ"}) texts += Text(shuffled).PreferredSize(0).x > 0;
    EXPECT_GT(texts, 1000U);
    EXPECT_EQ(Font::FieldsMade(), 0U);

    // A name from elsewhere, in letters that nothing shipped uses.
    for (const char* name : {"بدر", "क", "ฆ"}) {
        // Counted anew for each name, so every one of them has to cause a field of its own.
        const size_t before = Font::FieldsMade();
        EXPECT_GT(Text(name).PreferredSize(0).x, 0) << name;
        EXPECT_GT(Font::FieldsMade(), before) << name;
    }
}

}  // namespace
}  // namespace engine
