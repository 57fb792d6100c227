/*
 * Holds the one running world behind a file-local pointer, advances its clocks and runs the phases
 * of a frame. Step sets the clocks first, so that all later phases read the same times, then goes
 * through input, hooks, routines, tweens, layout and drawing, and at last frees what the frame put
 * into the graveyard. Objects made through PerWorld live in numbered slots and end with the world.
 */
#include "engine/scene/World.h"

#include "engine/motion/Routines.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

World* s_World = nullptr;

/// After a stall the game carries on from where it was, instead of skipping what the player did not see.
constexpr double kLongestGameStep = 0.1;

int CountSubtree(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountSubtree(node.Child(i));
    return count;
}

}  // namespace

// Throws before s_World is set, and a constructor that throws runs no destructor, so a failed
// second world leaves the first in place.
World::World(WorldSetup setup) : m_Setup(std::move(setup)), m_Random(m_Setup.seed), m_Root(std::make_unique<Node>()) {
    if (s_World) throw std::logic_error("there is already a world");
    s_World = this;
    m_Root->m_IsActiveInTree = true;
}

// The end of the world is the end of the process, as far as the game knows: no hook or callback runs.
World::~World() {
    Expire();
    m_Root->ExpireSubtree();
    m_Root->m_ActiveChildren.clear();
    m_Root->m_Children.clear();
    m_Graveyard.clear();
    // Newest first, since a local may use those made before it. Each is taken off the list before
    // it is destroyed, and the list is read afresh each time, so one made by a destructor is
    // destroyed too.
    while (!m_LocalsInOrder.empty()) {
        const Local last = m_LocalsInOrder.back();
        m_LocalsInOrder.pop_back();
        last.destroy(std::exchange(m_Locals[last.slot], nullptr));
    }
    s_World = nullptr;
}

void World::Step(double realDelta, const Action& draw) {
    ++m_Frame;
    m_RealDelta = static_cast<float>(realDelta);
    // The cap comes before the scale: a stall of 0.5 s at scale 2 gives a delta of 0.2, while real
    // time moves on by the full 0.5.
    m_Delta = static_cast<float>(std::min(realDelta, kLongestGameStep)) * m_TimeScale;
    m_RealTime += realDelta;
    m_GameTime += m_Delta;

    auto& hooks = PerWorld<Hooks>();
    auto& routines = PerWorld<Routines>();

    inputPhase.Emit();
    if (m_Setup.pumpPlatform) Guarded(m_Setup.pumpPlatform);
    hooks.Start();
    hooks.Update(m_Delta);
    routines.ResumeDue();
    PerWorld<Tweens>().Advance();
    // Again, so that what this frame brought in is not drawn unstarted.
    hooks.Start();
    hooks.Animate(m_Delta);
    hooks.LateUpdate(m_Delta);
    layoutPhase.Emit();
    if (draw) Guarded(draw);
    routines.ResumeAtEndOfFrame();
    m_Graveyard.clear();
}

Node& World::LoadScene(std::string name, std::unique_ptr<Node> contents) {
    auto scene = std::make_unique<Node>(name);
    if (contents) scene->Adopt(std::move(contents));
    Node& loaded = m_Root->Adopt(std::move(scene));
    sceneLoaded.Emit(name);
    return loaded;
}

void World::UnloadScene(std::string_view name) {
    if (const Ref<Node> scene = FindScene(name)) scene->Destroy();
}

// Looks only at the root's direct children, and the first of several with the same name wins.
Ref<Node> World::FindScene(std::string_view name) const {
    for (const auto& scene : m_Root->m_Children) {
        if (scene->Name() == name) return *scene;
    }
    return nullptr;
}

void World::SetViewport(const Viewport& viewport) {
    m_Setup.viewport = viewport;
    resized.Emit();
}

int World::CountNodes() const {
    return CountSubtree(*m_Root);
}

// The count belongs to the process, not to a world, so a type keeps its slot from one world to the
// next.
size_t World::NewLocalSlot() {
    static size_t s_Count = 0;
    return s_Count++;
}

void* World::AddLocal(size_t slot, void* local, void (*destroy)(void*)) {
    if (slot >= m_Locals.size()) m_Locals.resize(slot + 1);
    m_LocalsInOrder.push_back({slot, destroy});
    return m_Locals[slot] = local;
}

bool HasWorld() {
    return s_World != nullptr;
}

World& TheWorld() {
    if (!s_World) throw std::logic_error("there is no world");
    return *s_World;
}

DateTime Time::Now() {
    const auto& localNow = TheWorld().m_Setup.localNow;
    // Without a clock from outside, 90 seconds of real time read as 12:01:30.
    return localNow ? localNow() : DateTime::Of(2026, 1, 1, 12).AddSeconds(Real());
}

DateTime Time::UtcNow() {
    const auto& utcNow = TheWorld().m_Setup.utcNow;
    return utcNow ? utcNow() : Now();
}

RandomSource& Random() {
    return TheWorld().m_Random;
}

}  // namespace engine
