// The collection's popups, with cards from the shipped albums.
#include "collection/CollectionController.h"
#include "collection/PopupFxCollection.h"
#include "collection/PopupOpenCard.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

void AtLevel(int level) {
    IDataExt::Game().isHaveCardCollection = true;
    IDataExt::PlayerData().level = level;
}

/// A pack of the first cards of an album, those at the places in `duplicates` already owned.
OpenCardSessionData Pack(int albumIndex, int count, std::vector<int> duplicates) {
    OpenCardSessionData pack;
    const CollectionConfig* tables = CollectionController::collectionConfig();
    if (!tables || albumIndex >= tables->TotalPhotoAlbum()) return pack;
    const AlbumData& album = tables->albumDatas[albumIndex];
    // The rarest cards first, so that a small pack shows the frames that differ.
    for (int i = album.CardCount() - 1; i >= 0 && static_cast<int>(pack.cards.size()) < count; --i) {
        const bool isDuplicate = std::ranges::find(duplicates, static_cast<int>(pack.cards.size())) != duplicates.end();
        pack.cards.push_back(
            {album.id, i, album.GetCardID(i), album.GetCardCollectionType(i), album.cardSprites[i], isDuplicate});
        if (isDuplicate) pack.duplicateGold += tables->duplicateGoldPrice;
    }
    return pack;
}

void OpenPacks(std::vector<OpenCardSessionData> packs, bool isTapped) {
    const Ref<PopupOpenCard> popup = Screen<PopupOpenCard>();
    popup->Init(packs, {});
    popup->Show();
    if (isTapped) {
        // The pack takes its tap once it has popped in.
        After(popup->GetNode(), 0.6f, [popup] {
            if (popup) popup->HandleEventTapToOpen();
        });
    }
}

}  // namespace

void AddCollectionSamples(Samples& samples) {
    samples.push_back({.name = "PopupOpenCard",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, false);
                           },
                       .prepare = [] { AtLevel(65); },
                       .seconds = 1});
    samples.push_back({.name = "PopupOpenCard.Out",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, true);
                           },
                       .prepare = [] { AtLevel(65); },
                       .seconds = 2.1f});
    samples.push_back({.name = "PopupOpenCard.Turned",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, true);
                           },
                       .prepare = [] { AtLevel(65); },
                       .seconds = 5});
    samples.push_back({.name = "PopupOpenCard.Three",
                       .show =
                           [] {
                               OpenPacks({Pack(3, 3, {}), Pack(1, 2, {})}, true);
                           },
                       .prepare = [] { AtLevel(65); },
                       .seconds = 4});
    samples.push_back({.name = "PopupFxCollection",
                       .show =
                           [] {
                               const Ref<PopupFxCollection> popup = Screen<PopupFxCollection>();
                               const Ref<ScreenMain> home = Screen<ScreenMain>();
                               popup->Init(home ? Ref<Node>(home->GetNode()) : Ref<Node>(), 4, {});
                               popup->Show();
                           },
                       .prepare = [] { AtLevel(25); },
                       .seconds = 0.55f,
                       .staysUp = true});
}

}  // namespace Kavri
