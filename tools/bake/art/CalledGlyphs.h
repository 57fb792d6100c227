#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace bake {

/// `fonts` are font files in the order in which the game tries them for a character, the main font first. For each of
/// them after the first, the glyphs that laying out `texts` (UTF-8) can meet: each text is split into runs of one font
/// as the game splits it, and shaped likewise, and each font's glyphs are closed over its substitutions from all the
/// characters that fell to it, so that the same characters in another order (ligatures, joining forms) are there too.
/// Throws if a font cannot be read.
std::vector<std::set<uint32_t>> GlyphsCalledFor(const std::vector<std::string>& fonts,
                                                const std::vector<std::string>& texts);

}  // namespace bake
