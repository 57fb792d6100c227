/*
 * Lays out the settings dialog and binds its parts to the popup's fields. The three setting rows
 * serve both at home and in a level, while the two button rows are alternatives that
 * PopupSetting::Show switches between. OnStart relies on these bindings when it attaches the
 * handlers.
 */
#include "ui/buttons/ToggleSetting.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopupSetting.h"

namespace Kavri {

namespace {

using kit::Hue;

constexpr Vec2 kLinkSize{355, 130};

// `name` is both the visible label and the toggle's node name, so a new label also renames the
// node.
Layout SettingRow(const std::string& name, Sprite icon, Hue hue, Ref<ToggleSetting>& toggle) {
    return kit::Panel(kit::Surface::Card, {kit::kContentWidth - 48, 160})
        .Children(kit::Tile(icon, hue, 108).Dock(anchor::kLeft).At(26, 4),
                  kit::Note(name, 58).Dock(anchor::kLeft).At(160, 6),
                  kit::Toggle().Named(name).Dock(anchor::kRight).At(-30, 4).Bind(toggle));
}

}  // namespace

// The in-level row starts inactive and the home row active, which matches isActiveBtnQuit being
// false at first.
Layout PopupSetting::Build() {
    return kit::Dialog(
        "Settings", btnClose,
        Column({.spacing = 44},
               Column({.spacing = 16, .padding = Insets::All(24)}, kit::Backing(kit::Surface::Well),
                      SettingRow("Sound", "icons/sound", Hue::Violet, m_ToggleSound),
                      SettingRow("Music", "icons/music", Hue::Pink, m_ToggleMusic),
                      SettingRow("Vibration", "icons/vibration", Hue::Blue, m_ToggleVibrate)),
               Row({.spacing = 30},
                   kit::IconTextButton("icons/shield", "Privacy", Hue::Blue, kLinkSize).Bind(m_BtnPrivacy),
                   kit::IconTextButton("icons/mail", "Feedback", Hue::Violet, kLinkSize).Bind(m_BtnFeedback))
                   .Bind(layoutHome),
               Row({.spacing = 40}, kit::IconTextButton("icons/home", "Quit", Hue::Red).Bind(m_BtnQuit),
                   kit::IconTextButton("icons/retry", "Retry").Bind(m_BtnRetry))
                   .Inactive()
                   .Bind(layoutInGame)));
}

}  // namespace Kavri
