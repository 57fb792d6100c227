/*
 * Builds the full-screen view and binds the nodes that the placeholder's logic drives. The title,
 * status and progress given here are only starting values, since Present sets them on each
 * showing.
 */
#include "ui/ads/ScreenAdPlaceholder.h"
#include "ui/kit/Kit.h"

namespace Kavri {

// The close button sits beside the bound panel, not inside it, so the panel's pop-in does not move
// it.
Layout ScreenAdPlaceholder::Build() {
    return Group(kit::NightSky(),
                 Column({.spacing = 60}, kit::Heading("Advertisement", 96).Bind(txtTitle),
                        kit::Panel(kit::Surface::Night, {820, 820})
                            .Children(kit::Rays(760), kit::Sparkles({700, 700}), Picture("loading/tubes").Scale(0.7f)),
                        kit::ProgressBar({700, 64}, kit::Hue::Amber).Bind(imgProgress),
                        kit::Caption("Reward in 3", 60).Bind(txtStatus))
                     .Bind(panel),
                 kit::CloseButton().Floating().Anchor(anchor::kTopRight).At(-80, -140).Bind(btnClose))
        .Stretch()
        .BlocksPointer()
        .Order(Layer::Overlay, kit::kToastOrder - 10);
}

}  // namespace Kavri
