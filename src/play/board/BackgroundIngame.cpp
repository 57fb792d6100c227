#include "play/board/BackgroundIngame.h"

#include "ui/kit/Kit.h"

namespace Kavri {

Layout BackgroundIngame::Build() {
    // Plain giant, rescue and floors, in the order of the background tables' ids.
    static const char* const kScenes[] = {"backgrounds/giant", "backgrounds/rescue", "backgrounds/floors"};
    Layout canvas = Canvas(Layer::Background).Named("BackgroundIngame").Children(kit::NightSky());
    for (const char* scene : kScenes) {
        // Cut, not squeezed, to screens of other shapes, so that the moon stays round.
        canvas.Children(Picture(scene)
                            .Stretch()
                            .Configure<Image>([](Image& picture) { picture.mode = Image::Mode::Cover; })
                            .Inactive()
                            .Bind(backgrounds));
    }
    return canvas;
}

void BackgroundIngame::ActiveBackground(int index) {
    for (size_t i = 0; i < backgrounds.size(); ++i) SetActive(backgrounds[i], static_cast<int>(i) == index);
}

}  // namespace Kavri
