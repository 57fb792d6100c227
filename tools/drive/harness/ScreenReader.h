// What a player could read and tap at this moment. Rectangles are in pixels from the top left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace drive {

struct ScreenItem {
    std::string path;
    std::string text;
    base::Rect rect;
};

/// From back to front, without their tags. A text behind a popup still counts.
std::vector<ScreenItem> VisibleTexts();
/// The buttons that a tap at their centre would press.
std::vector<ScreenItem> ReachableButtons();
/// The one reachable button whose path ends so. Throws CommandError, saying why, if there is not exactly one.
ScreenItem FindButton(std::string_view pathEnd);

}  // namespace drive
