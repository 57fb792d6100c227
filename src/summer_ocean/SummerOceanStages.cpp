/*
 * Gives shape kinds their sizes and answers lookups of stages and shapes, with a built-in table to
 * fall back on. GetStageByIndex first calls EnsureDefaultData, which fills an empty list from
 * BuildDefaultData, and that makes each of its rows into a stage through BuildStage. The lookups
 * return pointers into the vectors themselves, so such a pointer must not be kept across a change
 * to the list.
 */
#include "summer_ocean/SummerOceanStages.h"

#include <algorithm>

namespace Kavri {

SummerOceanShapeSize SummerOceanShapeCatalog::GetSize(int shapeId) {
    switch (shapeId) {
        // Several ids share a size, so an id cannot be worked out from a size.
        case 1:
        case 2: return {2, 1};
        case 3: return {3, 1};
        case 4:
        case 5: return {2, 2};
        case 6:
        case 7: return {3, 2};
        case 8: return {3, 3};
        case 9: return {4, 1};
        case 10: return {4, 2};
        case 11: return {4, 4};
        case 12: return {5, 1};
        default: return {1, 1};
    }
}

const SummerOceanShapeDefinition* SummerOceanStageDefinition::GetShape(int shapeInstanceId) const {
    const auto found = std::ranges::find(shapes, shapeInstanceId, &SummerOceanShapeDefinition::shapeInstanceId);
    return found == shapes.end() ? nullptr : &*found;
}

void SummerOceanStageData::EnsureDefaultData() {
    // A list with even one stage is kept as it is; the defaults are not merged into it.
    if (stages.empty()) stages = BuildDefaultData();
}

const SummerOceanStageDefinition* SummerOceanStageData::GetStageByIndex(int stageIndex) {
    EnsureDefaultData();
    if (stages.empty()) return nullptr;
    // With ten stages, index -1 gives the first and index 12 the tenth, so play past the end
    // repeats the last stage.
    return &stages[static_cast<size_t>(std::clamp(stageIndex, 0, static_cast<int>(stages.size()) - 1))];
}

SummerOceanStageDefinition SummerOceanStageData::BuildStage(int stageId, int rows, int columns,
                                                            const std::vector<int>& seashellIds,
                                                            const std::vector<int>& chances) {
    SummerOceanStageDefinition stage{.stageId = stageId, .rows = rows, .columns = columns};
    for (size_t i = 0; i < seashellIds.size(); ++i) {
        const int chance = i < chances.size() ? std::max(0, chances[i]) : 1;
        // The id is the position in the list, so two shapes of the same kind in one stage can
        // still be told apart by GetShape.
        stage.shapes.push_back({.shapeInstanceId = static_cast<int>(i), .shapeId = seashellIds[i], .chance = chance});
    }
    return stage;
}

std::vector<SummerOceanStageDefinition> SummerOceanStageData::BuildDefaultData() {
    struct Row {
        int size;
        std::vector<int> ids;
        std::vector<int> chances;
    };
    // Each row holds the side of a square board, then ids and chances matched by position. The
    // first row's shapes cover 4 + 3 + 2 + 2 = 11 of its 16 cells.
    const std::vector<Row> table{
        {4, {4, 3, 1, 1}, {1, 1, 1, 1}},
        {4, {4, 3, 3, 2}, {1, 1, 1, 1}},
        {5, {3, 6, 3, 2, 2}, {1, 1, 2, 1, 1}},
        {5, {7, 5, 5, 1, 1}, {1, 2, 1, 2, 1}},
        {6, {6, 6, 5, 3, 3, 2}, {1, 1, 2, 1, 1, 2}},
        {6, {8, 3, 7, 3, 1, 1}, {1, 2, 1, 1, 1, 3}},
        {7, {7, 9, 8, 9, 2, 4, 4}, {1, 1, 1, 2, 1, 1, 1}},
        {7, {6, 5, 6, 5, 10, 1, 1}, {1, 1, 2, 1, 2, 1, 2}},
        {8, {11, 12, 2, 10, 12, 2, 3, 3}, {1, 2, 2, 1, 1, 2, 2, 1}},
        {8, {8, 12, 10, 12, 10, 1, 5, 1}, {1, 2, 1, 1, 1, 2, 1, 2}},
    };
    std::vector<SummerOceanStageDefinition> stages;
    for (size_t i = 0; i < table.size(); ++i) {
        // Stage ids count from 1 and indexes from 0, so index 0 holds stage 1.
        stages.push_back(
            BuildStage(static_cast<int>(i) + 1, table[i].size, table[i].size, table[i].ids, table[i].chances));
    }
    return stages;
}

}  // namespace Kavri
