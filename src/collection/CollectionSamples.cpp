// The collection's popups, with cards from the shipped albums.
#include "collection/CollectionController.h"
#include "collection/PopupAlbum.h"
#include "collection/PopupCollection.h"
#include "collection/PopupFxCollection.h"
#include "collection/PopupOpenCard.h"
#include "collection/WinCardProgressUI.h"
#include "core/framework/Controllers.h"
#include "core/framework/Screen.h"
#include "core/record/PlayerSecret.h"
#include "core/state/Game.h"
#include "home/main/ScreenMain.h"
#include "home/tabs/BottomBar.h"
#include "home/tabs/HomeTab.h"
#include "ui/gallery/Gallery.h"

namespace Kavri {

namespace {

// The samples run this in `prepare`, before `show`. It writes straight into the live game state
// and player record, so whatever a sample needs has to be set again by its own `prepare`.
void AtLevel(int level) {
    IDataExt::Game().isHaveCardCollection = true;
    PlayerSecret& player = IDataExt::PlayerData();
    player.level = level;
    // So that the home chain does not ask for one over the sample.
    player.hasSetProfileName = true;
}

/// A pack of the first cards of an album, those at the places in `duplicates` already owned.
OpenCardSessionData Pack(int albumIndex, int count, std::vector<int> duplicates) {
    // Returned as it stands, with no cards and no gold, when there are no tables or the album lies
    // past the last one.
    OpenCardSessionData pack;
    const CollectionConfig* tables = CollectionController::collectionConfig();
    if (!tables || albumIndex >= tables->TotalPhotoAlbum()) return pack;
    const AlbumData& album = tables->albumDatas[albumIndex];
    // The rarest cards first, so that a small pack shows the frames that differ.
    for (int i = album.CardCount() - 1; i >= 0 && static_cast<int>(pack.cards.size()) < count; --i) {
        // Duplicates are counted by place in the pack, not in the album. With nine cards in the
        // album, a count of 6 and duplicates {1, 4}, the loop takes album places 8 down to 3, and
        // those at places 7 and 4 are marked as owned.
        const bool isDuplicate = std::ranges::find(duplicates, static_cast<int>(pack.cards.size())) != duplicates.end();
        pack.cards.push_back(
            {album.id, i, album.GetCardID(i), album.GetCardCollectionType(i), album.cardSprites[i], isDuplicate});
        // Each duplicate adds the price once, so {1, 4} in a full pack of six gives twice
        // duplicateGoldPrice.
        if (isDuplicate) pack.duplicateGold += tables->duplicateGoldPrice;
    }
    return pack;
}

// Shows the packs in the order given. With `isTapped` the popup also gets the player's first tap,
// so that a sample can reach what follows it without input.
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

/// Owns the first `count` cards of each of the first `albums` albums.
void Own(int albums, int count) {
    const Ref<CollectionController> controller = Controllers::Get<CollectionController>();
    const CollectionConfig* tables = CollectionController::collectionConfig();
    if (!controller || !tables) return;
    // Starts from an empty record, so that cards and claimed rewards left by an earlier sample do
    // not show in this one. It also makes Own(0, 0) a plain reset.
    CollectionController::collectionSaveData().ResetData();
    // Both loops stop at what the tables hold, so asking for more albums or cards than there are
    // simply owns them all.
    for (int a = 0; a < albums && a < tables->TotalPhotoAlbum(); ++a) {
        const AlbumData& album = tables->albumDatas[a];
        for (int i = 0; i < count && i < album.CardCount(); ++i)
            controller->AddNewCardInternal(album.GetCardID(i), false);
    }
}

// Goes through the bottom bar's own choice of a tab, as the tab has to be chosen on the home
// screen rather than shown as a popup. Nothing happens without a home screen, a bar or a tab of
// this type.
void OpenCollectionTab() {
    const Ref<ScreenMain> home = Screen<ScreenMain>();
    if (!home || !home->m_BottomBar) return;
    for (const Ref<HomeTab>& tab : home->m_BottomBar->Tabs()) {
        if (tab->type == TabType::Collection) return home->m_BottomBar->OnChooseTab(tab);
    }
}

void OpenAlbum(int albumIndex) {
    const CollectionConfig* tables = CollectionController::collectionConfig();
    const Ref<PopupAlbum> popup = Screen<PopupAlbum>();
    if (!tables || !popup || albumIndex >= tables->TotalPhotoAlbum()) return;
    // Must stay a reference into the tables: PopupAlbum::Init keeps the address of the album, and
    // a local copy would be gone once this function returns.
    const AlbumData& album = tables->albumDatas[albumIndex];
    popup->Show();
    popup->Init(album, tables->GetDataRewardByAlbum(album.id));
}

}  // namespace

void AddCollectionSamples(Samples& samples) {
    // An untapped pack of six, with its second and fifth cards as duplicates.
    samples.push_back({.name = "PopupOpenCard",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, false);
                           },
                       .prepare = [] { AtLevel(35); },
                       .seconds = 1});
    // The same pack, now tapped. Its seconds must stay above the 0.6 that OpenPacks waits before
    // the tap, or the sample would look no different from the untapped one.
    samples.push_back({.name = "PopupOpenCard.Out",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, true);
                           },
                       .prepare = [] { AtLevel(35); },
                       .seconds = 2.1f});
    // Differs from the sample before it only in its seconds, 5 against 2.1, which leaves the
    // opening more time after the tap.
    samples.push_back({.name = "PopupOpenCard.Turned",
                       .show =
                           [] {
                               OpenPacks({Pack(0, 6, {1, 4})}, true);
                           },
                       .prepare = [] { AtLevel(35); },
                       .seconds = 5});
    // Two packs in one opening: three cards from the fourth album, then two from the second, none
    // of them duplicates.
    samples.push_back({.name = "PopupOpenCard.Three",
                       .show =
                           [] {
                               OpenPacks({Pack(3, 3, {}), Pack(1, 2, {})}, true);
                           },
                       .prepare = [] { AtLevel(35); },
                       .seconds = 4});
    samples.push_back({.name = "PopupCollection",
                       .show = [] { OpenCollectionTab(); },
                       .prepare =
                           [] {
                               AtLevel(35);
                               // Up to nine cards in each of the first two albums; the other
                               // albums stay empty.
                               Own(2, 9);
                           },
                       .seconds = 1});
    samples.push_back({.name = "PopupCollection.Locked",
                       .show = [] { OpenCollectionTab(); },
                       .prepare =
                           [] {
                               // AtLevel still sets isHaveCardCollection, so beside the empty
                               // record only the lower level sets this apart from the sample
                               // above.
                               AtLevel(25);
                               Own(0, 0);
                           },
                       .seconds = 1});
    samples.push_back({.name = "PopupAlbum",
                       .show = [] { OpenAlbum(1); },
                       .prepare =
                           [] {
                               AtLevel(35);
                               // Album index 1, which `show` opens, is the second album, so two
                               // albums must be filled for it to have cards.
                               Own(2, 5);
                           },
                       .seconds = 1});
    samples.push_back({.name = "PopupAlbum.Card",
                       .show =
                           [] {
                               OpenAlbum(1);
                               const CollectionConfig* tables = CollectionController::collectionConfig();
                               const Ref<PopupAlbum> popup = Screen<PopupAlbum>();
                               // OpenAlbum returns quietly when it cannot open the album, so its
                               // conditions are tested again before place 1 is read.
                               if (!tables || !popup || tables->TotalPhotoAlbum() < 2) return;
                               const AlbumData& album = tables->albumDatas[1];
                               // Calls the preview directly instead of tapping a cell. The preview
                               // uses only the sprite, the style and the name. Its fade takes 0.25
                               // seconds and its growth 0.3, so both are over within the sample's
                               // 0.6.
                               popup->ShowPreviewCard({.cardSprite = album.cardSprites[0],
                                                       .matFontCardName = album.GetCardNameStyle(0),
                                                       .cardName = album.GetCardName(0),
                                                       .isCollected = true});
                           },
                       .prepare =
                           [] {
                               AtLevel(35);
                               Own(2, 5);
                           },
                       .seconds = 0.6f});
    samples.push_back({.name = "PopupCollectionTutorial",
                       .show =
                           [] {
                               // The tab is opened first so that the help lies over it.
                               OpenCollectionTab();
                               if (const Ref<PopupCollectionTutorial> help = Screen<PopupCollectionTutorial>())
                                   help->Show();
                           },
                       .prepare =
                           [] {
                               AtLevel(35);
                               Own(2, 9);
                           },
                       .seconds = 1.5f});
    samples.push_back({.name = "PopupAlbum.Reward",
                       .show =
                           [] {
                               OpenAlbum(1);
                               // The album must be open already, as the panel takes its rewards
                               // from what Init stored. This call goes past the claim button, so
                               // the panel opens even if the album is not full; an album without a
                               // reward shows no panel.
                               if (const Ref<PopupAlbum> popup = Screen<PopupAlbum>()) popup->ShowClaimRewardUI();
                           },
                       .prepare =
                           [] {
                               AtLevel(35);
                               Own(2, 9);
                           },
                       .seconds = 3.5f,
                       // The reward's panel lies over the album until a claim takes it away, leaving the album.
                       .staysUp = true});
    samples.push_back({.name = "WinCardProgressUI",
                       .show =
                           [] {
                               // Filled by Bind when the layout is built, so it can be used only
                               // after Exhibit.
                               Ref<WinCardProgressUI> bar;
                               Gallery::Exhibit(Make<WinCardProgressUI>().Scale(1.4f).Bind(bar));
                               // The figures agree with each other: from level 103 to 109 is six
                               // levels, and at 108 five of them are done, hence 5/6. Change them
                               // together.
                               bar->Show(WinCardProgressData{.milestoneId = 2,
                                                             .currentLevel = 108,
                                                             .previousLevel = 103,
                                                             .targetLevel = 109,
                                                             .progress = 5.0f / 6});
                               bar->TryPlayProgressAnimation({});
                           },
                       .seconds = 1.2f});
    samples.push_back({.name = "PopupFxCollection",
                       .show =
                           [] {
                               const Ref<PopupFxCollection> popup = Screen<PopupFxCollection>();
                               const Ref<ScreenMain> home = Screen<ScreenMain>();
                               // Four cards fly from the home screen's node, or from an empty Ref
                               // if there is no home. Init comes before Show, as in OpenPacks.
                               popup->Init(home ? Ref<Node>(home->GetNode()) : Ref<Node>(), 4, {});
                               popup->Show();
                           },
                       .prepare = [] { AtLevel(25); },
                       .seconds = 0.55f,
                       .staysUp = true});
}

}  // namespace Kavri
