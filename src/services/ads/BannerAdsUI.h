#pragma once

#include "core/framework/BaseBehaviour.h"

namespace Kavri {

/// A strip that keeps the banner's room free in a screen. Its height follows the banner.
class BannerAdsUI : public BaseBehaviour {
public:
    static constexpr float kMaxSize = 400;

    /// Clamped to 0..400 canvas units; the width stays.
    void SetSize(float size);
};

}  // namespace Kavri
