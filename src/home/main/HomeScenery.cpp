#include "home/main/HomeScenery.h"

#include <cmath>

#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

/// Where the middle of the flask's bulb is, above the bottom of the land.
constexpr float kFlaskHeight = 980;
constexpr int kBubbles = 7;
constexpr float kBubbleRise = 2.6f;
/// The bubbles' path inside the bulb, from the flask's centre.
constexpr float kBubbleLow = -170;
constexpr float kBubbleHigh = 60;
/// A cloud that has drifted this far past an edge comes back in at the other.
constexpr float kCloudMargin = 260;

struct Cloud {
    float x;
    float y;
    float scale;
    float speed;
};
constexpr Cloud kClouds[] = {{-210, -330, 1.1f, 14}, {250, -470, 0.8f, -9}, {160, -240, 0.5f, 20}};

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

void Drift::OnUpdate(float delta) {
    Node& node = GetNode();
    const float half = node.Parent()->Size().x / 2 + kCloudMargin;
    Vec2 place = node.AnchoredPosition();
    place.x += m_Speed * delta;
    if (place.x > half) place.x = -half;
    if (place.x < -half) place.x = half;
    node.SetAnchoredPosition(place);
}

void FlaskBubbles::OnUpdate(float delta) {
    m_Clock += delta;
    Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& bubble = node.Child(i);
        const float seed = static_cast<float>(i) / kBubbles;
        const float t = Fraction(m_Clock / kBubbleRise + seed * 1.7f);
        const float x = (Fraction(seed * 3.31f) - 0.5f) * 220 + std::sin((t + seed) * 9) * 12;
        bubble.SetAnchoredPosition({x, kBubbleLow + (kBubbleHigh - kBubbleLow) * t});
        bubble.SetScale(0.5f + 0.7f * Fraction(seed * 5.13f) * (0.6f + t));
        bubble.alpha = t < 0.15f ? t / 0.15f : (t > 0.85f ? (1 - t) / 0.15f : 1);
    }
}

Layout HomeScenery() {
    // The sky, the clouds and the land are named for the backgrounds that a feature may dress them in.
    Layout clouds = Group().Stretch().Named("Clouds");
    for (const Cloud& cloud : kClouds) {
        clouds.Children(Picture("home/cloud")
                            .Anchor(anchor::kTop)
                            .At(cloud.x, cloud.y)
                            .Scale(cloud.scale)
                            .With<Drift>(cloud.speed));
    }
    Layout bubbles = Group(Times(kBubbles, [](int) { return Picture("home/bubble"); })).With<FlaskBubbles>();
    return Group(Picture("home/sky").Stretch().Named("Sky"), std::move(clouds),
                 kit::Glow(1300, kWhite.WithAlpha(0.7f)).Anchor(anchor::kBottom).At(0, kFlaskHeight),
                 Picture("home/land").Dock(anchor::kBottom).Named("Land"),
                 Group(Picture("home/flask"), std::move(bubbles.At(0, -70)), kit::Sparkles({560, 600}, 4, kWhite))
                     .Size(520, 700)
                     .Anchor(anchor::kBottom)
                     .At(0, kFlaskHeight)
                     .With<kit::Bob>(8.0f, 3.2f))
        .Stretch();
}

}  // namespace Kavri
