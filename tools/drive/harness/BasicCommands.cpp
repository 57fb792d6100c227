// The commands that need only the engine and the device.

#include "engine/motion/Tween.h"
#include "harness/Harness.h"
#include "platform/Window.h"

namespace drive {

using base::DateTime;
using base::Json;

namespace {

// Counted as 366 days, so that a leap year fits too.
constexpr double kSecondsPerYear = 366 * 24 * 3600;

Json ToJson(const std::vector<ScreenItem>& items) {
    Json::Array list;
    for (const auto& [path, text, rect] : items) {
        Json::Array box;
        // The box is left, top, width and height, not two corners: a rect from (10, 20) to (110,
        // 60) becomes [10, 20, 100, 40].
        for (const float pixels : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) {
            box.emplace_back(base::RoundToInt(pixels));
        }
        list.emplace_back(Json::Object{{"path", path}, {"text", text}, {"rect", std::move(box)}});
    }
    return list;
}

base::Vec2 OnlyPoint(Arguments& arguments) {
    const base::Vec2 point = arguments.Point();
    // Surplus words are refused before the point is used, so "press 10 20 30" fails without
    // touching the game.
    arguments.End();
    return point;
}

/// A wait runs its frames one by one while the game runs, and is one step of the clocks in the background.
constexpr double kLongestRunningWait = 3600;

// The limit depends on the state the game is in: 7200 seconds is refused while it runs, at one
// step per frame, but accepted in the background, where it is a single step. Zero passes in both.
double SecondsToWait(Arguments& arguments, bool isInBackground) {
    const double seconds = arguments.Number("a number of seconds");
    arguments.End();
    if (seconds < 0) throw CommandError("A wait lasts 0 seconds or more");
    if (isInBackground && seconds > kSecondsPerYear) throw CommandError("A wait in the background lasts up to a year");
    if (!isInBackground && seconds > kLongestRunningWait) {
        throw CommandError(
            fmt::format("A wait while the game runs lasts up to an hour, not {} s; a longer time passes "
                        "in the background or by the clock",
                        seconds));
    }
    return seconds;
}

/// An ISO time, or "+SECONDS" or "-SECONDS" from now.
DateTime ClockTarget(Arguments& arguments, DateTime now) {
    const std::string text = arguments.Rest("a time, +SECONDS or -SECONDS");
    if (text.starts_with('+') || text.starts_with('-')) {
        // Reads the sign as part of the number, so "+90" gives 90 and "-90" gives -90. The
        // temporary Arguments only looks into `text`, which lives to the end of the function.
        const double seconds = Arguments(text).Number("a number of seconds");
        // Checked before the addition, so that the calendar is never asked for a date more than
        // 366,000 days away.
        if (std::abs(seconds) > 1000 * kSecondsPerYear) throw CommandError("That is too far for the calendar");
        return now.AddSeconds(seconds);
    }
    const auto time = DateTime::Parse(text);
    if (!time) throw CommandError(fmt::format("Expected a time such as 2026-12-26T12:00:00, not \"{}\"", text));
    return *time;
}

void AddInputCommands(Harness& harness) {
    harness.AddCommand("tap", [&](Arguments& arguments, Json&) {
        // The first word decides: "tap 100 200" is a point, while "tap Menu/Play" is the end of a
        // path. A path whose first word is a number is therefore read as a point.
        if (arguments.StartsWithNumber()) return harness.Tap(OnlyPoint(arguments));
        harness.Tap(arguments.Rest("X Y, or the end of a button's path"));
    });
    harness.AddCommand("press", [&](Arguments& arguments, Json&) { harness.Press(OnlyPoint(arguments)); });
    harness.AddCommand("move", [&](Arguments& arguments, Json&) { harness.Move(OnlyPoint(arguments)); });
    harness.AddCommand("release", [&](Arguments&, Json&) { harness.Release(); });
    // Taken with Rest rather than Word, so that spaces inside the text are typed too; those at its
    // ends have been trimmed.
    harness.AddCommand("type", [&](Arguments& arguments, Json&) { harness.Type(arguments.Rest("a text")); });
    harness.AddCommand("key", [&](Arguments& arguments, Json&) { harness.Key(arguments.Rest("a key's name")); });
}

void AddLifeCycleCommands(Harness& harness) {
    // The background state is asked for each time the command runs, since it can change between
    // two waits.
    harness.AddCommand(
        "wait", [&](Arguments& arguments, Json&) { harness.Wait(SecondsToWait(arguments, harness.IsInBackground())); });
    harness.AddCommand("clock", [](Arguments& arguments, Json& answer) {
        platform::Calendar& calendar = platform::TheDevice().calendar;
        // With no argument the command only reads the clock. With one it sets the clock first, so
        // the answer below holds the new time.
        if (!arguments.IsEmpty()) calendar.Set(ClockTarget(arguments, calendar.Now()));
        answer.Set("now", calendar.Now().ToString());
    });
    harness.AddCommand("resize", [&](Arguments& arguments, Json&) {
        const std::string text = arguments.Rest("a size such as 540x960");
        const auto size = platform::ParseWindowSize(text);
        if (!size) throw CommandError(fmt::format("Expected a size such as 540x960, not \"{}\"", text));
        // As the window's loop does when its size has changed, before the next frame.
        harness.App().SetViewport(engine::Viewport(*size));
        harness.Frame();
    });
    harness.AddCommand("background", [&](Arguments&, Json&) { harness.Background(); });
    harness.AddCommand("foreground", [&](Arguments&, Json&) { harness.Foreground(); });
    harness.AddCommand("quit", [&](Arguments&, Json&) { harness.Quit(); });
}

void AddObservingCommands(Harness& harness) {
    // The core commands register "screen" and "stats" as well. The handlers of a name fill the
    // same answer, so their field names must differ.
    harness.AddCommand("screen", [](Arguments&, Json& answer) {
        answer.Set("texts", ToJson(VisibleTexts()));
        answer.Set("buttons", ToJson(ReachableButtons()));
    });
    harness.AddCommand("shot", [&](Arguments& arguments, Json& answer) {
        // Draws the world as it stands, without stepping a frame first.
        answer.Set("drawCalls", harness.Shot(arguments.Rest("a file name")));
    });
    harness.AddCommand("stats", [](Arguments&, Json& answer) {
        answer.Set("frames", engine::Time::Frame());
        answer.Set("nodes", engine::TheWorld().CountNodes());
        answer.Set("tweens", engine::CountAllTweens());
        answer.Set("routines", engine::CountAllRoutines());
    });
}

// Constructing this object only puts the function on a list. It runs later, when a Harness is
// constructed.
const Extension kBasicCommands([](Harness& harness) {
    AddInputCommands(harness);
    AddLifeCycleCommands(harness);
    AddObservingCommands(harness);
});

}  // namespace

}  // namespace drive
