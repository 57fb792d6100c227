// JSON laid out for people and for diffs: an element of a list to a line.
#pragma once

#include <string>

#include "board/level/LevelData.h"

namespace levels {

/// An object whose lists of objects have one element to a line.
std::string Listing(const base::Json& object);

/// Without the members that are null, false, 0 or empty.
base::Json WithoutBlanks(const base::Json& json);

/// A level file: one tube to a line, and no key that has its default value.
std::string LevelText(const Kavri::LevelData& level);

}  // namespace levels
