/*
 * Lays out the two pages of the profile popup and binds their parts to the members that the
 * popup's logic uses. Build puts Summary and Editor in the same place, with the editor hidden
 * until SetEditing swaps them. Names, numbers and the portrait are built empty, and are filled in
 * by Show and UpdateInfo.
 */
#include "core/state/GameConfig.h"
#include "engine/ui/TextInput.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopupProfile.h"

namespace Kavri {

namespace {

using kit::Hue;
using kit::Surface;

// Three columns of 190, two gaps of 44 and a padding of 41 on each side add up to a grid 740 wide.
constexpr float kChoiceSize = 190;

// Builds one card of the totals row. The number is passed by reference so that the card can bind
// its text to the caller's member, which Show then sets.
Layout Total(Sprite icon, std::string name, Ref<Text>& number) {
    return kit::Panel(Surface::Card, {220, 310})
        .Children(kit::Icon(icon, 116).At(0, 76), kit::Heading({}, 68).Size(190, 84).At(0, -26).Bind(number),
                  kit::Note(std::move(name), 34).Size(196, 50).At(0, -98));
}

/// The player's name is shown as typed, never as markup.
TextStyle NameStyle(float size) {
    // The summary's label and the editor's field share this style, so a name with tags in it looks
    // the same in both.
    TextStyle style = kit::OnCream(size);
    style.rich = false;
    return style;
}

}  // namespace

Layout PopupProfile::Build() {
    return Group(kit::Backdrop(), kit::AsPanel(Group(Summary().Bind(m_Summary),
                                                     Editor().Named("Editor").Inactive().Bind(m_PopupEditProfile))))
        .Stretch();
}

Layout PopupProfile::Summary() {
    Layout portrait = kit::Avatar({}, 230).Bind(m_ProfileImg).With<kit::Sway>(3);
    // OnStart switches the swaying on or off through this reference. It is taken while the
    // portrait's top node is still the avatar, before the portrait goes into the frame.
    m_Animator = portrait.Top().Get<kit::Sway>();
    return kit::Frame("Profile",
                      Column({.spacing = 34}, Group(kit::Rays(440), portrait).Size(280, 280),
                             kit::Panel(Surface::Well, {kit::kContentWidth, 140})
                                 .Children(Label({}, NameStyle(68)).Stretch({140, 0, 140, 4}).Bind(m_CurName),
                                           kit::IconButton("icons/pencil", Hue::Green, 100)
                                               .Named("Edit")
                                               .Dock(anchor::kRight)
                                               .At(-20, 0)
                                               .Bind(m_BtnEdit)),
                             Row({.spacing = 40}, Total("icons/flag", "Level", m_CurLevel),
                                 Total("icons/medal", "First try wins", m_FirstTryWin),
                                 Total("icons/trophy", "Streak cups", m_StreakCupWins))))
        .Children(kit::FrameClose().Bind(btnClose));
}

Layout PopupProfile::Editor() {
    const std::vector<std::string>& avatars = Config().profileConfig.listAva;
    // The id is the avatar's place in listAva, and the buttons are gathered in the same order.
    // That lets OnStart use a button's index as the avatar id, so changing the order of listAva
    // changes what an id stands for here.
    const auto choice = [&](int id) {
        return kit::Tappable(kit::Avatar(avatars[id], kChoiceSize))
            .Named(fmt::format("Avatar{}", id))
            .Bind(m_ListBtnProfile);
    };
    // The ring is 218 wide around a picture of 190, so it shows 14 on each side. The tick sits
    // near a corner, 74 and 70 from the middle of a picture that reaches 95 each way. SetChoose
    // moves the marker from button to button and keeps these offsets.
    Layout marker = Group(Picture("kit/chosen").Size(Vec2(kChoiceSize + 28)), kit::Icon("icons/tick", 92).At(74, -70));
    return kit::Frame(
               "Edit Profile",
               Column({.spacing = 34},
                      kit::Panel(Surface::Card, {kit::kContentWidth, 144})
                          .Children(TextField("Your name", NameStyle(62))
                                        .Named("Name")
                                        .Stretch({140, 8, 140, 16})
                                        .Bind(m_InputName),
                                    kit::IconButton("icons/pencil", Hue::Violet, 96)
                                        .Named("EditName")
                                        .Dock(anchor::kRight)
                                        .At(-22, 3)
                                        .Bind(m_BtnEditName)),
                      Grid({.spacing = 44, .padding = Insets::All(41), .columns = 3}, kit::Backing(Surface::Well),
                           Times(static_cast<int>(avatars.size()), choice), marker.Floating().Bind(m_ChoosingObj)),
                      kit::TextButton("Save", Hue::Green, kit::kWideButtonSize).Bind(m_BtnSave)))
        .Children(kit::FrameClose().Bind(m_BtnCloseEdit));
}

}  // namespace Kavri
