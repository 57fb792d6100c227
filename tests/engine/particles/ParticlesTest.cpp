/*
 * Spawns emitters, lets time pass, and checks particle counts, play state and drawn vertices. Each
 * effect is described by a ParticleSpec and added under the canvas or under another effect.
 */
#include "engine/particles/Particles.h"

#include "engine/render/DrawList.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class ParticlesTest : public Stage {
protected:
    Particles& Add(ParticleSpec spec, AnyNode parent) {
        return *Emitter(std::move(spec)).Spawn(parent).Get<Particles>();
    }

    float LeftmostPixel() {
        DrawList list;
        list.Build(world);
        // Starts from the right edge, which is also the result when nothing is drawn.
        float leftmost = world.GetViewport().WindowPixels().x;
        for (const DrawList::Vertex& vertex : list.Vertices()) leftmost = std::min(leftmost, vertex.position.x);
        return leftmost;
    }
};

TEST_F(ParticlesTest, EmissionFollowsItsTimetableWithoutTouchingTheGamesChance) {
    // A copy taken before any emission; equal next numbers at the end show that particles drew
    // none from the shared source.
    RandomSource untouched = Random();
    Particles& once = Add({.delay = 0.5f, .rate = 10.5f, .bursts = {{0, 5}}, .lifetime = 3}, canvas);
    Particles& looped = Add({.loop = true, .bursts = {{0, 2}}, .lifetime = 9}, once);
    Wait(0.4);
    EXPECT_EQ(once.Count(), 0);
    Wait(2.1);
    // 5 from the burst and 10 from the rate; the nested effect has made three bursts of 2.
    EXPECT_EQ(once.Count(), 15);
    EXPECT_EQ(looped.Count(), 6);

    once.Stop();
    Wait(5);
    // Its own particles live 3 seconds and are gone, but the nested ones live 9 and still count.
    EXPECT_TRUE(once.IsPlaying());
    Wait(5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticlesTest, OnlyLocalParticlesMoveWithTheirNode) {
    for (const auto& [space, pixelsMoved] : {std::pair(Space::Local, 100.0f), std::pair(Space::World, 0.0f)}) {
        Particles& effect = Add({.bursts = {{0, 1}}, .space = space}, canvas);
        Step();
        const float before = LeftmostPixel();
        EXPECT_NEAR(before, 262, 1.5);
        effect.GetNode().SetAnchoredPosition({200, 0});
        Step();
        EXPECT_NEAR(LeftmostPixel() - before, pixelsMoved, 0.01);
        // Otherwise this effect would still be in the next round's leftmost pixel.
        effect.GetNode().Destroy();
    }
}

}  // namespace
