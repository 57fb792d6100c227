/*
 * Adds three testing actions for the card collection to the panel it is given: a draw of cards,
 * the completion of one album and a reset of the saved collection. The draw goes out as a GET_CARD
 * event with the count in p0 and "CheatCode" in p1, so no card is picked here. The other two look
 * up CollectionController when pressed and call it directly.
 */
#include "collection/CollectionCheatCode.h"

#include "base/Log.h"
#include "collection/CollectionController.h"
#include "core/framework/Controllers.h"
#include "core/framework/EventController.h"
#include "core/framework/FeatureEvents.h"
#include "devtools/CheatCode.h"
#include "services/tools/CheatInput.h"

namespace Kavri {

using _KavriModules::CheatCode;

void CollectionCheatCode::AddCheatCode(CheatCode& panel) {
    // Input that is not a number does nothing.
    panel.AddCheatCodeButtonWithInput("Add Card Collection",
                                      [](CheatCode::CheatCodeParam& entry) {
                                          // A draw of no cards, or of fewer, is no draw.
                                          const std::optional<int> count = CheatInput::Int(entry, 1);
                                          if (!count) return;
                                          EventController::RaiseEvent(EventList::Collection::GET_CARD,
                                                                      {.p0 = *count, .p1 = "CheatCode"});
                                      },
                                      {{.label = "Count", .value = 3}});
    panel.AddCheatCodeButtonWithInput(
        "Complete Album Collection",
        [](CheatCode::CheatCodeParam& entry) {
            const std::optional<int> album = CheatInput::Int(entry);
            if (!album) return;
            // Without a controller the press does nothing and logs nothing. A false result also
            // covers an album whose cards were all owned already, so the warning does not prove a
            // wrong id.
            const Ref<CollectionController> controller = Controllers::Get<CollectionController>();
            if (controller && !controller->CompleteAlbumCheat(*album))
                base::LogWarning("Complete Album Collection failed for album id: {0}", *album);
        },
        {{.label = "Album", .value = 1}});
    panel.AddCheatCodeButton("RESET Card Collection Data", [](CheatCode::CheatCodeParam&) {
        if (const Ref<CollectionController> controller = Controllers::Get<CollectionController>())
            controller->ResetCollectionSaveData();
    });
}

}  // namespace Kavri
