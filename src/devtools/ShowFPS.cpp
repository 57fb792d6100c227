/*
 * Formats the smoothed frame time as one line of text and draws it over the rest of the interface.
 */
#include "devtools/ShowFPS.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace _KavriModules {

void ShowFPS::Draw(const ImVec2& display) const {
    // The floor keeps the division finite while deltaTime is still 0, and 0.02 seconds reads "20.0
    // ms (50 fps)".
    const float delta = std::max(deltaTime, 1e-4f);
    const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", delta * 1000, 1 / delta);
    ImDrawList* drawList = ImGui::GetForegroundDrawList();
    const ImVec2 at{0, topOffset * display.y};
    // An outline of one pixel, then the text.
    drawList->AddText({at.x - 2, at.y - 2}, IM_COL32(0, 0, 0, 255), text.c_str());
    drawList->AddText(at, IM_COL32(255, 255, 255, 255), text.c_str());
}

}  // namespace _KavriModules
