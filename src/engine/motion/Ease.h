#pragma once

#include <vector>

#include "base/Record.h"
#include "engine/scene/Ref.h"

namespace engine {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// There, back and there again.
    Flash, InFlash, OutFlash, InOutFlash,
    /// At the end from the first moment.
    Instant,
    /// At the start until the last moment.
    Hold,
};
ENUM_NAMES(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Instant, Hold)
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1 onto the eased progress. `overshoot` is for the Back eases.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// A smooth curve through keys in ascending time. It is flat before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
        FIELDS(time, value, inSlope, outSlope)
    };

    std::vector<Key> keys;
    FIELDS(keys)

    /// Without keys, the time itself.
    float Evaluate(float time) const;
};

}  // namespace engine
