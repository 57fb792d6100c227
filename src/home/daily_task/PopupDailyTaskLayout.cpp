/*
 * Builds the node trees of the daily popup and of the home button, and keeps no state of its own.
 * Each Bind hands a node to a member that other code then drives. The loops bind into vectors slot
 * by slot, so one index means the same task in the rows and in both sets of markers.
 */
#include "home/daily_task/ButtonDailyTask.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/PopupDailyTask.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr float kBarWidth = 520;
constexpr float kBarHeight = 56;
constexpr float kMarker = 58;

}  // namespace

Layout PopupDailyTask::Build() {
    // One marker a task along the bar, green once claimed.
    Layout markers = Layout().Size(kBarWidth, kBarHeight).At(-90, 0);
    for (int i = 0; i < kSlots; ++i) {
        // Marker i stands where the bar's fill ends after i + 1 claims, measured from the bar's
        // centre: the first at 520 * (0.2 - 0.5) = -156, the fifth at 260, the right end. These
        // shares match the steps of taskTopProgress.
        const float x = kBarWidth * (static_cast<float>(i + 1) / kSlots - 0.5f);
        // Blue and green lie on the same spot and green starts hidden, so a claim has to switch
        // the pair.
        markers.Children(Group(kit::Tile("icons/star", Hue::Blue, kMarker).Bind(listBlueTop),
                               kit::Tile("icons/star", Hue::Green, kMarker).Inactive().Bind(listGreenTop))
                             .Size(kMarker, kMarker)
                             .At(x, 0));
    }
    // The bar and the markers share one size and one offset; moving one alone would put the
    // markers off the fill.
    Layout top = Group(kit::ProgressBar({kBarWidth, kBarHeight}, Hue::Green).At(-90, 0).Bind(progressTaskTop),
                       std::move(markers),
                       Group(kit::Glow(260, kit::kGold), kit::Chest("1", 190),
                             kit::Icon("icons/tick", 90).At(40, -30).Inactive().Bind(iconTick))
                           .Size(200, 170)
                           .At(290, 10)
                           .Bind(chest))
                     .Size(kit::kContentWidth, 180);

    Layout list = Column({.spacing = 16});
    for (int i = 0; i < kSlots; ++i)
        list.Children(Make<ItemDaillyTask>().Named(fmt::format("Task{}", i + 1)).Bind(listTask));

    return kit::Dialog(
        "Daily Tasks", btnClose,
        Column({.spacing = 24}, std::move(top),
               Row({.spacing = 16}, kit::Note("New tasks in", 40), kit::Countdown({}, 280).Bind(txtTimeRemain)),
               std::move(list)),
        {.width = 900, .ribbon = Hue::Blue});
}

Layout ButtonDailyTask::Build() {
    return Group(kit::EventIcon("daily_task/clipboard", "00h 00m")
                     .Named("DailyTask")
                     .Bind(btnDailyTask)
                     .Bind(txtTimeRemain),
                 kit::Icon("icons/lock", 70).At(50, -10).Inactive().Bind(lockObj),
                 Group(kit::Badge()).Size(150, 170).At(0, 10).With<NotiDailyTask>().Bind(notiDailyTask), FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
