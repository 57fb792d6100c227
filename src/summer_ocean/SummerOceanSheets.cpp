/*
 * Turns rows of sheet text into stage definitions and stage rewards, both sorted by stage id. Each
 * parser finds its header row by column names, so other rows may stand above the table, and then
 * reads down until a row without the needed integers follows one that was kept. The helpers turn a
 * missing column, a short row or unusable text into an empty value, which the parsers answer by
 * skipping or stopping rather than failing.
 */
#include "summer_ocean/SummerOceanSheets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Kavri::SummerOceanSheets {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Makes spellings comparable: "Icon_Chest" and "icon chest" both become "iconchest". Names given
// to ColumnOf must therefore be in lower case, without spaces, underscores or hyphens.
std::string Header(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '_' || c == '-') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return Trimmed(out);
}

// The whole trimmed text has to be a number that fits an int: "12" and "-3" pass, while "12a",
// "1.5", "+5" and an overflow give nullopt.
std::optional<int> Integer(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    int value = 0;
    const auto [end, failure] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || failure != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

std::string Cell(const std::vector<std::string>& row, int column) {
    if (column < 0 || column >= static_cast<int>(row.size())) return {};
    return Trimmed(row[static_cast<size_t>(column)]);
}

int ColumnOf(const std::vector<std::string>& row, std::string_view name) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (Header(row[i]) == name) return static_cast<int>(i);
    }
    return -1;
}

/// The integers of a cell split on "|", empty parts dropped and others skipped.
std::vector<int> Numbers(const std::string& cell) {
    std::vector<int> numbers;
    size_t start = 0;
    // Allowing start == size lets the last part be read like the others. "3||5" gives 3, an empty
    // part and 5; then start becomes 5, past the size of 4, and the loop ends.
    while (start <= cell.size()) {
        const size_t bar = std::min(cell.find('|', start), cell.size());
        if (const std::optional<int> value = Integer(std::string_view(cell).substr(start, bar - start)))
            numbers.push_back(*value);
        start = bar + 1;
    }
    return numbers;
}

}  // namespace

std::vector<SummerOceanStageDefinition> ParseStagesFromGoogleSheet(const Rows& rows) {
    std::vector<SummerOceanStageDefinition> stages;
    size_t header = 0;
    int stage = -1, size = -1, seashells = -1, chance = -1;
    for (; header < rows.size(); ++header) {
        stage = ColumnOf(rows[header], "stage");
        size = ColumnOf(rows[header], "size");
        seashells = ColumnOf(rows[header], "seashells");
        chance = ColumnOf(rows[header], "chance");
        if (stage >= 0 && size >= 0 && seashells >= 0 && chance >= 0) break;
    }
    // If no row names all four columns, header equals rows.size() here and the result is empty.
    for (size_t i = header + 1; i < rows.size(); ++i) {
        const std::optional<int> id = Integer(Cell(rows[i], stage));
        const std::optional<int> side = Integer(Cell(rows[i], size));
        if (!id || !side) {
            // A row that is no stage ends the table once one has been read.
            if (!stages.empty()) break;
            continue;
        }
        const std::vector<int> ids = Numbers(Cell(rows[i], seashells));
        if (ids.empty()) continue;
        // The one size is passed for both dimensions, so a stage's board is square.
        stages.push_back(SummerOceanStageData::BuildStage(*id, *side, *side, ids, Numbers(Cell(rows[i], chance))));
    }
    std::ranges::stable_sort(stages, {}, &SummerOceanStageDefinition::stageId);
    return stages;
}

std::vector<SummerOceanStageReward> ParseStageRewardsFromGoogleSheet(const Rows& rows) {
    std::vector<SummerOceanStageReward> rewards;
    if (rows.size() < 3) return rewards;
    size_t header = 0;
    int milestone = -1;
    for (; header < rows.size(); ++header) {
        milestone = ColumnOf(rows[header], "milestone#");
        if (milestone >= 0) break;
    }
    if (milestone < 0 || header + 1 >= rows.size()) return rewards;
    const int iconChest = ColumnOf(rows[header], "iconchest");
    std::vector<std::pair<int, BonusDataReward>> columns;
    const std::vector<std::string>& names = rows[header + 1];
    // The row under the header names the reward types, and amounts start one row further down.
    // Columns whose name is no reward type are ignored.
    for (int column = milestone + 1; column < static_cast<int>(names.size()); ++column) {
        if (const auto type = SummerOceanRewards::TryParseRewardType(names[static_cast<size_t>(column)]))
            columns.emplace_back(column, *type);
    }
    for (size_t i = header + 2; i < rows.size(); ++i) {
        const std::optional<int> stage = Integer(Cell(rows[i], milestone));
        if (!stage) {
            if (!rewards.empty()) break;
            continue;
        }
        SummerOceanStageReward reward{.stageId = *stage, .iconChest = Integer(Cell(rows[i], iconChest)).value_or(0)};
        for (const auto& [column, type] : columns) {
            const std::optional<int> amount = Integer(Cell(rows[i], column));
            if (amount && *amount > 0) reward.SetRewardAmount(type, *amount);
        }
        // A row without an amount above 0 is dropped, but it does not end the table.
        if (!reward.rewards.empty()) rewards.push_back(std::move(reward));
    }
    std::ranges::stable_sort(rewards, {}, &SummerOceanStageReward::stageId);
    return rewards;
}

}  // namespace Kavri::SummerOceanSheets
