// The running game: the tree, its scenes, the clocks, and the order of a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/RandomSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Subject.h"
#include "engine/scene/Viewport.h"

namespace engine {

/// Everything that comes from outside. With the same set-up and the same taps, a game repeats frame for frame.
struct WorldSetup {
    uint64_t seed = 1;
    Viewport viewport = Viewport();
    /// Without them, the calendar starts at noon on 2026-01-01 and follows real time.
    std::function<DateTime()> localNow;
    std::function<DateTime()> utcNow;
    /// Runs the completions that the platform has queued.
    Action pumpPlatform;
};

/// There is one at a time, and it is reached through TheWorld().
class World : public Object {
public:
    explicit World(WorldSetup setup = {});
    ~World() override;

    /// Runs one frame. `draw`, if any, is called at its place in the frame and must change nothing.
    void Step(double realDelta, const Action& draw = nullptr);

    /// Its children are the scenes and the nodes that outlive them.
    Node& Root() const { return *m_Root; }

    /// Adds a scene beside the loaded ones. Its objects are created and enabled, then `sceneLoaded` is emitted, and
    /// they start with the next start hooks. A scene is a node without a size, in world units.
    Node& LoadScene(std::string name, std::unique_ptr<Node> contents);
    void UnloadScene(std::string_view name);
    Ref<Node> FindScene(std::string_view name) const;
    /// Where an object that is given no parent goes; the root while no scene is active.
    Node& ActiveScene() const { return m_ActiveScene ? *m_ActiveScene : *m_Root; }
    void SetActiveScene(Node& scene) { m_ActiveScene = scene; }
    /// Moves a node out of its scene, so that unloading spares it.
    void KeepAcrossScenes(Node& node) const { node.SetParent(*m_Root); }

    const Viewport& GetViewport() const { return m_Setup.viewport; }
    void SetViewport(const Viewport& viewport);

    int CountNodes() const;

    Subject<const std::string&> sceneLoaded;
    Subject<> resized;
    /// Emitted by the application: true on going to the background, false on coming back.
    Subject<bool> paused;
    Subject<> quitting;
    /// The places in the frame where the UI reads its input and lays itself out.
    Subject<> inputPhase;
    Subject<> layoutPhase;

    /// The rate that the application paces frames at.
    int targetFrameRate = 60;

private:
    friend class Node;
    friend struct Time;
    friend RandomSource& Random();
    template <class T>
    friend T& PerWorld();

    static size_t NewLocalSlot();
    void* FindLocal(size_t slot) const { return slot < m_Locals.size() ? m_Locals[slot] : nullptr; }
    void* AddLocal(size_t slot, void* local, void (*destroy)(void*));
    void FreeAtEndOfFrame(std::unique_ptr<Object> object) { m_Graveyard.push_back(std::move(object)); }

    struct Local {
        size_t slot;
        void (*destroy)(void*);
    };

    WorldSetup m_Setup;
    RandomSource m_Random;
    std::unique_ptr<Node> m_Root;
    Ref<Node> m_ActiveScene;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
    std::vector<void*> m_Locals;
    std::vector<Local> m_LocalsInOrder;

    int64_t m_Frame = 0;
    double m_GameTime = 0;
    double m_RealTime = 0;
    float m_Delta = 0;
    float m_RealDelta = 0;
    float m_TimeScale = 1;
};

World& TheWorld();
/// Whether there is one, for code that may also run before or after it.
bool HasWorld();

/// The world's one T, made on first use and destroyed with the world: what would otherwise be a static.
template <class T>
T& PerWorld() {
    static const size_t slot = World::NewLocalSlot();
    World& world = TheWorld();
    void* local = world.FindLocal(slot);
    if (!local) local = world.AddLocal(slot, new T(), [](void* made) { delete static_cast<T*>(made); });
    return *static_cast<T*>(local);
}

/// The three clocks. Nothing else in the game tells the time.
struct Time {
    static int64_t Frame() { return TheWorld().m_Frame; }
    /// Seconds of game time, which follows the time scale and does not jump after a stall.
    static double Game() { return TheWorld().m_GameTime; }
    static float Delta() { return TheWorld().m_Delta; }
    /// Seconds since the start.
    static double Real() { return TheWorld().m_RealTime; }
    static float RealDelta() { return TheWorld().m_RealDelta; }
    static float Scale() { return TheWorld().m_TimeScale; }
    static void SetScale(float scale) { TheWorld().m_TimeScale = scale; }
    /// The local calendar.
    static DateTime Now();
    static DateTime UtcNow();
};

RandomSource& Random();

/// The first T in the loaded scenes.
template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    return TheWorld().Root().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return TheWorld().Root().GetAllInChildren<T>(search);
}

}  // namespace engine
