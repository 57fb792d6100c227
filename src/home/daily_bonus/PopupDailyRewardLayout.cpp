/*
 * Lays out the daily gift popup, the closed cards in it and the gift button of the home screen as
 * trees of nodes. Each Build ties the nodes that change later to members of its own class through
 * Bind, so the behaviour works on those members and never searches the tree. Parts marked Inactive
 * are built hidden, ready to be switched on.
 */
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "home/daily_bonus/DailyRewardHomeIcon.h"
#include "home/daily_bonus/PopupDailyReward.h"
#include "ui/kit/Kit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;

// Shared by the card's faces and the grid's cell, so the closed figure, the opened contents and
// the shade cover the same area.
constexpr Vec2 kCard{200, 240};

}  // namespace

Layout RewardItem::Build() {
    // Glow, opened contents and shade all start hidden, which leaves a new card showing its closed
    // figure. Icon and caption are built empty because the reward is not known yet.
    return Group(kit::Glow(300, kit::kGold).Inactive().Bind(selectedEffect),
                 Group(Figure("gift_card", "idle 1")).Size(kCard).With<SkeletonAnimOT>().Bind(anim),
                 Group(kit::Rays(260), kit::Icon({}, 120).At(0, 20).Bind(rewardIcon),
                       kit::Caption({}, 46).Size(180, 56).At(0, -70).Bind(rewardText))
                     .Size(kCard)
                     .Inactive()
                     .Bind(openedObject),
                 Picture("daily_bonus/gift_card")
                     .Size(kCard)
                     .Tint(Color(0.05f, 0.02f, 0.15f, 0.55f))
                     .Inactive()
                     .Bind(darkLayer),
                 kit::SparkleBurst().Bind(vfxChoosed), kit::TapAnywhere().Bind(rewardButton))
        .Size(kCard);
}

Layout PopupDailyReward::Build() {
    // Nine cells in three columns make three rows: 3 * 200 + 2 * 24 = 648 wide, which fits the 880
    // of the dialog.
    Layout cards = Grid({.spacing = 24, .columns = 3, .cell = kCard});
    for (int i = 0; i < numberOfRewards; ++i)
        cards.Children(Make<RewardItem>().Named(fmt::format("Gift{}", i + 1)).Bind(rewardItems));
    // The prompt and the countdown share one box of fixed size, so swapping one for the other does
    // not move the cards.
    return Group(kit::Dialog("Daily Bonus", btnClose,
                             Column({.spacing = 24},
                                    Group(kit::BodyText("Pick a gift to open it!", 1).Bind(txtDescription),
                                          kit::BodyText({}, 2).Inactive().Bind(txtTime))
                                        .Size(kit::kContentWidth, 120),
                                    std::move(cards)),
                             {.width = 880, .ribbon = Hue::Pink}),
                 kit::Confetti().Bind(confettiParticles))
        .Stretch();
}

Layout DailyRewardHomeIcon::Build() {
    // One icon is bound twice, as the button to press and as the text that replaces "Claim".
    return Group(kit::EventIcon("icons/gift", "Claim").Named("DailyBonus").Bind(btn).Bind(txtState),
                 Group(kit::Icon("icons/lock", 70), kit::Caption({}, 34).At(0, -40).Bind(levelUnlock))
                     .Size(120, 120)
                     .At(0, 20)
                     .Inactive()
                     .Bind(lockObj),
                 Group(kit::Badge()).Size(150, 170).At(0, 10).Inactive().Bind(notiObj), FuelUpParts())
        .Size(170, 190);
}

}  // namespace Kavri
