/*
 * Builds the node trees of the win-streak ladder, of a single segment and of the home button, and
 * binds their nodes to the fields that the classes work with later. The popup walks the milestones
 * of the authored StreakLadderConfig and makes one ItemStreak for each, passing the wins between
 * it and the milestone below; the segment turns that number into steps. Segments and popup share
 * the geometry constants below, so the scrolled height, which is worked out by hand, must agree
 * with what the column lays out. Parts such as the tick, the lock and the reward reveal start
 * inactive.
 */
#include "core/state/ConfigFile.h"
#include "engine/ui/FlowLayout.h"
#include "home/streak_ladder/ClaimBonusRewardPanel.h"
#include "home/streak_ladder/PopupStreakLadder.h"
#include "home/streak_ladder/StreakLadderConfig.h"
#include "home/streak_ladder/TimeBalloonStreak.h"
#include "play/screens/Tutorial.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;

// Fixed for every segment, however many wins it spans: the steps share this height out between
// them.
constexpr float kSegmentHeight = 200;
constexpr float kStepWidth = 70;
// Segment positions are offsets from the segment's centre, so the steps stand to its left and the
// chest to its right.
constexpr float kStepsX = -170;
constexpr float kChestX = 60;
constexpr float kChestY = 10;
constexpr Vec2 kTagSize{120, 64};
constexpr float kTreeAlpha = 0.55f;
/// The ladder's window shows somewhat over three segments; the rest scrolls.
constexpr float kSegmentSpacing = 18;
// 3.4 * (200 + 18) = 741.2, so part of a fourth segment stays visible.
constexpr float kWindowHeight = 3.4f * (kSegmentHeight + kSegmentSpacing);
// Both paddings also enter the content height in PopupStreakLadder::Build; a change to the
// column's padding alone would leave the two apart.
constexpr float kLadderTop = 40;
constexpr float kLadderFoot = 80;

/// One kind of reward in a chest's preview: its picture over its amount.
Layout Preview(BonusDataReward type, Ref<Node>& row, Ref<Text>& amount) {
    // The amount starts empty and is bound on its own, while `row` takes the whole column, so that
    // a kind of reward can be hidden or shown together with its picture.
    return Column({.spacing = 0}, kit::Icon(kit::IconOf(type), 80), kit::Caption({}, 36).Bind(amount)).Bind(row);
}

}  // namespace

Layout ItemStreak::Build() {
    // A segment of 4 wins gets steps 50 high, one of 10 wins steps 20 high. The lower bound of 1
    // keeps the division valid when there are no wins to climb, in which case the loops below add
    // no step.
    const float stepHeight = kSegmentHeight / static_cast<float>(std::max(amoutStreak, 1));
    // The preview opens above its chest, and below the topmost one, over the segment beneath, since the window ends
    // above it.
    const std::vector<int>& milestones = Authored<StreakLadderConfig>().lstLevelHaveReward;
    // Taking the last entry as the topmost relies on the milestones ascending, which
    // StreakLadderConfig::Validate requires.
    const bool isTop = !milestones.empty() && levelStreak == milestones.back();
    Layout steps = Column({.spacing = 0});
    // From the top down, so that the bottom step comes last in the column and first in the list.
    std::vector<Layout> made;
    // Steps are made and bound bottom first, and only then handed to the column in reverse, which
    // keeps lstProgress in climbing order. With 3 wins the list holds 0, 1, 2 and the column 2, 1,
    // 0.
    for (int k = 0; k < amoutStreak; ++k)
        made.push_back(Make<ProgressStreak>().Size(kStepWidth, stepHeight).Bind(lstProgress));
    for (int k = amoutStreak - 1; k >= 0; --k) steps.Children(std::move(made[static_cast<size_t>(k)]));
    // Scenery to either side, alternating up the ladder.
    Layout trees = Group(Picture("home/cloud").Size(200, 105).At(250, 50).Alpha(kTreeAlpha).Bind(m_ListTree),
                         Picture("home/cloud").Size(170, 90).At(265, -55).Alpha(kTreeAlpha).Bind(m_ListTree));
    // A milestone still to reach wears a violet tag; a reached one a gold tag, and a glow behind its chest.
    Layout notFinished = Group(kit::Tag({}, Hue::Violet, kTagSize).Bind(lstTxtStreak));
    // This group is placed at (kStepsX, kSegmentHeight / 2) further down, so the glow subtracts
    // that offset to land on the chest: (60 + 170, 10 - 100) = (230, -90) here is (60, 10) in the
    // segment.
    Layout finished = Group(kit::Glow(260, kit::kGold).At(kChestX - kStepsX, kChestY - kSegmentHeight / 2),
                            kit::Tag({}, Hue::Amber, kTagSize).Bind(lstTxtStreak));
    // Three columns put the five kinds on two lines when all of them show. The grid is kept in
    // m_GridReward so that it can be reached after the build.
    Layout preview = Grid({.spacing = 8, .columns = 3}, Preview(BonusDataReward::Gold, objGold, txtGold),
                          Preview(BonusDataReward::UnlimitedLive, objLives, txtLive),
                          Preview(BonusDataReward::Undo, objExtraHoles, txtExtraHoles),
                          Preview(BonusDataReward::Shuffle, objHammer, txtHammer),
                          Preview(BonusDataReward::AddTube, objDoubleBox, txtDoubleBox))
                         .Configure<engine::FlowLayout>([this](engine::FlowLayout& grid) { m_GridReward = grid; });
    // Both state decorations sit on the same spot, level with the segment's top edge, and the
    // segment starts out as not finished. The bubble has its own inactive node inside objReward,
    // so the two can be switched separately.
    Layout layout =
        Group(std::move(trees), std::move(steps).At(kStepsX, 0),
              std::move(notFinished).At(kStepsX, kSegmentHeight / 2).Bind(objNotFinish),
              std::move(finished).At(kStepsX, kSegmentHeight / 2).Inactive().Bind(objFinished),
              kit::Tappable(kit::Chest("1", 190).Bind(animChest)).At(kChestX, kChestY).Named("Chest").Bind(btnChest),
              Group(kit::SparkleBurst()).At(kChestX, kChestY).Inactive().Bind(vfxDone),
              kit::Icon("icons/tick", 70).At(130, -40).Inactive().Bind(iconDone),
              Group(kit::Tooltip(std::move(preview), isTop)
                        .At(150, isTop ? -50 : 150)
                        .OrderOffset(isTop ? 1 : 0)
                        .Inactive()
                        .Bind(detailReward))
                  .Bind(objReward))
            .Size(kit::kContentWidth, kSegmentHeight);
    return layout;
}

// The ladder and the balloon are siblings inside the scrolled group, so the balloon moves with the
// segments as the window scrolls. The reward reveal and the tutorial stand beside the dialog
// instead, outside the scrolled window.
Layout PopupStreakLadder::Build() {
    const StreakLadderConfig& config = Authored<StreakLadderConfig>();
    // Room above the top milestone's tag, and below the ladder's foot for the balloon that stands there.
    Layout ladder = Column({.spacing = kSegmentSpacing, .padding = {0, kLadderTop, 0, kLadderFoot}});
    // Made bottom first, so that an index into lstItemStreak is also an index into
    // lstLevelHaveReward. Each segment gets the difference to the milestone below: milestones 3, 7
    // and 12 give segments of 3, 4 and 5 steps.
    std::vector<Layout> segments;
    int previous = 0;
    for (const int milestone : config.lstLevelHaveReward) {
        segments.push_back(Make<ItemStreak>(milestone, milestone - previous).Bind(lstItemStreak));
        previous = milestone;
    }
    // The column fills from the top, hence the highest milestone goes in first.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) ladder.Children(std::move(*segment));
    Layout help =
        Make<Tutorial>("Win Streak",
                       std::vector<Tutorial::Step>{{"icons/balloon", "Win levels in a row to climb the ladder"},
                                                   {"chest/closed_3", "Reach a milestone to open its chest"},
                                                   {"icons/heart_broken", "Give up a level and you fall back"}})
            .Inactive()
            .Bind(tutorial);
    // The content height counts one gap fewer than there are segments, plus both paddings: 6
    // milestones make 218 * 6 - 18 + 40 + 80 = 1410, the same as the column's own sum.
    return Group(kit::Dialog("Win Streak", btnClose,
                             Column({.spacing = 20},
                                    Row({.spacing = 24}, kit::Note("Win in a row to climb!", 44),
                                        Make<TimeBalloonStreak>().Bind(timeBalloonStreak),
                                        kit::IconButton("icons/question", Hue::Violet, 90).Named("Help").Bind(btnTut)),
                                    Scrolling(engine::Axis::Vertical,
                                              Group(std::move(ladder), Figure("streak_balloon", "Idle")
                                                                           .With<SkeletonAnimOT>()
                                                                           .Scale(0.32f)
                                                                           .At(-300, 0)
                                                                           .Bind(animDeva))
                                                  .Size(kit::kContentWidth,
                                                        (kSegmentHeight + kSegmentSpacing) *
                                                                static_cast<float>(config.lstLevelHaveReward.size()) -
                                                            kSegmentSpacing + kLadderTop + kLadderFoot))
                                        .Size(kit::kContentWidth, kWindowHeight)
                                        .Named("Ladder")
                                        .Bind(scrollbar)),
                             {.ribbon = Hue::Blue}),
                 Make<ClaimBonusRewardPanel>().Inactive().Bind(claimBonusRewardPanel), std::move(help))
        .Stretch();
}

// TimeBalloonStreak is attached to the icon's root rather than made as a child. The lock covers
// the icon with its caption and stays hidden until something activates it.
Layout StreakHomeIcon::Build() {
    // The countdown writes the icon's own label.
    return Group(kit::EventIcon("icons/balloon", "0:00").Named("StreakLadder").Bind(btnStreakLadder),
                 kit::Badge("0", Hue::Blue, 70).Bind(textNumberBalloon),
                 Group(kit::Icon("icons/lock", 70), kit::Caption({}, 30).At(0, -40).Bind(levelUnlock))
                     .At(0, 20)
                     .Inactive()
                     .Bind(lockObj),
                 FuelUpParts())
        .Size(170, 190)
        .With<TimeBalloonStreak>()
        .Bind(timeBalloonStreak);
}

}  // namespace Kavri
