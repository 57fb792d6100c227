/*
 * Lays out the helper offer as a dialog with two interchangeable bodies over one row of buttons.
 * The texts and icons given here are placeholders that PopupHelper overwrites each time it is
 * shown.
 */
#include "play/screens/PopupHelper.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// The helper's picture, with its rays, fills the sheet's width but for a margin.
constexpr float kMedallion = 560;

}  // namespace

Layout PopupHelper::Build() {
    using kit::Hue;
    // The animated page: the same picture, alive.
    Layout animated =
        Column({.spacing = 30}, kit::Spotlight("icons/undo", kMedallion).With<kit::Bob>(12, 1.8f).Bind(animHelper),
               kit::BodyText({}, 2).Bind(txtContentV1));
    Layout still = Column({.spacing = 30}, kit::Spotlight("icons/undo", kMedallion).Bind(imgHelper),
                          kit::BodyText({}, 2).Bind(txtContent));
    // All three buttons are built, and ShowWithType then leaves either Gold and Watch or Claim
    // alone active.
    Layout choices = Row({.spacing = 40}, kit::GoldButton("0").Named("Gold").Bind(btnGold).Bind(txtPrice),
                         kit::AdButton("Free").Named("Watch").Bind(btnAds),
                         kit::TextButton("Free", Hue::Green).Named("Claim").Bind(btnFree));
    // Both bodies share one group of fixed height, 560 + 180 = 740, so swapping them does not move
    // the buttons.
    return kit::Dialog("Undo", btnClose,
                       Column({.spacing = 44},
                              Group(std::move(still).Bind(objImageV0), std::move(animated).Bind(objImageV1).Inactive())
                                  .Size(kit::kContentWidth, kMedallion + 180),
                              std::move(choices)),
                       {.title = &txtTitle});
}

}  // namespace Kavri
