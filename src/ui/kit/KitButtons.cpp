// The kit's buttons. Their parts are measured in shares of their height, so that they keep their looks at any size.
#include "ui/buttons/ButtonEffects.h"
#include "ui/buttons/ToggleSetting.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Plate.h"

namespace Kavri::kit {

namespace {

constexpr float kLipShare = 0.095f;
constexpr float kTextShare = 0.45f;
constexpr float kMarginShare = 0.17f;
constexpr float kIconShare = 0.55f;
constexpr float kTabHeight = 108;

// A button 160 tall gets text of size 72 with side margins of 27.2; indent widens the left one to
// make room for an icon. The small bottom inset lifts the text a little.
Layout FaceText(std::string text, Hue hue, float height, float indent) {
    const float margin = height * kMarginShare;
    return Heading(std::move(text), height * kTextShare, hue).Stretch({margin + indent, 0, margin, height * 0.04f});
}

// Stacks shadow, lip and face. The lip starts below the top by the same amount that the face stops
// short of the bottom, 15.2 units at a height of 160, so the lip shows under the face. The face is
// handed back through moving, and the contents are its children so that they travel with it.
Layout Body(Hue hue, Vec2 size, Layout face, Ref<Node>& moving) {
    const float lip = size.y * kLipShare;
    return Group(Slab("kit/shadow").Stretch({-16, -2, -16, -30}),
                 Strip(SpriteOf("kit/button_lip", hue)).Stretch({.top = lip}),
                 Strip(SpriteOf("kit/button_face", hue)).Stretch({.bottom = lip}).Bind(moving).Children(face))
        .Size(size)
        .With<Hued>(hue);
}

}  // namespace

Layout FaceButton(Hue hue, Vec2 size, Layout face) {
    Ref<Node> moving;
    Layout body = Body(hue, size, std::move(face), moving);
    // The travel is 85% of the lip, 12.9 of 15.2 units at a height of 160, so the face stops short
    // of the button's bottom edge.
    return body.AsButton().With<ButtonPressDownEffect>(moving, size.y * kLipShare * 0.85f);
}

Layout TextButton(const std::string& text, Hue hue, Vec2 size) {
    return FaceButton(hue, size, FaceText(text, hue, size.y, 0)).Named(text);
}

Layout IconTextButton(Sprite icon, const std::string& text, Hue hue, Vec2 size) {
    const float iconSize = size.y * kIconShare;
    // At a height of 160 the icon is 88 wide and starts at 32, so it ends at 120; the text's inset
    // comes to 128, which leaves a gap of 8.
    Layout face = Group(Icon(icon, iconSize).Dock(anchor::kLeft).At(size.y * (kMarginShare + 0.03f), 0),
                        FaceText(text, hue, size.y, iconSize + size.y * 0.08f));
    return FaceButton(hue, size, face.Stretch()).Named(text);
}

Layout GoldButton(std::string price, Vec2 size) {
    // Replaces the name taken from the price, so that the button is found by the same name
    // whatever it costs.
    return IconTextButton("icons/coin", std::move(price), Hue::Green, size).Named("Buy");
}

Layout AdButton(std::string text, Vec2 size) {
    return IconTextButton("icons/ad", std::move(text), Hue::Amber, size);
}

Layout IconButton(Sprite icon, Hue hue, float size) {
    // The extra height makes up for the lip: a size of 120 gives a button 131.4 tall, whose face
    // is about 119 tall and so nearly square.
    return FaceButton(hue, {size, size * (1 + kLipShare)}, Icon(icon, size * 0.72f));
}

Layout CloseButton() {
    return IconButton("icons/close", Hue::Red, 108).Named("Close");
}

Layout Tappable(Layout layout) {
    // The effect ends the tweens of what it scales, so it is given a node that nobody else moves.
    Node& top = layout.Top();
    // The button takes over the layout's name and its place in the parent. Anchors, size, pivot
    // and position have to be read here, before the layout is stretched to fill its new parent.
    Layout button = Layout(top.Name()).Anchors(top.AnchorMin(), top.AnchorMax());
    button.Top().SetSizeDelta(top.SizeDelta());
    button.Pivot(top.Pivot()).At(top.AnchoredPosition()).AsButton().With<ButtonClickEffect>();
    Layout scaled = Group(layout.Named({}).Stretch()).Stretch();
    button.Top().Get<ButtonClickEffect>()->scaleObject = scaled.Top();
    return button.Children(scaled);
}

Layout TapAnywhere() {
    return Layout("Tap").Stretch().AsButton();
}

Layout Toggle() {
    return Make<ToggleSetting>();
}

Layout Tabs(const std::vector<std::string>& titles, float width) {
    // Needs at least one title, as the width is divided by their count. Three titles in 740 give
    // tabs 246.7 wide, centred at -246.7, 0 and 246.7.
    const Vec2 tab{width / static_cast<float>(titles.size()), kTabHeight};
    const auto placeOf = [&](size_t index) { return Vec2((static_cast<float>(index) + 0.5f) * tab.x - width / 2, 0); };
    Layout bar = Panel(Surface::Night, {width, kTabHeight});
    TabStrip& strip = bar.Top().Add<TabStrip>();
    // Added before the buttons so that it lies behind their titles. It starts on the first tab, 6
    // units in from that tab's edges.
    bar.Children(Strip(SpriteOf("kit/button_face", Hue::Violet)).Size(tab - 12.0f).At(placeOf(0)).Bind(strip.marker));
    for (size_t i = 0; i < titles.size(); ++i) {
        // Buttons are bound in the order of the titles, which is also their order from left to
        // right.
        Layout button = Layout(titles[i]).Size(tab).At(placeOf(i)).AsButton().Bind(strip.buttons);
        bar.Children(button.Children(FaceText(titles[i], Hue::Violet, kTabHeight, 0)));
    }
    return bar;
}

void SetHue(AnyNode part, Hue hue) {
    // Changes the first Hued found in the part, and there must be one, since the result is used
    // unchecked. Inactive nodes are searched too, so a hidden button can be recoloured before it
    // is shown.
    part->GetInChildren<Hued>(Search::IncludeInactive)->SetHue(hue);
}

void SetGreyed(AnyNode subtree, bool isGreyed) {
    // Hued parts are told of the state themselves, besides the greyscale set on the images below.
    // Passing false undoes both.
    for (const Ref<Hued>& part : subtree->GetAllInChildren<Hued>(Search::IncludeInactive)) part->SetGreyed(isGreyed);
    for (const Ref<Image>& image : subtree->GetAllInChildren<Image>(Search::IncludeInactive)) {
        image->greyscale = isGreyed ? 1 : 0;
    }
}

}  // namespace Kavri::kit
