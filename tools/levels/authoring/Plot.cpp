/*
 * Draws an SVG chart with one vertical bar for each level of the main series, coloured by grade.
 * PlotDifficulty places the bars after the output of Axes, so they cover the grid lines. Both
 * compute positions from the same constants, so a change of scale moves bars, grid and numbers
 * together.
 */
#include <fmt/format.h>

#include <array>

#include "levels/authoring/LevelSet.h"

namespace levels {
namespace {

constexpr int kLeft = 50;
constexpr int kBaseline = 350;
constexpr int kLevelWidth = 3;
constexpr int kPointHeight = 3;
// Level 100 stands at x = 50 + 100 * 3 = 350.
constexpr int kRight = kLeft + kLevelCount * kLevelWidth;

struct Look {
    const char* label;
    const char* colour;
};
// Indexed by the number of a Grade, so the order must follow that enum.
constexpr std::array<Look, 3> kLookByGrade = {{{"normal", "#7FB2F0"}, {"hard", "#FF8419"}, {"super hard", "#D01F3C"}}};

std::string Label(int x, int y, const char* anchor, std::string_view text, const char* colour = "#333") {
    return fmt::format("<text x='{}' y='{}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor, colour, text);
}

std::string Axes() {
    std::string svg;
    for (int difficulty = 0; difficulty <= 100; difficulty += 20) {
        // SVG counts y downwards: difficulty 100 lies at 350 - 300 = 50, and 0 on the baseline.
        const int y = kBaseline - difficulty * kPointHeight;
        svg += fmt::format("<path d='M{} {}H{}' stroke='#ddd'/>\n", kLeft, y, kRight);
        svg += Label(kLeft - 8, y + 5, "end", std::to_string(difficulty));
    }
    for (int level = 50; level <= kLevelCount; level += 50) {
        svg += Label(kLeft + level * kLevelWidth, kBaseline + 20, "middle", std::to_string(level));
    }
    svg += Label(kLeft, 28, "start", "Difficulty by level");
    int x = kRight - 300;
    // x moves before it is used, so the labels end at kRight - 200, kRight - 100 and kRight.
    for (const Look& look : kLookByGrade) svg += Label(x += 100, 28, "end", look.label, look.colour);
    return svg;
}

}  // namespace

std::string PlotDifficulty(const LevelSet& set) {
    std::string bars;
    for (const MadeLevel* level : Series(set, kMainPrefix)) {
        bars +=
            fmt::format("<path d='M{} {}v-{}' stroke='{}'/>\n", kLeft + level->Role().number * kLevelWidth, kBaseline,
                        level->Difficulty() * kPointHeight, kLookByGrade[static_cast<size_t>(level->grade)].colour);
    }
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='15'>\n"
        "<rect width='100%' height='100%' fill='white'/>\n{}<g stroke-width='2'>\n{}</g>\n</svg>\n",
        kRight + 30, kBaseline + 35, Axes(), bars);
}

}  // namespace levels
