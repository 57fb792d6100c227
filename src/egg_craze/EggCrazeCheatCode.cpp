/*
 * Adds three entries to the testers' panel, each of which looks up the event's controller when it
 * is used and passes the request on, so the panel can be filled before the controller exists.
 */
#include "egg_craze/EggCrazeCheatCode.h"

#include "core/Kavri.h"
#include "devtools/CheatCode.h"
#include "egg_craze/EggCrazeController.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

namespace {

using CheatInput::Entry;

/// The event's controller, or none after a line that says so.
Ref<EggCrazeController> Controller(const Entry& entry) {
    const Ref<EggCrazeController> controller = Controllers::Get<EggCrazeController>();
    if (!controller) CheatInput::Refuse(entry, "the event has no controller");
    return controller;
}

}  // namespace

void EggCrazeCheatCode::AddCheatCode(_KavriModules::CheatCode& panel) {
    CheatInput::AddField(panel, "ZaruzeDizez Ticket", 1000, [](Entry& entry) {
        const auto tickets = CheatInput::Int(entry, 0);
        // Input that gives no number leaves the tickets unchanged.
        if (!tickets) return;
        if (const Ref<EggCrazeController> controller = Controller(entry)) controller->SetTicketsForCheat(*tickets);
    });
    panel.AddCheatCodeButton("Reset ZaruzeDizez", [](Entry& entry) {
        if (const Ref<EggCrazeController> controller = Controller(entry)) controller->ResetForCheat();
    });
    panel.AddCheatCodeButton("Claim ZaruzeDizez Milestone Reward", [](Entry& entry) {
        const Ref<EggCrazeController> controller = Controller(entry);
        std::string message;
        // The controller puts its reason for refusing into message. A missing controller has
        // already been reported by Controller and gets no second line.
        if (controller && !controller->TryClaimCurrentMilestoneRewardForCheat(message)) {
            LogWarning("Claim ZaruzeDizez Milestone Reward: {}", message);
        }
    });
}

}  // namespace Kavri
