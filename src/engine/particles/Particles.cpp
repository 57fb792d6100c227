/*
 * Simulates and draws particle effects. Each frame `OnAnimate` moves and ages the living
 * particles, drops the expired ones, then emits new ones for the distance travelled and the time
 * passed; `Draw` works out size, colour and opacity from age. `Begin` only resets the clock, and
 * the first step afterwards does the prewarming. World-space particles are stored in world
 * coordinates and brought back to the node's when drawn.
 */
#include "engine/particles/Particles.h"

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 1 / 20.0f;
constexpr float kDistancePerRate = 100;
// A full swing takes 2 pi / 5, about 1.26 seconds.
constexpr float kSwayRadiansPerSecond = 5;
// Keeps the loop in `EmitOverTime` finite when a looping effect has a duration of 0.
constexpr float kShortestLoop = 0.01f;

struct Chance {
    RandomSource source{0x5EED};
};

RandomSource& TheChance() {
    return PerWorld<Chance>().source;
}

float Pick(Between between) {
    return TheChance().Range(between.min, between.max);
}

/// From -0.5 to 0.5.
float Scatter() {
    return TheChance().Value() - 0.5f;
}

// Keys must be in ascending order of life. Before the first and after the last, the nearest value
// holds. With {0.6, 1} and {1, 0}, a life of 0.8 gives 0.5.
template <class T>
T AtLife(const std::vector<LifeKey<T>>& keys, float life, T without) {
    if (keys.empty()) return without;
    const auto to = std::ranges::upper_bound(keys, life, {}, &LifeKey<T>::life);
    if (to == keys.begin()) return to->value;
    const LifeKey<T>& from = *(to - 1);
    return to == keys.end() ? from.value : Lerp(from.value, to->value, InverseLerp(from.life, to->life, life));
}

/// Visits the effect on a node, and those on the active nodes below it.
template <class Visit>
void ForEachEffect(const Node& node, const Visit& visit) {
    // The node itself is visited whether active or not. An inactive child is skipped with
    // everything below it.
    if (const Ref<Particles> effect = node.Get<Particles>()) visit(*effect);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf()) ForEachEffect(node.Child(i), visit);
    }
}

}  // namespace

Particles::Particles(ParticleSpec spec, float unitScale) : spec(std::move(spec)), m_UnitScale(unitScale) {}

void Particles::Play() {
    ForEachEffect(GetNode(), [](Particles& effect) { effect.Begin(); });
}

void Particles::Stop() {
    ForEachEffect(GetNode(), [](Particles& effect) { effect.m_IsEmitting = false; });
}

void Particles::Clear() {
    ForEachEffect(GetNode(), [](Particles& effect) { effect.m_Particles.clear(); });
}

bool Particles::IsPlaying() const {
    bool isPlaying = false;
    ForEachEffect(GetNode(), [&](const Particles& effect) { isPlaying |= effect.m_IsEmitting || effect.Count() > 0; });
    return isPlaying;
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void Particles::OnEnable() {
    if (spec.playOnEnable) Begin();
}

void Particles::OnDisable() {
    m_IsEmitting = false;
    m_Particles.clear();
}

void Particles::Begin() {
    m_IsEmitting = m_IsFresh = true;
    // The clock starts below 0 and has to climb through the delay before `rate` earns anything.
    m_Time = -spec.delay;
    m_OwedByTime = m_OwedByDistance = 0;
}

void Particles::OnAnimate(float delta) {
    if (std::exchange(m_IsFresh, false)) {
        // Taken at the first step and not in `Begin`, so that placing the node after enabling it
        // does not count as distance travelled.
        m_LastWorldPosition = GetNode().Position();
        // Whole steps only: a prewarm of 0.12 runs three, or 0.15 seconds. The delay is used up
        // first.
        for (float warmed = 0; warmed < spec.prewarm; warmed += kPrewarmStep) Simulate(kPrewarmStep);
    }
    Simulate(delta);
}

void Particles::Simulate(float seconds) {
    // Moving comes before emitting, so new particles are first drawn at age 0, where they were
    // born.
    if (!m_Particles.empty()) Move(seconds);
    if (!m_IsEmitting) return;
    EmitOverDistance();
    EmitOverTime(seconds);
}

void Particles::Move(float seconds) {
    // Exponential, so the loss does not depend on the frame rate: at a drag of 1, two half-second
    // steps keep as much speed as one whole second, about 0.37.
    const float speedKept = std::exp(-spec.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + spec.gravity * (particle.unit * seconds)) * speedKept;
        particle.position += particle.velocity * seconds;
    }
    // Survivors have an age below their lifetime, which keeps the life fraction under 1 for
    // drawing.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitOverTime(float seconds) {
    const float duration = std::max(spec.duration, kShortestLoop);
    float from = m_Time;
    // A step that crosses the end of a loop is split. With a duration of 1, going from 0.9 by 0.2
    // covers 0.9 to 1.1, then 0 to 0.1 of the next round.
    for (m_Time += seconds;; m_Time -= duration, from = 0) {
        for (const Burst& burst : spec.bursts) {
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once.
            if (from <= burst.time && burst.time < m_Time) Emit(burst.count);
        }
        // Clamping leaves out the delay and whatever lies past the duration. In the split step
        // above, both rounds earn 0.1 seconds.
        m_OwedByTime += spec.rate * (std::clamp(m_Time, 0.0f, duration) - std::clamp(from, 0.0f, duration));
        if (m_Time < duration || !spec.loop) break;
    }
    // The fraction is carried over: a rate of 30 at 60 frames a second gives one particle every
    // other frame.
    for (; m_OwedByTime >= 1; --m_OwedByTime) EmitOne();

    // A burst set later than the duration keeps the effect going until it has fired, though `rate`
    // earns nothing more.
    const bool isBurstAhead =
        std::ranges::any_of(spec.bursts, [this](const Burst& burst) { return burst.time >= m_Time; });
    m_IsEmitting = m_Time < duration || isBurstAhead;
}

void Particles::EmitOverDistance() {
    // A node scaled to nothing has a unit of 0, which would be divided by below.
    if (spec.ratePerDistance <= 0 || WorldUnit() <= 0) return;
    const Vec2 position = GetNode().Position();
    const Vec2 wayBack = std::exchange(m_LastWorldPosition, position) - position;
    // World distance is turned into canvas units first. At 4 per 100 units, a move of 150 earns 6.
    const float earned = spec.ratePerDistance * glm::length(wayBack) / WorldUnit() / kDistancePerRate;
    // Capped, so that a node that jumps far does not run through a huge number of particles.
    m_OwedByDistance += std::min(earned, static_cast<float>(spec.maxParticles));
    // They are spread along the way, so that a fast node leaves a line and not clumps.
    while (m_OwedByDistance >= 1) EmitOne(wayBack * (--m_OwedByDistance / earned));
}

void Particles::EmitOne(Vec2 worldShift) {
    // Particles over the limit are dropped, not postponed, since the callers have already counted
    // them as paid.
    if (Count() >= spec.maxParticles) return;
    // Half the spread to each side: a direction of 90 with a spread of 40 gives 70 to 110.
    const float heading = Radians(spec.direction + spec.spread * Scatter());
    const Vec2 way(std::cos(heading), std::sin(heading));
    const Vec2 inArea{spec.area.x * Scatter(), spec.area.y * Scatter()};
    // Position and velocity are scaled here, while `size` stays in canvas units until `PlaceOf`
    // multiplies it by `unit`.
    Particle particle{
        .position = (inArea + way * Pick(spec.radius)) * m_UnitScale,
        .velocity = way * (Pick(spec.speed) * m_UnitScale),
        .unit = m_UnitScale,
        .age = 0,
        .lifetime = Pick(spec.lifetime),
        .size = Pick(spec.size),
        .angle = Pick(spec.angle),
        .spin = Pick(spec.spin),
        .tumble = Pick(spec.tumble),
        .phase = Pick({0, 2 * kPi}),
        .color = spec.colors.empty() ? kWhite : TheChance().Pick(spec.colors),
        .sprite = spec.sprites.empty() ? Sprite::White() : TheChance().Pick(spec.sprites),
    };
    // From here on the particle no longer follows the node. Only here does `worldShift` count;
    // local particles ignore it.
    if (spec.space == Space::World) {
        const Affine& toWorld = GetNode().ToWorld();
        particle.position = toWorld * particle.position + worldShift;
        particle.velocity = toWorld.Direction(particle.velocity);
        particle.unit = WorldUnit();
    }
    // A lifetime of 0 would be divided by when drawing.
    if (particle.lifetime > 0 && particle.sprite) m_Particles.push_back(particle);
}

float Particles::WorldUnit() const {
    // The determinant is the change in area, so its root is the mean scale: 2 by 8 gives 4. The
    // absolute value allows for mirrored nodes.
    return m_UnitScale * std::sqrt(std::abs(GetNode().ToWorld().Determinant()));
}

Affine Particles::PlaceOf(const Particle& particle) const {
    Vec2 position = particle.position;
    if (spec.sway != 0) {
        // Subtracting the sine of the phase makes the swing 0 at birth, so the particle does not
        // start off to one side. The sway is only drawn and never enters the stored position.
        const float swing = std::sin(particle.phase + particle.age * kSwayRadiansPerSecond) - std::sin(particle.phase);
        position.x += swing * spec.sway * particle.unit;
    }
    float angle = particle.angle + particle.spin * particle.age;
    // The particle's own angle and spin are added to the heading, and so act as an offset from it.
    if (spec.faceForward) angle += Degrees(std::atan2(particle.velocity.y, particle.velocity.x));

    Vec2 scale(particle.size * particle.unit * AtLife(spec.sizeOverLife, particle.age / particle.lifetime, 1.0f));
    // The cosine squeezes the height to nothing and then flips it, which looks like turning over.
    // The phase keeps particles from turning in step.
    if (particle.tumble != 0) scale.y *= std::cos(particle.phase + Radians(particle.tumble * particle.age));
    return Affine::Place(position, angle, scale);
}

void Particles::Draw(DrawList& list) const {
    if (m_Particles.empty()) return;
    if (spec.blend != Blend::Normal) list.SetBlend(spec.blend);
    const Affine toNode = spec.space == Space::World ? GetNode().ToWorld().Inverse() : Affine();
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        Color tint = particle.color * AtLife(spec.colorOverLife, life, kWhite);
        tint.a *= AtLife(spec.alphaOverLife, life, 1.0f);
        // The width becomes 1 and the height follows, so a 64 by 32 sprite is 1 by 0.5 before
        // `PlaceOf` scales it.
        const Vec2 shape = particle.sprite.Size() / particle.sprite.Size().x;
        list.AddSprite(particle.sprite, Rect::Around(Vec2(0), shape), tint, toNode * PlaceOf(particle));
    }
}

Layout Emitter(ParticleSpec spec) {
    return Layout().With<Particles>(std::move(spec));
}

// The spec keeps its canvas units; only the unit scale differs, and it is applied as particles are
// born and drawn.
Layout WorldEmitter(ParticleSpec spec) {
    return Layout().With<Particles>(std::move(spec), kWorldPerCanvas);
}

}  // namespace engine
