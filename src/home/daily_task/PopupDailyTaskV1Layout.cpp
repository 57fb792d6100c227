/*
 * Builds the widget trees of the weekly missions dialog and of one day button in it, and binds
 * their parts to members through which other code fills and switches them. Repeated widgets share
 * list members, so the order of creation ties a list entry to its day, slot or chest. Milestone
 * makes one chest for Build, which puts together the bar, the tabs and the list before it hands
 * them to the dialog.
 */
#include "engine/particles/Particles.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "home/daily_task/PopupDailyTaskV1.h"
#include "ui/kit/Kit.h"
#include "ui/reward/RewardDisplay.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

// The gold rim behind a selected tab adds 14 to both measures, 114 by 118, so 7 shows on each
// side.
constexpr Vec2 kTab{100, 104};
constexpr float kBarWidth = 600;
constexpr float kBarHeight = 52;
// Four rows of 170 and three gaps of 14 make 722. The 14 repeats the spacing of the task column in
// Build, so the two change together.
constexpr float kListHeight = 4 * 170 + 3 * 14;

// One call adds one entry to each of the popup's parallel lists, so a single index reaches a
// chest's glow, reward, button and text. `skin` goes into the button's name.
Layout Milestone(PopupDailyTaskV1& popup, const std::string& skin) {
    return Group(kit::Glow(230, kit::kGold).At(0, 20).Inactive().Bind(popup.listVfxReward),
                 kit::Tappable(Group(Make<RewardDisplay>().Bind(popup.listReward)).Size(150, 150))
                     .At(0, 20)
                     .Named(fmt::format("Chest{}", skin))
                     .Bind(popup.listMilestoneButtons),
                 kit::Caption({}, 40).At(0, -78).Bind(popup.listMilestoneTexts))
        .Size(150, 200)
        .At(0, 86)
        .Bind(popup.listMilestones);
}

}  // namespace

Layout DayButtonWeeklyTask::Build() {
    // The selected day's gold rim lies behind its button; the bubble rises above the row, over the point bar.
    return Group(kit::Panel(Surface::Gold, kTab + Vec2(14)).Inactive().Bind(activeState),
                 kit::FaceButton(Hue::Violet, kTab,
                                 Group(kit::Caption({}, 34).At(0, 14).Bind(txtDay),
                                       kit::Icon("icons/lock", 40).At(0, -26).Bind(lockIcon)))
                     .Bind(btnTab),
                 // Low on the tab, where only a locked day, which has no dot, shows its lock.
                 kit::Badge("!", kit::Hue::Red, 44).Anchor(anchor::kBottomRight).At(-10, 16).Inactive().Bind(notiDot),
                 kit::Tooltip(kit::Note({}, 34).Bind(txtLockedDayTime)).At(0, 56).Inactive().Bind(lockedDayPopup))
        .Size(kTab);
}

Layout PopupDailyTaskV1::Build() {
    Layout bar = Group(kit::ProgressBar({kBarWidth, kBarHeight}, Hue::Amber).At(0, -70).Bind(progressBar),
                       Group(kit::Icon("icons/star", 100).Bind(iconPoint), kit::SparkleBurst().Bind(particleIconPoint),
                             kit::Caption({}, 40).At(0, -8).Bind(textCurrentPoint))
                           .Size(100, 100)
                           .At(-kBarWidth / 2 - 30, -70))
                     .Size(kit::kContentWidth, 300);
    // As wide as the bar and level with it, so that a chest's x can be measured along the bar; the
    // chests are made at x 0.
    Layout chests = Layout().Size(kBarWidth, 0).At(0, -70);
    for (const char* skin : {"1", "3", "5"}) chests.Children(Milestone(*this, skin));
    bar.Children(std::move(chests));

    Layout tabs = Row({.spacing = 6});
    for (int day = 1; day <= kDays; ++day)
        tabs.Children(Make<DayButtonWeeklyTask>().Named(fmt::format("Day{}", day)).Bind(listTabButtons));

    Layout tasks = Column({.spacing = 14, .align = anchor::kTop, .fitContent = false});
    for (int i = 0; i < kSlots; ++i)
        tasks.Children(Make<ItemDaillyTask>().Named(fmt::format("Task{}", i + 1)).Bind(listTask));

    // Three layers of one size: the tasks, then two covers that lie over them. Both covers start
    // hidden, and the night panel lets the tasks show through a little.
    Layout list =
        Group(tasks.Stretch(),
              Group(kit::Panel(Surface::Night, {kit::kContentWidth, kListHeight}).Alpha(0.85f),
                    Column({.spacing = 20}, kit::Icon("icons/lock", 150), kit::Caption("Not open yet", 56)))
                  .Size(kit::kContentWidth, kListHeight)
                  .Inactive()
                  .Bind(lockedDayOverlay),
              Group(kit::Panel(Surface::Mint, {kit::kContentWidth, kListHeight}),
                    Column({.spacing = 24}, kit::Icon("icons/tick", 170), kit::Heading("All done!", 72, Hue::Green),
                           kit::Note("New missions in", 40), kit::Countdown({}, 300).Bind(txtTimeRemainALlCompleted)))
                  .Size(kit::kContentWidth, kListHeight)
                  .Inactive()
                  .Bind(allCompleted))
            .Size(kit::kContentWidth, kListHeight);

    return kit::Dialog(
        "Weekly Missions", btnClose,
        Column({.spacing = 20},
               Row({.spacing = 20}, kit::IconButton("icons/question", Hue::Violet, 90).Named("Help").Bind(btnTut),
                   kit::Note("Ends in", 40), kit::Countdown({}, 300).Bind(txtTimeRemain)),
               std::move(bar), std::move(tabs), std::move(list)),
        {.width = 900, .ribbon = Hue::Violet});
}

}  // namespace Kavri
