/*
 * Builds the node trees of the calendar popup and its parts, and binds the nodes to the fields
 * that the popup's logic fills later. Alternatives such as the two milestone looks, the three
 * buttons, and the calendar and its lock are all built up front, and the logic switches between
 * them by activating nodes. Binding into a list appends, so the order of building becomes the
 * index that the logic uses for days and milestones. Texts left empty here get their content when
 * the popup is shown.
 */
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "ui/kit/Kit.h"

namespace Kavri {
namespace {

using kit::Hue;
using kit::Surface;

// The longest month. In rows of seven this makes five rows, 7 * 96 + 6 * 10 = 732 wide with the
// grid's gaps, which fits the dialog's 900.
constexpr int kCells = 31;
constexpr int kWeek = 7;
constexpr float kCell = 96;
// The end points are set at half of this on either side, -320 and 320, and the checkpoints are
// shares of it.
constexpr float kBarWidth = 640;
constexpr float kBarHeight = 50;
/// Room above and below the bar for the milestones' rewards and days.
constexpr float kBarRoom = 250;
// Just under the closest spacing of two checkpoints, 0.18 * 640 = 115.2 in the second look, so
// neighbours don't overlap.
constexpr float kMilestoneWidth = 112;

/// Where each look's milestones sit along the bar.
const std::vector<float> kCheckPointsV1{0.1f, 0.3f, 0.58f, 0.92f};
// The number of entries decides how many milestones a look has room for: four in the first, five
// here. A configuration with another number is logged as an error when the bar is filled. The
// values must ascend, as the milestones do.
const std::vector<float> kCheckPointsV2{0.08f, 0.26f, 0.47f, 0.7f, 0.94f};

// Builds one look's milestones over the bar and returns its row, with `bind` set to the component
// that holds them. The checkpoints are stored in the component too, so the marker's progress is
// worked out from the same positions at which the milestones are drawn.
Layout MilestoneRow(const std::vector<float>& milestoneCheckPoints, bool isSecondLook,
                    Ref<PopupDailyChallenge_Milestones>& bind) {
    Layout row = Layout().Size(kBarWidth, kBarRoom);
    auto& milestones = row.Top().Add<PopupDailyChallenge_Milestones>();
    milestones.milestoneCheckPoints = milestoneCheckPoints;
    for (const float at : milestoneCheckPoints) {
        Layout milestone =
            isSecondLook ? Make<PopupDailyChallenge_MilestoneV2>() : Make<PopupDailyChallenge_Milestone>();
        // Measured from the row's left edge: a checkpoint of 0.1 lies 64 along the 640. Binding in
        // this order keeps milestone i at checkpoint i.
        row.Children(milestone.Anchor(anchor::kLeft).At(at * kBarWidth, 0).Bind(milestones.milestones));
    }
    bind = milestones;
    return row;
}

}  // namespace

Layout PopupDailyChallenge_Date::Build() {
    const Vec2 size{kCell, kCell};
    // Stands out from the card by 8 on each side, which is the frame seen on a selected day. It
    // stays within the grid's gap of 10, so it doesn't reach the next cell.
    const Vec2 ring{kCell + 16, kCell + 16};
    // The state groups start hidden, and `Init` shows the one that fits. The number comes last, to
    // stay readable over whichever panel is shown.
    return kit::Tappable(Group(kit::Panel(Surface::Violet, ring).Inactive().Bind(selectedObjs),
                               kit::Panel(Surface::Card, size),
                               kit::Panel(Surface::Mint, size)
                                   .Inactive()
                                   .Children(kit::Icon("icons/tick", 56).Anchor(anchor::kBottomRight).At(-22, 20))
                                   .Bind(groupCompleted),
                               kit::Panel(Surface::Gold, size).Inactive().Bind(groupTodayNotCompleted),
                               Group(kit::Icon("icons/ad", 40).Anchor(anchor::kBottomRight).At(-18, 16))
                                   .Stretch()
                                   .Inactive()
                                   .Bind(groupMissedDay),
                               kit::Note({}, 44).At(0, 6).Bind(txtIndexes))
                             .Size(size))
        .Bind(button);
}

Layout PopupDailyChallenge_Milestone::Build() {
    // The amount and the tick take nearly the same spot, at heights 48 and 44, because only one of
    // them shows at a time. The gold icon is a placeholder until `Init` sets the reward's own.
    return Group(Group(kit::Icon(kit::IconOf(ResourceType::Gold), 76).At(0, 102).Bind(objIcon),
                       kit::Caption({}, 34).Size(kMilestoneWidth, 40).At(0, 48).Bind(txtQuantity),
                       kit::Icon("icons/tick", 64).At(0, 44).Inactive().Bind(checkMark)),
                 kit::Badge({}, Hue::Violet, 60).Floating().Anchor(anchor::kCentre).At(0, 0),
                 kit::Caption({}, 34).Size(kMilestoneWidth, 44).At(0, -58).Bind(txtRequirement))
        .Size(kMilestoneWidth, kBarRoom);
}

Layout PopupDailyChallenge_MilestoneV2_Reward::Build() {
    // The picture is fixed by the type given at construction, so filling the line later only needs
    // the amount.
    return Row({.spacing = 6}, kit::Icon(kit::IconOf(m_Type), 56), kit::Note({}, 36).Bind(txtValue));
}

Layout PopupDailyChallenge_MilestoneV2::Build() {
    // Names each picture after its resource type, which is how `Init` finds the one to show.
    const auto icon = [this](ResourceType type) {
        return kit::Icon(kit::IconOf(type), 84).Named(base::EnumName(type)).Inactive().Bind(objIcons);
    };
    // One line for each type that a chest can list. A further resource type needs a line here and
    // an icon in the group below, or its reward is granted without being shown.
    Layout bubble = kit::Tooltip(
        Column({.spacing = 4}, Make<PopupDailyChallenge_MilestoneV2_Reward>(ResourceType::Gold).Bind(rewards),
               Make<PopupDailyChallenge_MilestoneV2_Reward>(ResourceType::Undo).Bind(rewards),
               Make<PopupDailyChallenge_MilestoneV2_Reward>(ResourceType::Shuffle).Bind(rewards),
               Make<PopupDailyChallenge_MilestoneV2_Reward>(ResourceType::AddTube).Bind(rewards),
               Make<PopupDailyChallenge_MilestoneV2_Reward>(ResourceType::UnlimitedLive).Bind(rewards)));
    return Group(kit::Tappable(Group(kit::Glow(130, kit::kGold).Inactive().Bind(objChestShadow),
                                     icon(ResourceType::Gold), icon(ResourceType::Undo), icon(ResourceType::Shuffle),
                                     icon(ResourceType::AddTube), icon(ResourceType::UnlimitedLive),
                                     kit::Icon("chest/closed_1", 100).Named("Chest").Inactive().Bind(objIcons))
                                   .Size(kMilestoneWidth, 100))
                     .At(0, 86)
                     .Bind(btnSelf),
                 kit::Caption({}, 34).Size(kMilestoneWidth, 40).At(0, 48).Bind(txtQuantity),
                 kit::Icon("icons/tick", 64).At(0, 44).Inactive().Bind(checkMark),
                 kit::Badge({}, Hue::Violet, 60).Floating().Anchor(anchor::kCentre).At(0, 0),
                 kit::Caption({}, 34).Size(kMilestoneWidth, 44).At(0, -58).Bind(txtRequirement),
                 std::move(bubble).At(0, 140).Order(Layer::Popup, 5).Inactive().Bind(objBubble))
        .Size(kMilestoneWidth, kBarRoom);
}

Layout PopupDailyChallenge::Build() {
    // Built in day order, so `dates[i]` is day i + 1, as both the refresh and the flight of a won
    // day assume.
    Layout calendarGrid =
        Grid({.spacing = 10, .columns = kWeek, .cell = {kCell, kCell}}, Times(kCells, [this](int index) {
                 return Make<PopupDailyChallenge_Date>().Named(fmt::format("Day{}", index + 1)).Bind(dates);
             }));
    // Both looks lie over the same bar, and the popup activates one by version. The marker carries
    // the count and the sparkles, so they travel with it.
    Layout bar =
        Group(kit::ProgressBar({kBarWidth, kBarHeight}, Hue::Green).Bind(imgProgress),
              Layout("Start").At(-kBarWidth / 2, 0).Bind(progressLPoint),
              Layout("End").At(kBarWidth / 2, 0).Bind(progressRPoint), MilestoneRow(kCheckPointsV1, false, m_FirstLook),
              MilestoneRow(kCheckPointsV2, true, m_SecondLook),
              Group(kit::Icon("icons/star", 110), kit::Caption({}, 40).At(0, -2).Bind(txtProgress),
                    kit::SparkleBurst().Bind(vfxProgress))
                  .Bind(progressCurrent))
            .Size(kBarWidth, kBarRoom);
    // The three buttons share one place and only one is meant to show, so the two others start
    // hidden. Each play button is bound twice, once as the button and once as its label, whose
    // text names the day.
    Layout buttons = Group(kit::TextButton("Play", Hue::Green, kit::kWideButtonSize).Bind(btnPlay).Bind(txtBtnPlay),
                           kit::AdButton("Play", kit::kWideButtonSize)
                               .Named("PlayAds")
                               .Inactive()
                               .Bind(btnPlayAds)
                               .Bind(txtBtnPlayAds),
                           kit::FaceButton(Hue::Violet, kit::kWideButtonSize,
                                           Column({.spacing = 0}, kit::Caption({}, 46).Size(440, 56).Bind(txtBtnWait),
                                                  kit::Countdown({}, 300).Bind(txtCountDown)))
                               .Named("Wait")
                               .Inactive()
                               .Bind(btnWait),
                           kit::TutorialHand().At(150, -40).Inactive().Bind(handTutorial))
                         .Size(kit::kWideButtonSize);
    // What the challenge will hold, in place of the calendar until it opens.
    Layout lock =
        Column({.spacing = 36, .padding = {0, 30, 0, 30}},
               kit::Spotlight("icons/calendar", 400).Children(kit::Icon("icons/lock", 150).At(130, -120)),
               kit::Note({}, 64).Bind(txtLock),
               kit::BodyText("A new puzzle every day! Win days to fill the bar and open the chests on it.", 2),
               Row({.spacing = 30}, kit::RewardCell("chest/closed_1"), kit::RewardCell("chest/closed_2"),
                   kit::RewardCell("chest/closed_3")))
            .Inactive()
            .Bind(objLock);
    // The dim overlay comes after the calendar and the bar but before the buttons, so the tutorial
    // darkens the former and leaves the button and the hand clear. It reaches 60 past the column
    // on each side. The overlay and the flying star float, so they take no room in the column, and
    // the star can be placed over any cell. The calendar and the lock are separate children, so
    // either can be hidden whole.
    return kit::Dialog(
        "Daily Challenge", btnClose,
        Column({.spacing = 0},
               Column({.spacing = 18}, kit::Note({}, 60).Bind(txtThisMonth),
                      Column({.padding = Insets::All(16)}, kit::Backing(Surface::Well), std::move(calendarGrid)),
                      std::move(bar),
                      Fill(kit::kDim).Floating().Stretch({-60, -60, -60, -60}).Inactive().Bind(blackOverlay),
                      std::move(buttons), kit::Icon("icons/star", 90).Floating().Inactive().Bind(objIconProgress))
                   .Bind(calendar),
               std::move(lock)),
        {.width = 900});
}

}  // namespace Kavri
