// What an effect emits. Lengths are canvas units, angles degrees anticlockwise from the right, times seconds.
//
//     Emitter({.bursts = {{0, 24}}, .lifetime = {0.5f, 0.9f}, .speed = {300, 700}, .gravity = {0, -900},
//              .size = {20, 44}, .sizeOverLife = {{0, 1}, {1, 0}}, .sprites = {"fx/spark"}, .blend = Blend::Additive})
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Graphic.h"

namespace engine {

/// One value, or two for each particle to pick between.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// A value at a fraction of a particle's life. Between two of them it changes evenly.
template <class T>
struct LifeKey {
    float life;
    T value;
};

struct Burst {
    float time = 0;
    int count = 0;
};

/// Whether the particles move with their node, or stay where they were born.
enum class Space { Local, World };

struct ParticleSpec {
    // When.
    bool playOnEnable = true;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Seconds that it has already been running for when it starts.
    float prewarm = 0;
    /// Particles to the second, and to each 100 units that the node travels.
    float rate = 0;
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    Between lifetime = 1;

    // Where: anywhere in a rectangle around the node, and from there `radius` along its direction.
    Vec2 area{0};
    Between radius;

    // How they move.
    Between speed;
    float direction = 90;
    /// The whole width of the cone around `direction`.
    float spread = 360;
    Vec2 gravity{0};
    /// How fast they lose speed: at 1, nearly two thirds of it in a second.
    float drag = 0;
    /// How far they weave from side to side, as bubbles do.
    float sway = 0;
    Between angle;
    Between spin;
    /// Degrees to the second of turning over, as confetti does.
    Between tumble;
    /// Turns the sprite's x axis along the way it flies.
    bool faceForward = false;

    // How they look.
    /// The width. The height follows the sprite.
    Between size = 32;
    std::vector<LifeKey<float>> sizeOverLife;
    /// Each particle picks one colour and one sprite. Without any it is white, and a square.
    std::vector<Color> colors;
    std::vector<LifeKey<Color>> colorOverLife;
    std::vector<LifeKey<float>> alphaOverLife = {{0.6f, 1}, {1, 0}};
    std::vector<Sprite> sprites;
    Blend blend = Blend::Normal;

    Space space = Space::Local;
    int maxParticles = 300;
};

}  // namespace engine
