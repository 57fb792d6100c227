#include "play/rescue/PopupAnimalRescue.h"

#include "board/rescue/PropVariant.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout PopupAnimalRescue::Build() {
    Layout picture = Group(kit::Spotlight("icons/tube", 420));
    // The same animals as swim in the tubes, so that the one introduced is the one in the level.
    for (const char* animal : kRescueAnimals) {
        picture.Children(
            kit::Icon(fmt::format("rescue/{}", animal), 170).At(0, -20).With<kit::Bob>(10).Bind(props).Inactive());
    }
    return kit::Dialog(
        "Rescue!", btnClose,
        Column({.spacing = 40}, std::move(picture).Size(kit::kContentWidth, 460),
               kit::BodyText("Pour the tube full and the little one floats out to safety!", 2),
               kit::TextButton("Let's go", kit::Hue::Green, kit::kWideButtonSize).Named("Play").Bind(btnContinue)),
        {.ribbon = kit::Hue::Blue});
}

void PopupAnimalRescue::ShowWithCallBack(Action action, int propIndex) {
    ShowAnimal(propIndex, std::move(action));
}

}  // namespace Kavri
