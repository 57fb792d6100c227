// The star chest's popup and its home icon.
#include "core/record/RecordParts.h"
#include "core/state/Game.h"
#include "home/star_chest/PopupStarChest.h"
#include "home/star_chest/StarChestRecord.h"
#include "ui/gallery/Gallery.h"
#include "ui/screen/UIGroup.h"

namespace Kavri {
namespace {

// Puts the game into a known state for a sample: the feature on, chest index 1 current and `stars`
// gathered toward it. It writes to the player's record itself, so the values there before are
// replaced.
void Prepare(int stars) {
    IDataExt::Game().isHaveStarChest = true;
    PlayerPart<StarChestRecord>().star = stars;
    PlayerPart<StarChestRecord>().chestIndex = 1;
    // The record was changed behind the controller's back, so a controller that exists has to work
    // out its chest again before anything is shown.
    if (const Ref<StarChestController> controller = Controllers::Get<StarChestController>()) {
        controller->UpdateCurrentChest();
    }
}

}  // namespace

void AddStarChestSamples(Samples& samples) {
    samples.push_back({"PopupStarChest", Stage::Home, [] {
                           Prepare(18);
                           Screen<PopupStarChest>()->Show(false, {});
                       }});
    samples.push_back({.name = "PopupStarChest.Full",
                       .stage = Stage::Home,
                       .show =
                           [] {
                               Prepare(30);
                               Screen<PopupStarChest>()->Show(false, {});
                           },
                       .seconds = 1.5f});
    samples.push_back({"StarChestHomeIcon", Stage::Home, [] {
                           Prepare(12);
                           Ref<StarChestHomeIcon> icon;
                           // `icon` is empty until the layout is exhibited and Bind fills it, so
                           // CheckState has to come after this line.
                           Gallery::Exhibit(Make<StarChestHomeIcon>().Scale(2).Bind(icon));
                           icon->CheckState();
                       }});
}

}  // namespace Kavri
