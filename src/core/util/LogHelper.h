// Vectors in the log.
#pragma once

#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Math.h"

namespace Kavri::LogHelper {

// The label is passed as an argument, not as the format, so braces in it are not taken for
// placeholders.
inline void Log(float x, float y, std::string_view label) {
    base::LogInfo("{}", label);
    base::LogInfo("x: {}", x);
    base::LogInfo("y: {}", y);
}

inline void Log(base::Vec2 vector, std::string_view label) {
    Log(vector.x, vector.y, label);
}

// Unlike the overloads with a label, this writes nothing to the log; the caller must use the
// returned text.
[[nodiscard]] inline std::string Log(base::Vec2 vector) {
    return fmt::format("({0}, {1})", vector.x, vector.y);
}

[[nodiscard]] inline std::string Log(base::Vec3 vector) {
    return fmt::format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

}  // namespace Kavri::LogHelper
