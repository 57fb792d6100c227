#include "ui/ads/ScreenAdBanner.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout ScreenAdBanner::Build() {
    return kit::Panel(kit::Surface::Cream, {1080, kHeight})
        .Children(Row({.spacing = 24}, kit::Icon("icons/ad", 90), kit::Note("Your ad here", 48)))
        .Dock(anchor::kBottom)
        .StretchX()
        .BlocksPointer()
        .Order(Layer::Overlay, kit::kToastOrder - 20);
}

}  // namespace Kavri
