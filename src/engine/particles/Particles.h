#pragma once

#include "engine/particles/ParticleSpec.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Emits, moves and draws particles, in the UI or in the world. They are cleared when it is hidden. Their chance is a
/// stream of its own, so that no effect changes the game's.
class Particles : public Graphic {
public:
    explicit Particles(ParticleSpec spec, float unitScale = 1);

    // These four also go for the active effects below its node.
    /// Emits from the beginning. Particles that are alive stay.
    void Play();
    /// Emits no more, and lets the particles live on.
    void Stop();
    void Clear();
    /// Whether it is emitting or any particle is alive.
    bool IsPlaying() const;

    void Emit(int count);
    /// For the particles born from now on.
    void SetStartColor(Color start) { spec.colors = {start}; }
    int Count() const { return static_cast<int>(m_Particles.size()); }

    void Draw(DrawList& list) const override;

    /// May be changed at any time.
    ParticleSpec spec;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// The length of one canvas unit in the space that it lives in.
        float unit;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float tumble;
        float phase;
        Color color;
        Sprite sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate(float delta) override;

    void Begin();
    void Simulate(float seconds);
    void Move(float seconds);
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    void EmitOne(Vec2 worldShift = Vec2(0));
    Affine PlaceOf(const Particle& particle) const;
    float WorldUnit() const;

    /// The node's units to one canvas unit.
    float m_UnitScale;
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    /// Begun, and not yet simulated: where it is and what it emits may still be being set.
    bool m_IsFresh = false;
    /// Into the present loop; below 0 during the delay.
    float m_Time = 0;
    float m_OwedByTime = 0;
    float m_OwedByDistance = 0;
    Vec2 m_LastWorldPosition{0};
};

Layout Emitter(ParticleSpec spec);
/// The same in world units, for a node that is not under a canvas. The node's scale stays 1.
Layout WorldEmitter(ParticleSpec spec);

}  // namespace engine
