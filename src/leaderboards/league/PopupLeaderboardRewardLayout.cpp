/*
 * Builds the node tree of the weekly result popup and binds its nodes to the fields that Init
 * fills. The dialog stacks the main part and the chest part, and the chest starts inactive because
 * its Show is what begins the claim.
 */
#include "leaderboards/league/PopupLeaderboardReward.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

Layout PopupLeaderboardReward_Main::Build() {
    // Bound in order of place.
    std::vector<Layout> places;
    for (const char* sprite : {"leaderboards/cup_gold", "leaderboards/cup_silver", "leaderboards/cup_bronze"}) {
        // Each pass adds one cup, so gold is cups[0] and bronze cups[2]; Init relies on this when
        // it lights index place - 1.
        places.push_back(kit::Icon(sprite, 260).Inactive().Bind(cups));
    }
    Layout trophy =
        Group(kit::Rays(560), Group(std::move(places)).Size(260, 260),
              kit::Spotlight("leaderboards/badge_apprentice", 280).Inactive().Bind(noCup), kit::Sparkles({360, 260}))
            .Size(kit::kContentWidth, 300);
    return Column(
        {.spacing = 22}, std::move(trophy), kit::Heading("#1", 96, kit::Hue::Pink).Bind(txtPosition),
        Row({.spacing = 10}, kit::Icon("icons/trophy", 70), kit::Note({}, 56).Size(200, 70).Bind(txtTrophy)),
        kit::BodyText({}, 1).Bind(txtChest), kit::Chest("1", 340).Bind(chestAnim),
        kit::TextButton("Claim", kit::Hue::Green, kit::kWideButtonSize).Named("Claim").Bind(btnClaim).Bind(txtClaim));
}

Layout PopupLeaderboardReward::Build() {
    return kit::Dialog("Weekly League", Column({}, Make<PopupLeaderboardReward_Main>().Bind(main),
                                               Make<PopupLeaderboardReward_Chest>().Inactive().Bind(chest)));
}

}  // namespace Kavri
