// The show command, and the "screens" of the screen command.

#include "app/Samples.h"
#include "engine/scene/VisibleList.h"
#include "harness/Harness.h"
#include "ui/screen/ScreenUI.h"

namespace drive {

namespace {

using namespace Kavri;

/// A screen lies as high as the first thing that it draws.
Json ShownScreens() {
    VisibleList visible;
    visible.Collect(TheWorld().Root());
    // The place in the visible list of the first item whose nearest ScreenUI is this screen. A
    // screen that draws nothing gets the list's size, so it is named after those that draw.
    const auto heightOf = [items = visible.Items()](const Ref<ScreenUI>& screen) {
        const auto isOwn = [&](const auto& item) {
            return item.graphic->GetNode().template GetInParents<ScreenUI>() == screen;
        };
        return std::ranges::find_if(items, isOwn) - items.begin();
    };

    // Several screens may share a height, as two that draw nothing do, and a plain map would drop
    // one of them.
    std::multimap<std::ptrdiff_t, std::string> byHeight;
    for (const Ref<ScreenUI>& screen : FindAll<ScreenUI>()) {
        // Through a reference, typeid names the derived class, such as ScreenMain.
        const ScreenUI& shown = *screen;
        if (shown.IsShow()) byHeight.emplace(heightOf(screen), ClassName(typeid(shown)));
    }
    Json::Array names;
    for (const auto& [height, name] : byHeight) names.emplace_back(name);
    return names;
}

Json SampleNames() {
    Json::Array names;
    for (const Sample& sample : AllSamples()) names.emplace_back(sample.name);
    return names;
}

void ShowSample(Harness& harness, const std::string& name) {
    Ref<Gallery> gallery = FindFirst<Gallery>();
    if (!gallery) gallery = Spawn<Gallery>(TheWorld().Root(), AllSamples());
    const Sample* sample = gallery->Find(name);
    if (!sample) throw CommandError(fmt::format("The gallery has no \"{}\"; `show` alone lists what it has", name));
    // The opening runs over frames, so the harness runs them for up to its default of 30 virtual
    // seconds. A late opening is stopped, or it would go on during later commands.
    const RoutineHandle opening = gallery->Open(*sample);
    if (!harness.WaitUntil([&] { return !opening.IsRunning(); })) {
        opening.Stop();
        throw CommandError(fmt::format("The scene for {} did not come up", name));
    }
}

// The "screens" field joins those that other handlers of "screen" add to the same answer.
// Capturing the harness by reference holds because the harness itself owns the command.
const Extension kScreenCommands([](Harness& harness) {
    harness.AddCommand("screen", [](Arguments&, Json& answer) { answer.Set("screens", ShownScreens()); });
    harness.AddCommand("show", [&harness](Arguments& arguments, Json& answer) {
        if (arguments.IsEmpty()) {
            answer.Set("classes", SampleNames());
        } else {
            ShowSample(harness, arguments.Rest("a class"));
        }
    });
});

}  // namespace

}  // namespace drive
