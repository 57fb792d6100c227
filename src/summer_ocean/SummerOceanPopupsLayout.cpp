/*
 * Builds the node trees of the event's five popups, all as dialogs with the same ribbon. Each Bind
 * fills a member that the popups' own code later uses: buttons get their handlers in OnCreate, and
 * texts left empty here are written in Show. Renaming or dropping a binding therefore breaks that
 * code as well.
 */
#include "summer_ocean/SummerOceanPopups.h"
#include "summer_ocean/SummerOceanScrollReward.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr kit::DialogLook kOcean{.ribbon = kit::Hue::Blue};

/// A picture of the event over its rays, and a line under it.
Layout Feature(Sprite picture, Layout text, Layout badge = Group()) {
    return Column({.spacing = 36},
                  Group(kit::Rays(560), kit::Spotlight(picture, 360), std::move(badge)).Size(kit::kContentWidth, 400),
                  std::move(text));
}

}  // namespace

Layout PopupGetShovel::Build() {
    return kit::Dialog(
        "Out of Shovels", btnClose,
        Column({.spacing = 40}, Feature("ocean/shovel", kit::BodyText("Win levels to get more shovels!")),
               kit::TextButton("Play").Bind(btnPlayGame)),
        kOcean);
}

// The detail text starts empty because its minutes come from the config at each showing.
Layout PopupDoubleShovel::Build() {
    return kit::Dialog("Double Shovels", btnClose,
                       Column({.spacing = 40},
                              Feature("ocean/shovel", kit::BodyText({}, 2).Bind(txtDetail),
                                      kit::Tag("x2", kit::Hue::Red, {150, 80}).At(130, 130)),
                              kit::AdButton("Watch").Named("Watch").Bind(btnWatchAds)),
                       kOcean);
}

Layout PopupSummerOceanJoinEvent::Build() {
    return kit::Dialog("Summer Ocean", btnClose,
                       Column({.spacing = 40},
                              Feature("ocean/icon", kit::BodyText("Dig the sand with shovels, find the seashells and "
                                                                  "win chests of rewards!",
                                                                  3)),
                              kit::TextButton("Join").Bind(btnConfirm)),
                       kOcean);
}

// The level in the text is filled in by Show.
Layout PopupSummerOceanEarlyAccess::Build() {
    return kit::Dialog("Summer Event", btnClose,
                       Column({.spacing = 40}, Feature("ocean/shape_4", kit::BodyText({}, 2).Bind(txtDetail)),
                              kit::TextButton("OK").Bind(btnConfirm)),
                       kOcean);
}

Layout PopupSummerOceanGetReward::Build() {
    // Each call adds one entry to rows and two to oceanRewardInfors, so slots 0 and 1 lie in
    // rows[0] and slots 2 and 3 in rows[1], four in all as kRows says. Init relies on this order.
    // It also hides a slot through its parent, so the group around the panel and the slot must
    // hold nothing that should stay visible.
    const auto row = [this] {
        return Row({.spacing = 60},
                   Times(2,
                         [this](int) {
                             return Group(kit::Panel(kit::Surface::Card, {300, 150}),
                                          Make<SummerOceanRewardInfor>().Scale(1.5f).Bind(oceanRewardInfors))
                                 .Size(300, 150);
                         }))
            .Bind(rows);
    };
    // Built one after the other, so that the rows bind in order.
    Layout first = row();
    Layout second = row();
    // Only the column of rows is bound to root, so the larger scale for a single reward leaves the
    // chest and the closing line as they are.
    return kit::Dialog("Stage Complete", btnClose,
                       Column({.spacing = 40},
                              Group(kit::Rays(620), kit::Sparkles({560, 300}), kit::Icon("ocean/chest_open_3", 260))
                                  .Size(kit::kContentWidth, 260),
                              Column({.spacing = 30}, std::move(first), std::move(second)).Bind(root),
                              kit::BodyText("Well done, you dug them all out!", 1)),
                       kOcean);
}

}  // namespace Kavri
