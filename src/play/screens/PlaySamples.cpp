// The level's screens and popups, its end screens and the help panels.
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "core/state/LevelConfig.h"
#include "play/screens/PopupExtraBag.h"
#include "play/screens/PopupGiveUp.h"
#include "play/screens/PopupHelper.h"
#include "play/screens/PopupMoreLive.h"
#include "play/screens/ScreenInGame.h"
#include "play/screens/ScreenLevelLose.h"
#include "play/screens/ScreenLevelWin.h"
#include "play/screens/Tutorial.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

namespace {

// Appends one sample for each helper type in the table, all through the same popup, then the
// extra-bag popup. Nothing opens here: each entry only stores a lambda to run later.
void AddHelperSamples(Samples& samples) {
    // The first suffix is empty, so AddTube is listed as plain "PopupHelper" and Undo as
    // "PopupHelper.Undo".
    const std::pair<const char*, TypeHelper> kinds[] = {{"", TypeHelper::AddTube},
                                                        {".Undo", TypeHelper::Undo},
                                                        {".Shuffle", TypeHelper::Shuffle},
                                                        {".AddOrder", TypeHelper::AddOrder},
                                                        {".BreakIce", TypeHelper::RemoveFrozen},
                                                        {".RevealCover", TypeHelper::RemoveCover},
                                                        {".MagicWand", TypeHelper::Key}};
    for (const auto& [name, type] : kinds) {
        // The type is captured by value, because the lambda outlives both the loop and the local
        // table.
        samples.push_back({fmt::format("PopupHelper{}", name), Stage::Level,
                           [type] { Screen<PopupHelper>()->ShowWithType(type, {}, {}); }});
    }
    samples.push_back({"PopupExtraBag", Stage::Level, [] { Screen<PopupExtraBag>()->Show(); }});
}

// Appends the samples of a level's end. Where a form depends on the game's state, the lambda
// writes that state first and shows the screen second.
void AddEndSamples(Samples& samples) {
    // The trophy mid-burst, then the reward with its multiplier running.
    samples.push_back({"ScreenLevelWin", Stage::Level, [] { Screen<ScreenLevelWin>()->Show(); }, {}, 0.9f});
    samples.push_back({"ScreenLevelWin.Reward", Stage::Level, [] {
                           Screen<ScreenLevelWin>()->Show();
                           Screen<ScreenLevelWin>()->OnShowReward();
                       }});
    samples.push_back({"ScreenLevelLose", Stage::Level, [] {
                           // Each of the two lose samples sets its own reason, so neither depends
                           // on which one was opened before it.
                           IDataExt::Game().SetLoseReason(LoseReason::NoAvailableMove);
                           Screen<ScreenLevelLose>()->Show();
                       }});
    samples.push_back({"ScreenLevelLose.OutOfTime", Stage::Level, [] {
                           IDataExt::Game().SetLoseReason(LoseReason::OutOfTime);
                           Screen<ScreenLevelLose>()->Show();
                       }});
    using Type = PopupGiveUp::TypePopup;
    // Four forms of one popup: three fail cards by difficulty, and the warning that comes before
    // them.
    const std::pair<const char*, Type> forms[] = {{"", Type::FailNormal},
                                                  {".Hard", Type::FailHard},
                                                  {".SuperHard", Type::FailSupperHard},
                                                  {".LoseLife", Type::LoseLife}};
    for (const auto& [name, type] : forms) {
        samples.push_back({fmt::format("PopupGiveUp{}", name),
                           Stage::Level,
                           [type] {
                               // The level's tag matches the form, so that its gold does too.
                               Kavri::Game& game = IDataExt::Game();
                               game.isHaveTagLevel = true;
                               // A new model replaces the current one, so flags from an earlier
                               // sample do not carry over: FailHard sets only isHard,
                               // FailSupperHard only isSuperHard, the other two neither. It must
                               // be in place before ShowWithType, which reads the difficulty for
                               // its tag and ribbon.
                               game.currentLevelModel = std::make_shared<LevelConfigModel>(LevelConfigModel{
                                   .isHard = type == Type::FailHard, .isSuperHard = type == Type::FailSupperHard});
                               Screen<PopupGiveUp>()->ShowWithType(type);
                           },
                           // The warning's cross leads to the fail form, whose buttons leave.
                           {},
                           1,
                           type == Type::LoseLife});
    }
    samples.push_back({"PopupMoreLive", Stage::Home, [] {
                           // The lives are taken before the popup opens, so that it shows the
                           // count after the change.
                           IDataExt::PlayerData().hybridData.AddResource(ResourceType::Live, -5);
                           Screen<PopupMoreLive>()->Show();
                       }});
}

void AddHelpSamples(Samples& samples) {
    samples.push_back(
        {"Tutorial",
         Stage::Home,
         [] {
             // Unlike the samples that ask Screen for their popup, this one builds a new tutorial
             // with its title and three steps and hands it to the gallery.
             Gallery::Exhibit(Make<Tutorial>(
                 "How to play", std::vector<Tutorial::Step>{{"icons/tube", "Tap a tube to lift it"},
                                                            {"icons/arrow", "Tap another to pour into it"},
                                                            {"icons/star", "Fill every tube with one colour"}}));
             // The new tutorial is looked up again in order to show it. Taking the last one counts
             // on Exhibit having built it already and on FindAll listing the newest last.
             FindAll<Tutorial>().back()->Show();
         },
         {},
         1.2f});
}

}  // namespace

// The entry point of these samples: the level's screen first, then the helpers, the end screens
// and the help panel, appended to the caller's list in that order.
void AddPlaySamples(Samples& samples) {
    samples.push_back({"ScreenInGame", Stage::Level, [] { Screen<ScreenInGame>()->ShowWithAnimation(true); }});
    AddHelperSamples(samples);
    AddEndSamples(samples);
    AddHelpSamples(samples);
}

}  // namespace Kavri
