/*
 * Turns a combo count and a world position into a word that pops up, rises and fades over a burst
 * of particles. Init picks the picture, adds digits once the count outgrows the pictures, places
 * the label, calls Sparkle and returns the running sequence. ComboManager keeps that sequence and
 * stops it before it uses the same label again. Lists are read through At, so long combos stay on
 * the last entry.
 */
#include "board/combo/ComboText.h"

#include "core/state/GameConfig.h"

namespace Kavri {

namespace {

/// The letters of the count are pictures: combo/digit_x and combo/digit_0 to combo/digit_9.
constexpr const char* kDigitSprite = "combo/digit_";
// Both lifts are in world units, added before the conversion to canvas units. A word with a count
// goes higher, as the digits hang 100 canvas units below the picture.
constexpr float kWordLift = 0.2f;
constexpr float kCountLift = 0.4f;
/// Near the screen's edges the word steps inwards, in canvas units.
constexpr float kEdge = 400;
constexpr float kEdgeStep = 50;
constexpr float kFullScale = 0.85f;
constexpr float kRise = 50;
/// Of the count's digits, in canvas units.
constexpr float kCountSize = 90;

// Clamps the index into the list: of four entries, 7 gives the last and -1 the first. An empty
// list gives `none`, whose type must match the entries exactly.
template <class T>
T At(const std::vector<T>& list, int index, T none) {
    return list.empty() ? none : list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

std::string Digit(char digit) {
    return fmt::format("<sprite name={}{}>", kDigitSprite, digit);
}

}  // namespace

// Neither emitter plays when the label is enabled. Sparkle starts them once it has set colour and
// size.
Layout ComboText::Build() {
    return Layout().Size(520, 200).Children(Emitter({.playOnEnable = false,
                                                     .duration = 0.3f,
                                                     .bursts = {{0, 1}},
                                                     .lifetime = 0.6f,
                                                     .size = 420,
                                                     .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 1.1f}},
                                                     .alphaOverLife = {{0, 0.8f}, {1, 0}},
                                                     .sprites = {Sprite("kit/glow")},
                                                     .blend = Blend::Additive})
                                                .Bind(psGlow),
                                            Emitter({.playOnEnable = false,
                                                     .duration = 0.3f,
                                                     .bursts = {{0, 16}},
                                                     .lifetime = {0.4f, 0.8f},
                                                     .area = {400, 40},
                                                     .speed = {120, 380},
                                                     .drag = 1.5f,
                                                     .size = {20, 44},
                                                     .sprites = {Sprite("board/sparkle")},
                                                     .blend = Blend::Additive})
                                                .Bind(psSpark),
                                            Picture("combo/good").Bind(sr),
                                            Label("", {.size = kCountSize}).Size(400, 110).At(0, -100).Bind(txt));
}

void ComboText::Init(int combo, Vec3 pos, Motion& twn) {
    twn = Init(combo, pos);
}

Motion ComboText::Init(int combo, Vec3 pos) {
    // Words start with combo 2, which takes entry 0.
    const int index = combo - 2;
    const auto& pictures = Config().lstComboSpriteEffectV2;
    if (!pictures.empty()) {
        sr->sprite = At(pictures, index, std::string());
        sr->GetNode().SetSize(sr->sprite.Size());
    }
    // The x is a little smaller than the digits after it.
    std::string text = fmt::format("<size={}>", kCountSize * 0.8f) + Digit('x') + "</size>";
    float lift = kCountLift;
    // With four pictures, combos 2 to 5 show a picture alone. Combo 6 keeps the last picture and
    // adds a count of 6 - 4, shown as x2.
    if (index < static_cast<int>(pictures.size())) {
        text.clear();
        lift = kWordLift;
    } else {
        for (const char digit : std::to_string(combo - static_cast<int>(pictures.size()))) text += Digit(digit);
    }
    txt->SetText(text);

    Node& node = GetNode();
    Vec2 local = Vec2(pos.x, pos.y + lift) * kCanvasPerWorld;
    // A fixed step, not a limit: 430 becomes 380, and 500 becomes 450.
    if (combo >= 4 && local.x > kEdge) local.x -= kEdgeStep;
    if (combo >= 4 && local.x < -kEdge) local.x += kEdgeStep;
    node.SetLocalPosition(local);
    sr->color = kWhite;
    txt->color = kWhite;
    // The fade of an earlier showing leaves both parts at 0.
    sr->GetNode().alpha = 1;
    txt->GetNode().alpha = 1;
    Sparkle(index);

    node.SetScale(0);
    const Ref<Node> self = node;
    // The word grows until 0.4 seconds and rises until 1.4. The fades are inserted at 1 second and
    // last 0.4, so they end with the rise. The node is then switched off, which marks the label as
    // idle for ComboManager.
    return Sequence(node)
        .Append(Tween(node).ScaleTo(kFullScale, 0.4f).Ease(Ease::OutBack))
        .Append(Tween(node).MoveLocalYTo(local.y + kRise, 1).Ease(Ease::Linear))
        .Insert(1, Tween(sr->GetNode()).FadeTo(0, 0.4f))
        .Insert(1, Tween(txt->GetNode()).FadeTo(0, 0.4f))
        .OnComplete([self] {
            if (self) self->SetActive(false);
        });
}

// Colour and size are set before Play, because the bursts fire at time 0. Stop and Clear remove
// what a reused label still has in the air.
void ComboText::Sparkle(int index) {
    const Color colour = At(colors, index, kClear);
    psGlow->SetStartColor(colour);
    psGlow->spec.size = At(sizeGlows, index, 0.0f);
    psGlow->Stop();
    psGlow->Clear();
    psGlow->Play();
    psSpark->SetStartColor(colour);
    // Replaces the area from Build with a flat line, wider for longer combos.
    psSpark->spec.area = Vec2(At(sizeSparks, index, 0.0f), 0);
    psSpark->Stop();
    psSpark->Clear();
    psSpark->Play();
}

}  // namespace Kavri
