#include "ui/kit/Kit.h"
#include "ui/reward/ItemReward.h"
#include "ui/reward/PopupRewardItem.h"

namespace Kavri {

namespace {

constexpr ResourceType kCellTypes[] = {
    ResourceType::Gold,    ResourceType::UnlimitedLive, ResourceType::Live, ResourceType::Undo, ResourceType::Shuffle,
    ResourceType::AddTube, ResourceType::AddOrder,      ResourceType::Key,  ResourceType::BG,   ResourceType::Card};

constexpr float kCardWidth = 900;

Layout Reveal(PopupRewardItem& popup, Layout extraButton) {
    Layout cells = Group().Inactive();
    for (const ResourceType type : kCellTypes) {
        cells.Children(Make<ItemReward>(type).Inactive().Configure<ItemReward>(
            [&popup](ItemReward& cell) { popup.listItem.emplace_back(cell); }));
    }
    // The rewards lie on a card of their own, so that they read over whatever screen is behind; a tap on it collects
    // as well. The tap that collects lies under the contents, so that a button among them takes its own taps.
    Layout card = kit::FrameWithRibbon(kit::Heading("Rewards", 84, kit::Hue::Blue).Bind(popup.txtTitle),
                                       Column({.spacing = 40}, kit::Chest("1", 420).Inactive().Bind(popup.animChest),
                                              Row({.spacing = 30}).Bind(popup.groupItem),
                                              Row({.spacing = 30}).Bind(popup.groupItemBottom), std::move(extraButton)),
                                       {.width = kCardWidth, .ribbon = kit::Hue::Blue, .isTapThrough = true});
    return kit::Curtain(
        Group(kit::Rays(1300).Bind(popup.fxAura), std::move(cells),
              kit::TapAnywhere().Named("Continue").Bind(popup.btnTapscreen),
              Column({.spacing = 60}, std::move(card), kit::Prompt("Tap to continue").Bind(popup.txtTapscreen)),
              Group().Size(1, 1).Bind(popup.positionTarget))
            .Stretch());
}

}  // namespace

Layout PopupRewardItem::Build() {
    // No button under the rewards: nothing holds a place there.
    return Reveal(*this, Group().Inactive());
}

Layout PopupRewardItem_SRAx2::Build() {
    hasButtonBelow = true;
    return Reveal(*this, kit::AdButton("Claim x2", kit::kWideButtonSize)
                             .Named("ClaimX2")
                             .Bind(btnClaimX2)
                             .Configure<Text>([this](Text& text) { m_TxtClaimX2 = text; }));
}

}  // namespace Kavri
