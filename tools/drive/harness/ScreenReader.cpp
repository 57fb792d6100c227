/*
 * Works out what a player could read and tap in the current frame, and finds the one button that a
 * path's end means. Texts come from a walk over the visible list, buttons from a hit test at their
 * centres, and a button's caption is put together from the shown texts inside it. Nothing is kept
 * between calls, so each answer fits the scene as it stands. Work is done in world units, and only
 * the returned rectangles are in pixels.
 */
#include "harness/ScreenReader.h"

#include <fmt/format.h>

#include "engine/scene/VisibleList.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"
#include "harness/Arguments.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kLeastVisibleAlpha = 0.01f;

// Points into the scene without owning the text, so it must not be kept across a frame.
struct ShownText {
    const Text* text;
    Rect world;
};

// World y grows upwards and pixel y downwards, so the world's top left corner (min x, max y)
// becomes the smallest pixel corner.
Rect ToPixels(const Rect& world) {
    const Viewport& viewport = TheWorld().GetViewport();
    return {viewport.WorldToPixel({world.min.x, world.max.y}), viewport.WorldToPixel({world.max.x, world.min.y})};
}

bool IsInPicture(Vec2 world) {
    return TheWorld().GetViewport().WorldRect().Contains(world);
}

std::vector<ShownText> ShownTexts() {
    VisibleList visible;
    visible.Collect(TheWorld().Root());
    std::vector<ShownText> shown;
    for (const VisibleList::Item& item : visible.Items()) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        // Both alphas count: an item at 0.5 with a text colour at 0.01 gives 0.005, which is
        // hidden.
        if (!text || item.alpha * text->color.a < kLeastVisibleAlpha) continue;
        const Rect world = text->GetNode().ToWorld().Bounds(text->InkRect());
        const bool hasInk = world.Size().x > 0 && world.Size().y > 0;
        // The centre decides: a text half cut off by a mask or the window's edge still counts
        // while its centre shows.
        if (hasInk && IsInPicture(world.Centre()) && visible.IsInsideMasks(item, world.Centre())) {
            shown.push_back({text, world});
        }
    }
    return shown;
}

std::string CaptionOf(const Node& button, const std::vector<ShownText>& texts) {
    std::string caption;
    for (const auto& [text, world] : texts) {
        if (&text->GetNode() != &button && !text->GetNode().IsWithin(button)) continue;
        caption += (caption.empty() ? "" : " ") + text->PlainText();
    }
    return caption;
}

/// "Play" is the end of "Home/Play", but not of "Home/AutoPlay".
bool EndsWithNames(std::string_view path, std::string_view end) {
    // Equality is tested before the index, which would wrap round for equal lengths. For
    // "Home/AutoPlay" and "Play" the character before the end is "o", so it is no match.
    return path.ends_with(end) && (path == end || end.starts_with('/') || path[path.size() - end.size() - 1] == '/');
}

std::string PathsOf(const std::vector<ScreenItem>& items) {
    std::string paths;
    for (const ScreenItem& item : items) paths += (paths.empty() ? "" : ", ") + item.path;
    return paths.empty() ? "none" : paths;
}

std::string WhyUnreachable(const Button& button) {
    const Vec2 centre = button.GetNode().WorldRect().Centre();
    if (!TheInput().enabled) return "input is switched off";
    if (!IsInPicture(centre)) return "it is off the screen";
    if (!button.IsRunning() || !button.IsInteractable()) return "it is disabled";
    const Ref<Graphic> hit = TheInput().HitTest(centre);
    return "a tap there lands on " + (hit ? hit->GetNode().Path() : "nothing");
}

}  // namespace

std::vector<ScreenItem> VisibleTexts() {
    std::vector<ScreenItem> items;
    for (const auto& [text, world] : ShownTexts()) {
        items.push_back({text->GetNode().Path(), text->PlainText(), ToPixels(world)});
    }
    return items;
}

std::vector<ScreenItem> ReachableButtons() {
    const std::vector<ShownText> texts = ShownTexts();
    std::vector<ScreenItem> items;
    for (const Ref<Button>& button : FindAll<Button>()) {
        const Node& node = button->GetNode();
        const Rect world = node.WorldRect();
        // A button whose centre is covered by something else that takes the tap is left out, even
        // if its edges show.
        if (IsInPicture(world.Centre()) && TheInput().ButtonAt(world.Centre()) == button) {
            items.push_back({node.Path(), CaptionOf(node, texts), ToPixels(world)});
        }
    }
    return items;
}

ScreenItem FindButton(std::string_view pathEnd) {
    const std::vector<ScreenItem> reachable = ReachableButtons();
    std::vector<ScreenItem> matches = reachable;
    std::erase_if(matches, [&](const ScreenItem& item) { return !EndsWithNames(item.path, pathEnd); });
    if (matches.size() == 1) return matches.front();
    if (matches.size() > 1)
        throw CommandError(fmt::format("Several buttons end in \"{}\": {}", pathEnd, PathsOf(matches)));

    // Nothing within reach matched, so the search widens to every button found, in order to tell
    // one that is blocked from one that does not exist.
    for (const Ref<Button>& button : FindAll<Button>()) {
        const std::string path = button->GetNode().Path();
        if (EndsWithNames(path, pathEnd)) {
            throw CommandError(fmt::format("A tap would not reach {}: {}", path, WhyUnreachable(*button)));
        }
    }
    throw CommandError(fmt::format("No button ends in \"{}\". Within reach: {}", pathEnd, PathsOf(reachable)));
}

}  // namespace drive
