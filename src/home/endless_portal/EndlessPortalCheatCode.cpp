// The endless portal's entry on the testers' panel.
#include "core/Kavri.h"
#include "devtools/CheatCode.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "home/endless_portal/EndlessPortalFeature.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

void EndlessPortalFeature::AddCheatCodes(_KavriModules::CheatCode& panel) {
    using CheatInput::Entry;
    CheatInput::AddField(panel, "Set time (s) endless portal", 0, [](Entry& entry) {
        const auto seconds = CheatInput::Int(entry, 0);
        const Ref<EndlessPortal::EndlessPortalController> portal =
            Controllers::Get<EndlessPortal::EndlessPortalController>();
        // Tested before the controller, so a missing portal is reported just for an entry that
        // gave a number.
        if (!seconds) return;
        if (!portal) return CheatInput::Refuse(entry, "the portal has no controller");
        // Moves the stored start as well as the countdown: 60 leaves the window a minute from its
        // end by both.
        portal->SetTimeLeft(*seconds);
    });
}

}  // namespace Kavri
