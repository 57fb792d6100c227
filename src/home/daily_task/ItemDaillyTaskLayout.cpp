/*
 * Lays out a task's row and binds the views that ItemDaillyTask.cpp fills and switches. The icon
 * stands on the left, the title with its bar and points in the middle, and the reward on the
 * right. The reward area holds three groups on one spot, for in progress, claimable and done, and
 * the row's code shows one of them at a time.
 */
#include "engine/particles/Particles.h"
#include "home/daily_task/ItemDaillyTask.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

constexpr Vec2 kRowSize{kit::kContentWidth, 170};
// Shared by the three reward groups, so that a change of state doesn't move or resize the area.
constexpr Vec2 kRewardSize{210, 136};
constexpr float kRewardX = 250;

}  // namespace

// Icons and texts given as {} start empty and are filled when the row is bound. Only the
// in-progress group starts active, which matches a task not yet reached. The last node draws
// nothing: it is an anchor at x 250 - 60 = 190 and y 170, which is 85 beyond the row's edge, as
// half the row's height is 85.
Layout ItemDaillyTask::Build() {
    return Group(
               kit::Panel(Surface::Card, kRowSize), kit::Tile({}, Hue::Violet, 120).At(-290, 0).Bind(taskIcons),
               Column({.spacing = 12, .align = anchor::kLeft}, kit::Note({}, 40).Size(330, 52).Bind(txtTileTasks),
                      Row({.spacing = 10}, kit::ProgressBar({220, 50}, Hue::Green).Bind(progressTask),
                          Row({.spacing = 2}, kit::Icon("icons/star", 48), kit::Note({}, 36).Bind(txtPointProgress))
                              .Bind(objPoint)))
                   .Size(330, 130)
                   .At(-40, 0),
               Group(kit::Icon({}, 80).At(0, 24).Bind(iconItem), kit::Note({}, 40).At(0, -40).Bind(txtRewardDoingCount))
                   .Size(kRewardSize)
                   .At(kRewardX, 0)
                   .Bind(doingGroup),
               Group(kit::FaceButton(Hue::Green, kRewardSize,
                                     Column({.spacing = 0},
                                            Row({.spacing = 4}, kit::Icon({}, 62).Bind(iconClaim),
                                                kit::Caption({}, 40, Hue::Green).Bind(txtRewardClaimCount)),
                                            kit::Caption("Claim", 40, Hue::Green)))
                         .Named("Claim")
                         .Bind(btnClaim),
                     kit::SparkleBurst().Bind(fxChangeToClaimState))
                   .Size(kRewardSize)
                   .At(kRewardX, 0)
                   .Inactive()
                   .Bind(claimGroup),
               Group(kit::Panel(Surface::Mint, kRewardSize), kit::Icon("icons/tick", 96).Bind(tickGO),
                     kit::SparkleBurst(kWhite).Bind(fxClaimReward))
                   .Size(kRewardSize)
                   .At(kRewardX, 0)
                   .Inactive()
                   .Bind(doneGroup),
               // The flight of a reward other than gold rises out of the row before it heads for its bar.
               Layout().At(kRewardX - 60, kRowSize.y).Bind(animPos))
        .Size(kRowSize);
}

}  // namespace Kavri
