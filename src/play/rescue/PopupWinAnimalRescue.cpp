#include "play/rescue/PopupWinAnimalRescue.h"

#include "board/rescue/PropVariant.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupWinAnimalRescue::Build() {
    Layout animals = Group(kit::Rays(700), kit::Glow(600, kit::kGold));
    // The same animals as swim in the tubes, so that the one saved is the one shown.
    for (const char* animal : kRescueAnimals) {
        animals.Children(kit::Icon(fmt::format("rescue/{}", animal), 300).With<kit::Bob>(12).Bind(props).Inactive());
    }
    return kit::Dialog(
        "Saved!", btnClose,
        Column({.spacing = 40}, std::move(animals).Size(kit::kContentWidth, 520),
               kit::BodyText("You set your little friend free. Thank you!", 2),
               kit::TextButton("Continue", kit::Hue::Green, kit::kWideButtonSize).Named("Continue").Bind(btnContinue)),
        {.ribbon = kit::Hue::Green});
}

void PopupWinAnimalRescue::ShowWithCallBack(int propIndex, Action action) {
    ShowAnimal(propIndex, std::move(action));
}

}  // namespace Kavri
