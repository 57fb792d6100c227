// The kit's popups, surfaces and text.
#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"

namespace Kavri::kit {

namespace {

// Both sets of insets run left, top, right, bottom. The content therefore lies inside the sheet by
// 40 at each side, 68 at the top and 44 at the bottom, a difference that SheetShade works out
// again.
constexpr Insets kFramePadding{70, 150, 70, 92};
constexpr Insets kSheetInsets{30, 82, 30, 48};
constexpr float kBodySize = 52;
constexpr float kBodyLineHeight = 68;

Sprite SpriteOf(Surface surface) {
    switch (surface) {
        case Surface::Cream: return "kit/sheet";
        case Surface::Well: return "kit/well";
        case Surface::Card: return "kit/card";
        case Surface::Gold: return "kit/card_gold";
        case Surface::Mint: return "kit/card_mint";
        case Surface::Violet: return "kit/card_violet";
        case Surface::Night: return "kit/night";
    }
    // Reached by a value that no case names, which gets an empty sprite. With no default case,
    // compilers can warn when a new surface has no picture.
    return {};
}

/// Where a ribbon's title lies on it, clear of its folded ends.
constexpr Insets kRibbonFace{108, 14, 108, 56};

// The backdrop comes first so that it lies behind the panel. Both carry the marks by which
// BasePopup finds what to animate.
Layout Dimmed(Layout panel) {
    return Group(Backdrop(), AsPanel(std::move(panel))).Stretch();
}

// The same hue picks the picture and starts Hued. They must agree, because Hued recolours only
// plates whose sprite name ends in the hue it last showed.
Layout RibbonStrip(Hue hue, float width) {
    return Strip(kit::SpriteOf("kit/ribbon", hue)).Size(width, 190).With<Hued>(hue);
}

// Leaves 160 of the dialog's width free, up to a limit: a width of 800 gives 640, while 1000 would
// give 840 and is held to 740.
float RibbonWidth(const DialogLook& look) {
    return std::min(look.width - 160, 740.0f);
}

// The parts are listed from back to front, with the ribbon last so that it lies over the sheet and
// the content. The frame stops taps unless the look lets them through.
Layout FramedSheet(Layout ribbon, Layout content, const DialogLook& look) {
    Layout frame = Slab("kit/frame").Floating().Stretch();
    if (!look.isTapThrough) frame.BlocksPointer();
    return Column({.padding = kFramePadding}, Slab("kit/shadow").Floating().Stretch({-34, 10, -34, -56}),
                  std::move(frame), Slab("kit/sheet").Floating().Stretch(kSheetInsets), std::move(content),
                  std::move(ribbon).Floating().Anchor(anchor::kTop).At(0, -6))
        .Size(look.width, 0)
        .At(0, -20);
}

}  // namespace

Layout Dialog(std::string title, Ref<Button>& close, Layout content, const DialogLook& look) {
    return Dimmed(Frame(std::move(title), std::move(content), look).Children(FrameClose().Bind(close)));
}

Layout Dialog(std::string title, Layout content, const DialogLook& look) {
    return Dimmed(Frame(std::move(title), std::move(content), look));
}

Layout Curtain(Layout content) {
    return Dimmed(Group(std::move(content)).Stretch());
}

// Has no backdrop, and marks its panel as one that does not grow.
Layout Overlay(Layout content) {
    return Group(Group(std::move(content)).Stretch().With<PopupPanel>(false)).Stretch().Order(Layer::Overlay);
}

Layout Backdrop() {
    return Fill(kDim).BlocksPointer().With<PopupBackdrop>();
}

Layout AsPanel(Layout panel) {
    return panel.With<PopupPanel>();
}

Layout Frame(std::string title, Layout content, const DialogLook& look) {
    Layout ribbon = Ribbon(std::move(title), look.ribbon, RibbonWidth(look));
    // Bound before the ribbon is moved into the sheet. FrameWithRibbon does not read look.title,
    // since its caller supplies the face.
    if (look.title) ribbon.Bind(*look.title);
    return FramedSheet(std::move(ribbon), std::move(content), look);
}

Layout FrameWithRibbon(Layout face, Layout content, const DialogLook& look) {
    return FramedSheet(RibbonStrip(look.ribbon, RibbonWidth(look)).Children(std::move(face).Stretch(kRibbonFace)),
                       std::move(content), look);
}

Layout DialogWithRibbon(Layout face, Layout content, const DialogLook& look) {
    return Dimmed(FrameWithRibbon(std::move(face), std::move(content), look));
}

Layout SheetShade() {
    // The shade is placed within the frame's padding, so these come out negative (-40, -68, -40,
    // -44) and push it out to the sheet's edges. Cards have to be later siblings of the shade, as
    // CardShade looks only at those.
    const Insets sheet{kSheetInsets.left - kFramePadding.left, kSheetInsets.top - kFramePadding.top,
                       kSheetInsets.right - kFramePadding.right, kSheetInsets.bottom - kFramePadding.bottom};
    return Slab("kit/sheet").Tint(kDim).Stretch(sheet).BlocksPointer().With<CardShade>();
}

Layout FrameClose() {
    return CloseButton().Floating().Anchor(anchor::kTopRight).At(-26, -26);
}

Layout Panel(Surface surface, Vec2 size) {
    return Slab(SpriteOf(surface)).Size(size);
}

Layout Backing(Surface surface) {
    return Slab(SpriteOf(surface)).Floating().Stretch();
}

Layout Ribbon(std::string title, Hue hue, float width) {
    return RibbonStrip(hue, width).Children(Heading(std::move(title), 84, hue).Stretch(kRibbonFace));
}

Layout NightSky() {
    return Group(Picture("kit/night_sky").Stretch(), Sparkles({1400, 2400}, 44, kWhite.WithAlpha(0.55f)))
        .Stretch()
        .BlocksPointer();
}

Layout Heading(std::string text, float size, Hue ground) {
    return Label(std::move(text), Outlined(size, ground));
}

Layout Caption(std::string text, float size, Hue ground) {
    return Heading(std::move(text), size, ground);
}

Layout BodyText(std::string text, int lines, float width) {
    TextStyle style = OnCream(kBodySize);
    style.wrap = true;
    // The height comes from the line count and is not measured from the text: 3 lines reserve 204.
    return Label(std::move(text), style).Size(width, kBodyLineHeight * static_cast<float>(lines));
}

Layout Note(std::string text, float size) {
    return Label(std::move(text), OnCream(size));
}

Layout Capsule(Layout content) {
    return Row({.spacing = 18, .padding = {44, 18, 44, 18}}, Backing(Surface::Night), std::move(content));
}

Layout Prompt(std::string text) {
    return Capsule(Caption(std::move(text), 56)).With<Breathe>();
}

}  // namespace Kavri::kit
