/*
 * Adds entries to the cheat panel that each read one number and hand it to a cheat method of
 * LuckyWheelController. AddEntry holds the shared steps of lookup, parsing and refusal, so an
 * entry needs only its label, default and action.
 */
#include "collection/lucky_wheel/LuckyWheelCheatCode.h"

#include <functional>

#include "base/Log.h"
#include "collection/lucky_wheel/LuckyWheelController.h"
#include "core/Kavri.h"
#include "devtools/CheatCode.h"
#include "services/store/ParseNumber.h"

namespace Kavri {

using _KavriModules::CheatCode;

namespace {

/// An entry with one number: text that does not read as one changes nothing.
template <class Number>
void AddEntry(CheatCode& panel, std::string text, Number byDefault,
              std::function<void(LuckyWheelController&, Number)> apply) {
    panel.AddCheatCodeButtonWithInput(
        text,
        [text, apply = std::move(apply)](CheatCode::CheatCodeParam& entry) {
            // Looked up at each press, not when the entry is added, so the panel can be filled
            // before the controller exists. Without a controller or any input the press does
            // nothing.
            const Ref<LuckyWheelController> controller = Controllers::Get<LuckyWheelController>();
            if (!controller || entry.inputParams.empty()) return;
            const std::optional<Number> value = ParseNumber<Number>(entry.inputParams.front().Text());
            if (!value) return base::LogWarning("{}: not a number", text);
            apply(*controller, *value);
        },
        {{.label = "Value", .value = byDefault}});
}

}  // namespace

void LuckyWheelCheatCode::AddCheatCode(CheatCode& panel) {
    AddEntry<int>(panel, "Lucky Wheel Add Progress", 50,
                  [](LuckyWheelController& wheel, int amount) { wheel.CheatAddChestExp(amount); });
    AddEntry<int>(panel, "Lucky Wheel Add Energy", 10,
                  [](LuckyWheelController& wheel, int amount) { wheel.CheatAddEnergy(amount); });
    AddEntry<int>(panel, "Lucky Wheel Force Slot", 0,
                  [](LuckyWheelController& wheel, int index) { wheel.CheatForceSlot(index); });
    // The template argument picks both the parser and the type of the default; seconds use double
    // so that they can hold fractions.
    AddEntry<double>(panel, "LuckyWheel Remaining Time (s)", 5.0,
                     [](LuckyWheelController& wheel, double seconds) { wheel.CheatSetRemainingTime(seconds); });
}

}  // namespace Kavri
