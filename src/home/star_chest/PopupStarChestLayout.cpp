/*
 * Lays out the star chest's popup, from the single reward line up to the dialog, and its home
 * icon. Each Build binds the parts that the classes' other methods later fill, switch or listen
 * to, so texts and counts start empty or as placeholders here.
 */
#include "home/star_chest/PopupStarChest.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupStarChest_Main_RewardPreview_Reward::Build() {
    return Row({.spacing = 8}, kit::Icon(kit::IconOf(m_Type), 64), kit::Note({}, 44).Bind(txtValue));
}

Layout PopupStarChest_Main_RewardPreview::Build() {
    // Every slot is bound into the same list, which Init walks to set counts and hide unused
    // lines. A resource without a slot below would never appear in the bubble.
    const auto slot = [this](ResourceType type) {
        return Make<PopupStarChest_Main_RewardPreview_Reward>(type).Bind(rewards);
    };
    return Group(kit::Rays(620), kit::Tappable(kit::Chest("3", 380)).Named("Chest").Bind(btnMain),
                 kit::Sparkles({460, 320}),
                 kit::Tooltip(Column({.spacing = 6}, slot(ResourceType::Gold), slot(ResourceType::Undo),
                                     slot(ResourceType::Shuffle), slot(ResourceType::AddTube), slot(ResourceType::Key)))
                     .At(0, 150)
                     .Inactive()
                     .Bind(objBubble))
        .Size(kit::kContentWidth, 420);
}

Layout PopupStarChest_Main::Build() {
    // The play button's own label is bound as txtLevel, so "Play" stands only until Init writes
    // the level there.
    return Column({.spacing = 40}, Make<PopupStarChest_Main_RewardPreview>().Bind(rewardPreview),
                  Group(kit::ProgressBar({560, 70}, kit::Hue::Amber).At(30, 0).Bind(sldProgress),
                        kit::Icon("icons/star", 130).At(-300, 4), kit::Caption({}, 46).At(30, 2).Bind(txtProgress))
                      .Size(kit::kContentWidth, 130),
                  kit::BodyText("Complete tubes to earn stars and open the chest!"),
                  kit::TextButton("Play", kit::Hue::Green, kit::kWideButtonSize).Bind(btnPlay).Bind(txtLevel));
}

Layout PopupStarChest::Build() {
    return kit::Dialog("Star Chest", btnClose, Make<PopupStarChest_Main>().Bind(main));
}

Layout StarChestHomeIcon::Build() {
    // "0/0" stands until CheckState writes the real stars and requirement.
    return Group(kit::EventIcon("icons/star", "0/0").Named("StarChest").Bind(btnStarChest).Bind(txtProgress),
                 FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
