// What the authoring tools start on a running game: the screenshot runs over a range of levels, and the combo's
// effect on the board in play; and the testers' code of the day, which opens their panel in the shipped game.

#include "core/framework/Pool.h"
#include "core/scenes/GamePlayGroup.h"
#include "devtools/CheatCode.h"
#include "devtools/LevelScreenshots.h"
#include "harness/Harness.h"
#include "play/board/InGameGroup.h"

namespace drive {

namespace {

const Extension kAuthoringCommands([](Harness& harness) {
    harness.AddCommand("screenshots", [](Arguments& arguments, base::Json&) {
        const auto first = static_cast<int>(arguments.Number("the first level"));
        const auto last = static_cast<int>(arguments.Number("the last level"));
        const bool isDaily = !arguments.IsEmpty() && arguments.Word("daily") == "daily";
        arguments.End();
        const engine::Ref<Kavri::GamePlayGroup> play = Kavri::Pool::Find<Kavri::GamePlayGroup>();
        if (!play) throw CommandError("The game has not started");
        if (first < 1 || last < first) throw CommandError("The levels run from 1, the last no lower than the first");
        play->levelStart = first;
        play->levelEnd = last;
        isDaily ? Kavri::TakeDailyLevelScreenshots(*play) : Kavri::TakeLevelScreenshots(*play);
    });
    harness.AddCommand("combo", [](Arguments& arguments, base::Json&) {
        arguments.End();
        const engine::Ref<Kavri::InGameGroup> board = Kavri::Pool::Find<Kavri::InGameGroup>();
        if (!board) throw CommandError("No level is being played");
        board->testcombo();
    });
    harness.AddCommand("code", [](Arguments& arguments, base::Json& answer) {
        arguments.End();
        answer.Set("code", _KavriModules::CheatCode::GetOTPPassword());
    });
});

}  // namespace

}  // namespace drive
