#pragma once

#include <deque>
#include <map>

#include "engine/ui/Layout.h"

namespace Kavri {

using namespace engine;

/// Keeps recycled objects for reuse, a pool for each template. A reused object is as its last user left it, but for
/// its parent, position and rotation. Game code goes through TemplateHelper.
class ObjectPool : public Component {
public:
    enum class StartupPoolMode { WhenCreated, FirstFrame, CallManually };

    struct StartupPool {
        int size = 0;
        Template objectTemplate;
    };

    explicit ObjectPool(std::vector<StartupPool> pools = {}, StartupPoolMode mode = StartupPoolMode::WhenCreated)
        : startupPools(std::move(pools)), startupPoolMode(mode) {}

    /// The pool made last; if there is none, a new one that outlives the scenes.
    static ObjectPool& instance();

    /// Does nothing if the template has a pool already.
    static void CreatePool(const Template& objectTemplate, int initialPoolSize = 0);
    /// The same, but its objects are made a few in each frame from the next, so that a start that fills many pools has
    /// no long frame. A spawn meanwhile builds what the pool does not hold yet.
    static void CreatePoolOverFrames(const Template& objectTemplate, int initialPoolSize);
    /// Position and rotation are local. Without a parent, the object goes into the active scene.
    static Node& Spawn(const Template& objectTemplate, AnyNode parent = nullptr, Vec3 position = Vec3(0),
                       Vec3 rotation = Vec3(0));
    /// Destroys an object that is not out of a pool.
    static void Recycle(AnyNode object);
    static bool IsSpawned(AnyNode object);

    void CreateStartupPools();

private:
    using IdleList = std::deque<Ref<Node>>;

    /// What is still to be made for a pool.
    struct Filling {
        Template objectTemplate;
        IdleList* idle;
        int left;
    };

    void OnCreate() override;
    void OnStart() override;
    /// Builds an object under the inactive workshop, so that none of its hooks runs before it is first spawned, and
    /// lays it in the pool.
    void MakeIdle(const Template& objectTemplate, Node& workshop, IdleList& idle);
    Routine FillOverFrames();

    std::vector<StartupPool> startupPools;
    StartupPoolMode startupPoolMode;
    std::map<std::string, IdleList> pooledObjects;
    /// Each object that is out, with the list that it goes back to.
    std::map<ObjectId, IdleList*> spawnedObjects;
    std::deque<Filling> m_Filling;
    RoutineHandle m_Filler;
};

}  // namespace Kavri
