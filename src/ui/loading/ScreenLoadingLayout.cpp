/*
 * Builds the node trees of the loading cover and of the first scene. Both use the same night sky
 * and Title, while Interlude is the cover's other face for later changes of scene. Build binds the
 * two faces to mainBG and BG2, and ShowLoading switches on one and switches off the other.
 */
#include "engine/particles/Particles.h"
#include "ui/kit/Kit.h"
#include "ui/loading/ScreenLoading.h"

namespace Kavri {

namespace {

Layout RisingBubbles() {
    // Four bubbles a second that live four to six seconds make about twenty at a time. Each fades
    // in over the first fifth of its life and out over the last.
    return Emitter({.loop = true,
                    .prewarm = 6,
                    .rate = 4,
                    .lifetime = {4, 6},
                    .area = {1400, 2200},
                    .speed = {60, 160},
                    .spread = 0,
                    .sway = 18,
                    .size = {24, 110},
                    .alphaOverLife = {{0, 0}, {0.2f, 0.6f}, {0.8f, 0.6f}, {1, 0}},
                    .sprites = {"kit/soap_bubble"}});
}

/// It stands still, since the first scene hands it over to the cover unnoticed.
Layout Title() {
    return Group(kit::Glow(1500, Color::Hex(0xB072FF, 0.7f)).At(0, 60), Picture("loading/tubes").At(0, 330),
                 Picture("loading/logo").At(0, -90), kit::Caption("Pour. Sort. Sparkle!", 62).At(0, -300))
        .At(0, 80);
}

Layout Interlude() {
    return Group(kit::Rays(1300, kit::kLilac.WithAlpha(0.3f)).At(0, 180),
                 Picture("loading/tubes").At(0, 220).Scale(0.85f).With<kit::Bob>(14, 1.2f),
                 Picture("loading/logo").At(0, -130).Scale(0.72f));
}

}  // namespace

Layout ScreenLoading::Build() {
    isHaveScaleOnShow = false;
    return Group(kit::NightSky(), RisingBubbles(), Title().Inactive().Bind(mainBG), Interlude().Bind(BG2),
                 kit::ProgressBar({700, 76}).At(0, -600).Bind(m_Progress), kit::Caption("Loading...", 52).At(0, -500))
        .Stretch()
        .Order(Layer::Overlay, kit::kCoverOrder)
        .Bind(mainPanel);
}

void LoadingStartGame::ReadAhead() {
    // The two loading pictures are the ones Title draws, so a picture added there belongs in this
    // list too.
    engine::Sprite::ReadAhead({"kit/night_sky", "kit/glow", "kit/sparkle", "loading/tubes", "loading/logo"});
}

Layout LoadingStartGame::Build() {
    return Canvas(Layer::Ui).Children(kit::NightSky(), Title());
}

}  // namespace Kavri
