#include "play/screens/ItemSelectableUI.h"
#include "play/screens/PopupExtraBag.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kSpotlightSize = 380;
/// Four cells and their well fit the sheet, with room to spare on both sides.
constexpr float kCellSpacing = 22;
constexpr float kWellPadding = 26;
constexpr float kPulseAmount = 0.05f;
constexpr float kPulsePeriod = 1.2f;

}  // namespace

// The well hugs the colours that the level can still take, so that four of them do not sit above an empty row.
Layout PopupExtraBag::Build() {
    Layout cells = Grid({.spacing = kCellSpacing, .columns = 4});
    for (int i = 0; i < kCellCount; ++i) cells.Children(Make<ItemSelectableUI>().Bind(lstItems).Inactive());
    return kit::Dialog(
        "Extra Bag", btnClose,
        Column({.spacing = 36}, kit::Spotlight("icons/add_order", kSpotlightSize),
               kit::BodyText("Choose the colour of your new bag", 1),
               Row({.padding = Insets::All(kWellPadding)}, kit::Backing(kit::Surface::Well), std::move(cells))
                   .With<kit::Breathe>(kPulseAmount, kPulsePeriod)
                   .Bind(wellPulse),
               Row({.spacing = 40}, kit::GoldButton("0").Named("Gold").Bind(btnGold).Bind(txtPrice),
                   kit::AdButton("Free").Named("Watch").Bind(btnAds),
                   kit::TextButton("Use", kit::Hue::Green).Named("Use").Bind(btnFree))));
}

}  // namespace Kavri
