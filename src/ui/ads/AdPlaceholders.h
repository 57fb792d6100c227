#pragma once

namespace Kavri {

/// Offers the scene's ad placeholders (ScreenAdPlaceholder, ScreenAdBanner) and its toasts as the AdScreens that the
/// ads show. Each placeholder calls it when it is made; what it offers finds them in whichever scene is loaded, and
/// lives for the run.
void OfferAdPlaceholders();

}  // namespace Kavri
