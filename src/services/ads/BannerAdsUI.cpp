/*
 * Sets a strip's height within fixed bounds without touching its width.
 */
#include "services/ads/BannerAdsUI.h"

namespace Kavri {

void BannerAdsUI::SetSize(float size) {
    const float height = std::clamp(size, 0.0f, kMaxSize);
    GetNode().SetSize({GetNode().Size().x, height});
}

}  // namespace Kavri
