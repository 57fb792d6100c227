/*
 * Spawns short particle effects under a given parent, each destroyed by a timer of its own. All
 * three public functions go through Burst and differ in the particles they ask for; IceShatter
 * also moves its emitter.
 */
#include "board/obstacle/ObstacleEffects.h"

#include "engine/particles/Particles.h"

namespace Kavri::obstacle_fx {

namespace {

ParticleSpec Shards(int count) {
    return {.duration = 0.2f,
            .bursts = {{0, count}},
            .lifetime = {0.5f, 1.0f},
            .area = {80, 120},
            .speed = {200, 520},
            .direction = 90,
            .spread = 160,
            .gravity = {0, -1300},
            .spin = {-400, 400},
            .size = {22, 48},
            .sprites = {Sprite("board/shard")},
            .space = Space::World};
}

/// Spawns an effect that plays once at a world position and is destroyed after `seconds`.
Node& Burst(AnyNode parent, Vec3 at, ParticleSpec spec, float seconds) {
    Node& effect = WorldEmitter(std::move(spec)).Named("Burst").OrderOffset(20).Spawn(parent);
    // The position is set in world space after spawning, so the parent's own place doesn't shift
    // it.
    effect.SetPosition(at);
    const Ref<Node> node = effect;
    After(effect, seconds, [node] {
        if (node) node->Destroy();
    });
    return effect;
}

}  // namespace

void IceChips(AnyNode parent, Vec3 at, float seconds) {
    Burst(parent, at, Shards(10), seconds);
}

// On top of the 28 shards at the start, 40 a second are emitted throughout the flight. Being in
// world space, they stay behind as the emitter moves on. A `seconds` shorter than the flight would
// cut it off.
void IceShatter(AnyNode parent, Vec3 from, Vec3 to, float flightSeconds, float seconds) {
    ParticleSpec spec = Shards(28);
    spec.rate = 40;
    spec.duration = flightSeconds;
    Node& effect = Burst(parent, from, std::move(spec), seconds);
    Tween(effect).MoveTo(to, flightSeconds).Ease(Ease::Linear);
}

// Three tubes give 10 + 6 * 3 = 28 planks over a width of 540.
void BoxBurst(AnyNode parent, Vec3 at, int numBox, float seconds) {
    Burst(parent, at,
          {.duration = 0.2f,
           .bursts = {{0, 10 + 6 * numBox}},
           .lifetime = {0.6f, 1.1f},
           .area = {180.0f * static_cast<float>(numBox), 300},
           .speed = {260, 640},
           .direction = 90,
           .spread = 170,
           .gravity = {0, -1500},
           .spin = {-300, 300},
           .size = {40, 80},
           .sprites = {Sprite("board/plank")},
           .space = Space::World},
          seconds);
}

}  // namespace Kavri::obstacle_fx
