// The two popups of a level that is being left.
#include "ui/kit/Kit.h"
#include "ui/popups/MultiplierBar.h"
#include "ui/popups/PopupConfirmQuit.h"
#include "ui/popups/PopupQuit.h"
#include "ui/skeleton/SkeletonAnimOT.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr Vec2 kPictureSize{kit::kContentWidth, 420};

// Starts inactive, so a tag appears only once code turns it on through the field bound to it. The
// skull is shifted 22 units left of its anchor on the tag's left edge.
Layout DifficultyTag(std::string text, Hue hue) {
    return kit::Tag(std::move(text), hue, {250, 64})
        .Children(kit::Icon("icons/skull", 84).Anchor(anchor::kLeft).At(-22, 2))
        .Anchor(anchor::kBottom)
        .At(14, 6)
        .Inactive();
}

// The sway belongs to the heart alone; the rays behind it are not part of it.
Layout BrokenHeart() {
    return Group(kit::Rays(540, Color::Hex(0xFF8686)), kit::Icon("icons/heart_broken", 340).With<kit::Sway>(4));
}

}  // namespace

// The heart, the balloon and the calendar share one picture area and are not made inactive here,
// while the multiplier bar and the difficulty tags are. Whatever shows the popup has to pick the
// picture. groupNormal is an empty layout: it gives the field a node to switch, with nothing to
// draw.
Layout PopupConfirmQuit::Build() {
    // The count's tag is built without text and filled through txtCountStreak. It sits inside the
    // balloon's group, so it is shown and hidden with the balloon.
    Layout balloon = Group(kit::Rays(540), Figure("streak_balloon").At(0, 10),
                           kit::Tag({}, Hue::Blue, {190, 84}).At(210, -70).Bind(txtCountStreak));
    // The button reads "Give up" but its node is named "Quit", which is the name a lookup needs.
    return kit::Dialog(
        "Are you sure?", btnClose,
        Column({.spacing = 36},
               Group(BrokenHeart().Bind(animLivesBreak), balloon.With<SkeletonAnimOT>().Bind(animBallonbreak),
                     kit::Spotlight("icons/calendar", 400).Bind(animDailyChallenge),
                     Make<MultiplierBar>().Inactive().Bind(coefficientMagicStreak), Layout().Bind(groupNormal),
                     DifficultyTag("Hard", Hue::Red).Bind(groupHard),
                     DifficultyTag("Super Hard", Hue::Violet).Bind(groupSuperHard))
                   .Size(kPictureSize),
               kit::Note("You will lose 1 life!", 62).Size(kit::kContentWidth, 90).Bind(txtStatus),
               kit::TextButton("Give up", Hue::Red, kit::kWideButtonSize).Named("Quit").Bind(btnQuit)));
}

// The Home button and the frame's close button both bind to lstBtnClose. The title starts empty
// and is reached through txtLevel.
Layout PopupQuit::Build() {
    Layout panel = kit::Frame(
        {},
        Column({.spacing = 32},
               Group(kit::Spotlight("icons/tube", 400),
                     kit::Icon("icons/heart_broken", 170).At(130, -90).Bind(objFailedHaveLife),
                     DifficultyTag("Hard", Hue::Red).Bind(objHardHaveLife),
                     DifficultyTag("Super Hard", Hue::Violet).Bind(objSupperHardHaveLife))
                   .Size(kPictureSize),
               kit::Heading("Level failed!", 80, Hue::Red),
               Row({.spacing = 28, .padding = {44, 20, 32, 20}}, kit::Backing(kit::Surface::Well),
                   kit::Note("You missed", 52), kit::RewardCell("icons/coin").Bind(txtRewardGold),
                   kit::RewardCell("icons/gift").Bind(rewardGift)),
               kit::IconTextButton("icons/home", "Home", Hue::Green, kit::kWideButtonSize).Bind(lstBtnClose)),
        {.title = &txtLevel});
    // The close button is added to the panel rather than to the outer group, so it stays with the
    // frame when the panel moves or scales.
    return Group(kit::Backdrop(), kit::AsPanel(panel.Children(kit::FrameClose().Bind(lstBtnClose)))).Stretch();
}

}  // namespace Kavri
