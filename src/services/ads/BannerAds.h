#pragma once

#include "core/framework/BaseBehaviour.h"

namespace Kavri {

/// The white strip under a banner, on a canvas of its own.
class BannerAds : public BaseBehaviour {
public:
    void SetBannerHeight(float height) { GetNode().SetSize({GetNode().Size().x, height}); }
};

}  // namespace Kavri
