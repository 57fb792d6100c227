// The screens of a lost level.
#include "engine/skeleton/Skeleton.h"
#include "play/screens/PopupGiveUp.h"
#include "play/screens/ScreenLevelLose.h"
#include "ui/kit/Kit.h"
#include "ui/popups/MultiplierBar.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr Vec2 kPictureSize{kit::kContentWidth, 400};
constexpr float kCloseInset = -64;

Layout DifficultyTag(std::string text, Hue hue) {
    return kit::Tag(std::move(text), hue, {260, 66})
        .Children(kit::Icon("icons/skull", 84).Anchor(anchor::kLeft).At(-22, 2))
        .Anchor(anchor::kBottom)
        .At(0, 10)
        .Inactive();
}

/// What a play-on adds, with a plus: a tube to a stuck board, or time to a clock that ran out.
Layout PictureWithPlus(Sprite picture) {
    return Group(kit::Spotlight(picture, 380), kit::PlusBadge(120).Dock(anchor::kCentre).At(120, -110))
        .Size(kPictureSize);
}

}  // namespace

Layout ScreenLevelLose::Build() {
    // One of the two titles shows on the card's ribbon; the clock rides on its left, clear of the centred text.
    Layout titles = Group(kit::Heading("Out of moves!", 84, Hue::Red).Stretch().Bind(titleNoAvailableMove),
                          Group(kit::Heading("Time's up!", 84, Hue::Red).Stretch(),
                                kit::Icon("icons/clock", 110).Dock(anchor::kLeft).At(-70, 20))
                              .Stretch()
                              .Bind(outOfTimeGroup)
                              .Inactive());
    // Both ways on are on the card: keep going for gold, or give up.
    Layout offer = Column(
        {.spacing = 36},
        Group(PictureWithPlus("icons/tube").Bind(picTubePlayOn),
              PictureWithPlus("icons/clock").Bind(picTimePlayOn).Inactive())
            .Size(kPictureSize),
        kit::BodyText("Add an empty tube and keep going!", 1).Bind(outOfTimeTxtPlayOn).Bind(txtPlayOn),
        Row({.spacing = 36}, kit::TextButton("Give up", Hue::Red, kit::kButtonSize).Named("GiveUp").Bind(btnGiveUp),
            kit::GoldButton("0", kit::kButtonSize).Named("PlayOn").Bind(btnPlayOn).Bind(txtGoldPlayOn)));
    return kit::Curtain(Group(kit::Glow(1000, Color::Hex(0xFF5A5A, 0.45f)).At(0, 200),
                              kit::FrameWithRibbon(std::move(titles), std::move(offer), {.ribbon = Hue::Red})));
}

Layout PopupGiveUp::Build() {
    // What leaving costs: a life, a streak or a multiplier.
    Layout warning = Column(
        {.spacing = 30},
        Group(Group(kit::Rays(520, Color::Hex(0xFF8686)), kit::Icon("icons/heart_broken", 320).With<kit::Sway>(4))
                  .Bind(animLivesBreak),
              Group(kit::Rays(520), Figure("streak_balloon", "Idle"),
                    kit::Tag("0/0", Hue::Blue, {190, 84}).At(210, -70).Bind(txtCountStreak))
                  .Bind(animBallonbreak)
                  .Inactive(),
              Make<MultiplierBar>().Inactive().Bind(coefficientMagicStreak))
            .Size(kPictureSize),
        kit::Note("You will lose 1 life!", 60).Size(kit::kContentWidth, 90).Bind(txtStatus),
        kit::Note("Or keep playing for", 44).Size(kit::kContentWidth, 60),
        kit::GoldButton("0", kit::kWideButtonSize).Named("PlayOn").Bind(btnPlayOn).Bind(txtPricePlayOn));

    Layout failed = Column(
        {.spacing = 30},
        Group(kit::Spotlight("icons/tube", 380), kit::Icon("icons/heart_broken", 160).At(130, -90),
              Layout().Bind(groupNormal), DifficultyTag("Hard", Hue::Red).Bind(groupHard),
              DifficultyTag("Super Hard", Hue::Violet).Bind(groupSuperHard))
            .Size(kPictureSize),
        Group(kit::Heading("Level failed!", 84, Hue::Red).Bind(normalTitles),
              kit::Heading("Challenge failed!", 84, Hue::Red).Bind(dailyChallengeTitles).Inactive())
            .Size(kit::kContentWidth, 110),
        Row({.spacing = 28, .padding = {44, 20, 32, 20}}, kit::Backing(kit::Surface::Well), kit::Note("You missed", 52),
            Group(kit::RewardCell("icons/coin").Bind(txtRewardGold),
                  kit::Tag("x2", Hue::Red, {110, 56}).Dock(anchor::kTopRight).At(20, 14).Bind(tagX5).Bind(txtTagX5))
                .Size(170, 170))
            .Bind(objReward),
        Row({.spacing = 36},
            kit::IconTextButton("icons/home", "Home", Hue::Violet, kit::kButtonSize)
                .Named("Home")
                .Bind(btnCloseFailPopup),
            kit::IconTextButton("icons/retry", "Try again", Hue::Green, kit::kButtonSize)
                .Named("TryAgain")
                .Bind(btnTryAgain)));

    // One body per family of forms; the form's own object marks which.
    Layout forms =
        Group(Layout().Bind(objLoseMagicStreak), Layout().Bind(objLoseBroomStreak), Layout().Bind(objLoseLife),
              Layout().Bind(objFailNormal), Layout().Bind(objFailHard), Layout().Bind(objFailSupperHard))
            .Size(0, 0)
            .Floating();
    Layout panel = kit::Frame(
        {},
        Column({.spacing = 0}, std::move(warning).Bind(loseBody), std::move(failed).Bind(failBody), std::move(forms)),
        {.title = &txtLevel});
    // The card is shown larger on most screens, which would put a cross at the usual place on the screen's edge.
    panel.Children(kit::FrameClose().At(kCloseInset, kCloseInset).Bind(btnCloseLosePopup));
    return Group(kit::Backdrop(), kit::AsPanel(std::move(panel).Bind(contentPopup))).Stretch();
}

}  // namespace Kavri
