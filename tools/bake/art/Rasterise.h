#pragma once

#include "SvgSources.h"

namespace bake {

/// The whole contents of a sprite's file. Throws if the source cannot be drawn. Any thread may call it.
std::string Rasterise(const SvgSource& source, uint64_t sourceHash, const std::filesystem::path& emojiFont);

}  // namespace bake
