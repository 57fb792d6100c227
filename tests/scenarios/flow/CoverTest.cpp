// What a player sees of the screens on either side of the loading cover, frame by frame while it comes and goes.
#include <regex>

#include "core/framework/Screen.h"
#include "home/daily_challenge/PopupDailyChallenge.h"
#include "home/main/ButtonPlay.h"
#include "home/main/ScreenMain.h"
#include "support/Scenario.h"
#include "ui/loading/ScreenLoading.h"

namespace {

using namespace Kavri;

// Reads anything that isn't a string as empty, so an entry without words or a path matches nothing
// below.
std::string StringOf(const base::Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

class CoverTest : public Scenario {
protected:
    /// Any visible text that names a level other than this one.
    std::vector<std::string> OtherLevels(int level) {
        std::vector<std::string> found;
        const std::regex named("Level (\\d+)");
        // The reply is held in the loop's own variable because its array is walked by reference; a
        // temporary inside the range could be gone before the first pass.
        for (const base::Json screen = Do("screen"); const base::Json& text : screen["texts"].AsArray()) {
            std::smatch match;
            const std::string words = StringOf(text["text"]);
            // Only the first match in a text counts. For level 4, "Level 4" is passed over while
            // "Level 5" and "Level 40" are kept.
            if (std::regex_search(words, match, named) && std::stoi(match[1]) != level) found.push_back(words);
        }
        return found;
    }

    /// Whether the cover is drawn at all, shown or still fading away.
    static bool IsCoverDrawn() { return Screen<ScreenLoading>()->GetNode().IsActiveInTree(); }

    /// Runs frame by frame until the condition holds, checking each frame.
    void EachFrameUntil(const std::function<bool()>& done, const std::function<void()>& check, double seconds = 10) {
        // Ten seconds make at most 600 frames. The condition is tested before each wait, so the
        // frame that fulfils it has been checked too, but a condition that holds from the start
        // lets no check run.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            Wait(1.0 / 60);
            check();
        }
        // Running out of frames must fail the test, or a cover that never goes would pass.
        EXPECT_TRUE(done());
    }
};

TEST_F(CoverTest, NothingOfTheLevelShowsThroughTheCoverAndItsTitleIsNeverAnotherLevels) {
    StartAndGoHome(4);
    MeetEveryObstacle();
    TapWhenReady("ButtonPlay/Play");
    EachFrameUntil([this] { return IsBoardReady(); },
                   [this] {
                       const Node& cover = Screen<ScreenLoading>()->GetNode();
                       if (Scene() == "Game" && Screen<ScreenLoading>()->IsShow()) {
                           ASSERT_EQ(cover.alpha, 1) << "the level's scene is in under a cover still fading in";
                       }
                       // A failed ASSERT leaves only this lambda, so the frames after it still run
                       // and are checked.
                       ASSERT_EQ(OtherLevels(4), std::vector<std::string>{});
                   });
}

TEST_F(CoverTest, ThePlayButtonKeepsTheLevelJustWonOutOfSightUntilTheCoverHasGone) {
    StartOnLevel(5);
    EnterLevel();
    TapSolversMoves();
    TapWhenReady("ScreenLevelWin/Home", 30);
    // The cover must be up before the next loop starts: that loop ends as soon as it isn't drawn,
    // and would otherwise check nothing.
    WaitUntil([] { return IsCoverDrawn(); }, 5);
    EachFrameUntil([] { return !IsCoverDrawn(); },
                   [] {
                       const Ref<ScreenMain> home = Screen<ScreenMain>();
                       if (!home || !home->m_BtnPlay) return;
                       const ButtonPlay& play = *home->m_BtnPlay;
                       // Only the old label is held to a scale of 0. Once it reads "Level 6", the
                       // button may have any size.
                       if (play.m_TxtNormal->GetText() != "Level 5") return;
                       EXPECT_EQ(play.button->GetNode().Scale().x, 0) << "the old level shows under the cover";
                   });
    // Then it swells from the level won into the next.
    WaitUntil([] { return Screen<ScreenMain>()->m_BtnPlay->m_TxtNormal->GetText() == "Level 6"; }, 3);
}

TEST_F(CoverTest, ClosingTheLockedCalendarShowsNeitherTheCalendarNorTheDailyPanel) {
    StartAndGoHome(3);
    Wait(3);
    TapWhenReady("BottomBar/Tab3");
    WaitUntil([this] { return ShowsText("Unlock at level"); }, 5);
    const auto calendarOrPanel = [this] {
        std::vector<std::string> found;
        for (const base::Json screen = Do("screen"); const base::Json& text : screen["texts"].AsArray()) {
            const std::string path = StringOf(text["path"]);
            // A text counts by its place under the daily tab or by being exactly "Play". Path and
            // words are kept together so that a failure prints what was seen.
            if (path.find("Tabs/Daily") != std::string::npos || StringOf(text["text"]) == "Play") {
                found.push_back(path + ": " + StringOf(text["text"]));
            }
        }
        return found;
    };
    EXPECT_EQ(calendarOrPanel(), std::vector<std::string>{});
    Tap("PopupDailyChallenge/Close");
    EachFrameUntil([] { return !Screen<PopupDailyChallenge>()->GetNode().IsActiveInTree(); },
                   [&] { ASSERT_EQ(calendarOrPanel(), std::vector<std::string>{}); });
    // Looks once more after a second, for anything that turns up only when the popup has gone.
    Wait(1);
    EXPECT_EQ(calendarOrPanel(), std::vector<std::string>{});
}

}  // namespace
