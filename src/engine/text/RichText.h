// Reading UTF-8 and its tags into runs that each have one look.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"

namespace engine {

struct TextRun {
    /// None is the style's own.
    std::optional<base::Color> color;
    float size = 0;
    bool isBold = false;
    /// A run is either characters or one inline picture.
    std::u32string characters;
    std::string sprite;
};

/// Bytes that are not UTF-8 become U+FFFD. What only looks like a tag stays as text.
std::vector<TextRun> ParseRichText(std::string_view text, float size, bool obeysTags);

std::string ToUtf8(std::u32string_view characters);

}  // namespace engine
