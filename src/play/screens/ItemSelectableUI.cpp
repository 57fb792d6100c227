/*
 * A tappable colour cell that leaves the choice to its owner: a tap only passes the cell to the
 * action given in Init, and the owner answers through SetChosen.
 */
#include "play/screens/ItemSelectableUI.h"

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr float kCellSize = 150;

}  // namespace

Layout ItemSelectableUI::Build() {
    return kit::Tappable(Group(kit::Panel(kit::Surface::Card, {kCellSize, kCellSize}),
                               kit::Icon("icons/bag", kCellSize * 0.7f).Bind(icon),
                               kit::Icon("kit/chosen", kCellSize * 1.1f).Bind(chosenObject).Inactive())
                             .Size(kCellSize, kCellSize))
        .Bind(m_Button);
}

void ItemSelectableUI::OnStart() {
    SetEvent(m_Button, [this] {
        if (onClickAction) onClickAction(*this);
    });
}

void ItemSelectableUI::Init(int colorId, Sprite picture, ClickAction onClick) {
    id = colorId;
    // An empty picture keeps the icon already there, so a caller can recolour it alone.
    if (icon && picture) icon->sprite = picture;
    onClickAction = std::move(onClick);
}

void ItemSelectableUI::SetChosen(bool chosen) {
    isChosen = chosen;
    SetActive(chosenObject, chosen);
}

}  // namespace Kavri
