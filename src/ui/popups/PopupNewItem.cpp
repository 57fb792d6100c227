/*
 * Introduces one obstacle at a time from a table of titles, pictures and texts. Build creates a
 * hidden picture for each row of kPages and gathers them in m_Pages in the same order, so the
 * value of a TypeNewItem picks both the row and the picture. InitTypeNewItem turns to that page,
 * and returns the popup so that Show can be chained to it.
 */
#include "ui/popups/PopupNewItem.h"

#include <array>

#include "core/audio/SoundController.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

// Rows are matched by position, not by name: IceFreeze has the value 5 and so shows the sixth row,
// "Wood Tray". A new TypeNewItem needs its row at the same place, and the size of the array has to
// grow with it.
struct Page {
    const char* name;
    const char* picture;
    const char* text;
};

/// The frozen tube's two pictures: the newer one shows the ice cracking.
constexpr const char* sprFrozen = "intro/frozen";
constexpr const char* sprFrozenV2 = "intro/frozen_cracked";

/// By TypeNewItem.
constexpr std::array<Page, 9> kPages{{
    {"Cover", "intro/cover", "Complete the color order correctly to unlock the tube!"},
    {"Vines", "intro/vines", "Vines lock this bottle.\nFill it with one color to break it!"},
    {"Frozen Tube", sprFrozen, "Complete the order to \nbreak the ice!"},
    {"Lockbag", "intro/lock_bag", "Reveal the key to open the LOCKBAG!"},
    {"Tube Tag", "intro/tag", "Tube Tag can only be filled \nwith the same colored water!"},
    {"Wood Tray", "intro/tray", "WOOD TRAY the Tube. Sort one tube to break all the WOOD TRAY!"},
    {"Curtain", "intro/curtain", "Sort Tube to roll the CURTAIN!"},
    {"Refill Machine", "intro/refill", "Empty the tiny bottle to let REFILL MACHINE refill it again!"},
    {"Hidden Color", "intro/hidden", "Pour the top layer to reveal the hidden color!"},
}};

}  // namespace

Layout PopupNewItem::Build() {
    const auto page = [this](int index) { return Picture(kPages[index].picture).Inactive().Bind(m_Pages); };
    Layout layout = kit::Dialog(
        {},
        Column({.spacing = 40},
               kit::Panel(kit::Surface::Night, {kit::kContentWidth, 600})
                   .Children(kit::Rays(590, kit::kLilac.WithAlpha(0.35f)), kit::Sparkles({660, 520}, 7, kWhite),
                             Times(kPages.size(), page),
                             kit::Tag("NEW!", kit::Hue::Amber).Anchor(anchor::kTopLeft).At(80, -20).Rotate(12)),
               kit::BodyText().Bind(txtContent),
               kit::TextButton("Got it!", kit::Hue::Green, kit::kWideButtonSize).Named("Close").Bind(btnClose)),
        {.title = &txtName});
    // This has to follow the building of the layout, which is what fills m_Pages.
    imgFrozen = m_Pages[static_cast<size_t>(TypeNewItem::FrozenTube)]->Get<Image>();
    return layout;
}

void PopupNewItem::OnStart() {
    // The table gives the page the older picture, and the game's flag can swap in the newer one
    // here, before the first page is seen.
    imgFrozen->sprite = Game().isHaveAnimBreakIce ? sprFrozenV2 : sprFrozen;
}

PopupNewItem& PopupNewItem::InitTypeNewItem(TypeNewItem type) {
    const auto chosen = static_cast<size_t>(type);
    for (size_t i = 0; i < m_Pages.size(); ++i) m_Pages[i]->SetActive(i == chosen);
    // A type beyond the table hides all the pictures and leaves the title and the text as they
    // were.
    if (chosen < kPages.size()) {
        txtName->SetText(kPages[chosen].name);
        txtContent->SetText(kPages[chosen].text);
    }
    soundController()->PlaySound(Config().soundConfig->GetNewFeatureUnlocked());
    return *this;
}

}  // namespace Kavri
