// The endless portal's popup, as a window begins and further along its chain, and its home icon.
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/endless_portal/EndlessPortalController.h"
#include "home/endless_portal/EndlessPortalRecord.h"
#include "home/endless_portal/PopupEndlessPortal.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {

namespace {

// Opens a new window with the node at `head` first in line, replacing the window in the record.
void Prepare(int head) {
    IDataExt::Game().isHaveEndlessPortal = true;
    const Ref<EndlessPortal::EndlessPortalController> controller =
        Controllers::Get<EndlessPortal::EndlessPortalController>();
    // `true` keeps the summary of an ended window out of the analytics. StartEvent puts the index
    // back to 0 and builds the nodes from there, so `head` is written after it and the nodes are
    // built again.
    controller->StartEvent(true);
    PlayerPart<EndlessPortalRecord>().currentEndlessPortalNodeIndex = head;
    controller->UpdateVisibleNodes();
}

}  // namespace

void AddEndlessPortalSamples(Samples& samples) {
    samples.push_back({"PopupEndlessPortal", Stage::Home, [] {
                           Prepare(0);
                           Screen<PopupEndlessPortal>()->Show();
                       }});
    samples.push_back({"PopupEndlessPortal.Later", Stage::Home, [] {
                           // Index 3, so the fourth node of the chain stands first.
                           Prepare(3);
                           Screen<PopupEndlessPortal>()->Show();
                       }});
    samples.push_back({"EndlessPortalHomeIcon", Stage::Home, [] {
                           Prepare(0);
                           Ref<EndlessPortalHomeIcon> icon;
                           Gallery::Exhibit(Make<EndlessPortalHomeIcon>().Scale(2).Bind(icon));
                           // The switch alone is not enough: below the unlock level this hides the
                           // icon.
                           icon->CheckState();
                       }});
}

}  // namespace Kavri
