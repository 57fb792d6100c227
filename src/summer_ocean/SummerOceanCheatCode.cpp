/*
 * Adds the event's test controls to the cheat panel: fields for the shovel count and the stage,
 * and buttons that reset the event or complete a stage. Each handler first makes sure that there
 * is a controller and then changes the event through it. The stage field and the completion button
 * also refresh the board, which may not be open.
 */
#include "summer_ocean/SummerOceanCheatCode.h"

#include <algorithm>

#include "core/Kavri.h"
#include "devtools/CheatCode.h"
#include "services/tools/CheatInput.h"
#include "summer_ocean/PopupOceanTreasure.h"
#include "summer_ocean/SummerOceanConfig.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanGameManager.h"
#include "summer_ocean/SummerOceanSaveData.h"
#include "summer_ocean/SummerOceanStages.h"

namespace Kavri {

namespace {

using CheatInput::Entry;

/// The event's controller, or none after a line that says so.
Ref<SummerOceanController> Controller(const Entry& entry) {
    const Ref<SummerOceanController> controller = Controllers::Get<SummerOceanController>();
    if (!controller) CheatInput::Refuse(entry, "the event has no controller");
    return controller;
}

/// The board shows the record again, when its popup stands.
void RefreshBoard() {
    const Ref<PopupOceanTreasure> popup = Screen<PopupOceanTreasure>();
    if (popup && popup->GameManager) popup->GameManager->Refresh();
}

}  // namespace

void SummerOceanCheatCode::AddCheatCode(_KavriModules::CheatCode& panel) {
    CheatInput::AddField(panel, "Vazuv Odirirad Shovel", 1000, [](Entry& entry) {
        const auto shovels = CheatInput::Int(entry);
        // Without a number the controller is not looked up, so the single test below covers both
        // failures.
        const Ref<SummerOceanController> controller = shovels ? Controller(entry) : nullptr;
        if (!controller) return;
        // A negative entry becomes 0.
        controller->saveData().shovelCount = std::max(0, *shovels);
        controller->RaiseUpdateUi();
    });
    CheatInput::AddField(panel, "Vazuv Odirirad Stage", 1, [](Entry& entry) {
        const auto stage = CheatInput::Int(entry);
        const Ref<SummerOceanController> controller = stage ? Controller(entry) : nullptr;
        if (!controller) return;
        const int count = controller->OceanConfig().StageCount();
        if (count <= 0) return CheatInput::Refuse(entry, "the event has no stages");
        SummerOceanSaveData& save = controller->saveData();
        // The field counts from 1 and the record from 0. With 10 stages, 3 gives index 2, 0 gives
        // 0 and 99 gives 9.
        save.currentStageIndex = std::clamp(*stage - 1, 0, std::max(0, count - 1));
        if (const SummerOceanStageDefinition* current = controller->GetCurrentStage()) {
            // Cleared after the index has moved, so this acts on the stage just chosen and not on
            // the one left.
            save.ClearStageRuntime(current->stageId);
        }
        controller->RaiseUpdateUi();
        RefreshBoard();
    });
    panel.AddCheatCodeButton("Reset Vazuv Odirirad", [](Entry& entry) {
        if (const Ref<SummerOceanController> controller = Controller(entry)) controller->ResetForCheat();
    });
    panel.AddCheatCodeButton("Complete Vazuv Odirirad Stage", [](Entry& entry) {
        const Ref<SummerOceanController> controller = Controller(entry);
        if (!controller) return;
        controller->CompleteCurrentStageForCheat();
        RefreshBoard();
    });
}

}  // namespace Kavri
