/*
 * Lays out the rescue introduction and reports its closing. The button closes through OnHideClick,
 * and the subscription made at creation runs the stored callback once the hide is done.
 */
#include "play/screens/PopupAnimalRescue.h"

#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupAnimalRescue::Build() {
    Layout picture =
        Group(kit::Spotlight("icons/tube", 420), kit::Icon("avatars/fox", 170).At(0, -20).With<kit::Bob>(10));
    return kit::Dialog(
        "Rescue!", btnClose,
        Column({.spacing = 40}, std::move(picture).Size(kit::kContentWidth, 460),
               kit::BodyText("Pour the tube full and the little one floats out to safety!", 2),
               kit::TextButton("Let's go", kit::Hue::Green, kit::kWideButtonSize).Named("Play").Bind(btnContinue)),
        {.ribbon = kit::Hue::Blue});
}

void PopupAnimalRescue::OnCreate() {
    BasePopup::OnCreate();
    onHideDone.Subscribe(this, [this] {
        if (callback) callback();
    });
}

void PopupAnimalRescue::OnStart() {
    BasePopup::OnStart();
    SetEvent(btnContinue, [this] { OnHideClick(); });
}

void PopupAnimalRescue::ShowWithCallBack(Action action) {
    // Stored before Show, so that even a close right after opening finds the new callback and not
    // the previous one.
    callback = std::move(action);
    BasePopup::Show();
}

}  // namespace Kavri
