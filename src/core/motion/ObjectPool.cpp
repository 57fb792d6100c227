/*
 * Hands out nodes from idle lists kept by template name and takes them back. Spawn notes each
 * pooled object in spawnedObjects with the list it belongs to, and Recycle follows that note to
 * return it. A template without a pool is simply instantiated, and its objects are destroyed on
 * recycling. Idle nodes hang inactive under the pool's own node.
 */
#include "core/motion/ObjectPool.h"

#include "engine/scene/World.h"

namespace Kavri {
namespace {

Ref<Node> TakeFirstLiving(std::deque<Ref<Node>>& idle) {
    Ref<Node> object;
    // An idle node may have been destroyed meanwhile, so dead references are dropped on the way.
    // The loop's step also pops the living one that ends the search.
    for (; !object && !idle.empty(); idle.pop_front()) object = idle.front();
    return object;
}

}  // namespace

ObjectPool& ObjectPool::instance() {
    auto& current = PerWorld<Ref<ObjectPool>>();
    if (!current) current = FindFirst<ObjectPool>();
    if (!current) current = engine::Spawn<ObjectPool>(TheWorld().Root());
    return *current;
}

void ObjectPool::OnCreate() {
    PerWorld<Ref<ObjectPool>>() = this;
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::OnStart() {
    if (startupPoolMode == StartupPoolMode::FirstFrame) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    // The list is emptied before any pool is made, so a second call creates nothing.
    for (const StartupPool& pool : std::exchange(startupPools, {})) CreatePool(pool.objectTemplate, pool.size);
}

void ObjectPool::CreatePool(const Template& objectTemplate, int initialPoolSize) {
    if (!objectTemplate) return;
    ObjectPool& self = instance();
    const auto [pool, isNew] = self.pooledObjects.try_emplace(objectTemplate.name);
    // Pools go by name alone: a second template of the same name shares the first one's pool, and
    // its size is ignored.
    if (!isNew) return;

    Node& workshop = Layout().Inactive().Spawn(self);
    for (int i = 0; i < initialPoolSize; ++i) self.MakeIdle(objectTemplate, workshop, pool->second);
    workshop.Destroy();
}

void ObjectPool::CreatePoolOverFrames(const Template& objectTemplate, int initialPoolSize) {
    if (!objectTemplate) return;
    ObjectPool& self = instance();
    const auto [pool, isNew] = self.pooledObjects.try_emplace(objectTemplate.name);
    if (!isNew || initialPoolSize <= 0) return;
    // The pointer to the idle list stays valid as further pools are added, because std::map does
    // not move its elements.
    self.m_Filling.push_back({objectTemplate, &pool->second, initialPoolSize});
    if (!self.m_Filler.IsRunning()) self.m_Filler = self.StartRoutine(self.FillOverFrames());
}

void ObjectPool::MakeIdle(const Template& objectTemplate, Node& workshop, IdleList& idle) {
    Node& object = objectTemplate.Instantiate(workshop);
    object.SetActive(false);
    object.SetParent(GetNode(), Placement::KeepLocal);
    idle.push_back(object);
}

Routine ObjectPool::FillOverFrames() {
    // About a third of a millisecond for tubes.
    constexpr int kObjectsPerFrame = 4;
    while (!m_Filling.empty()) {
        // Waiting comes first, so the frame that asked for the pool builds nothing. The limit is
        // shared between queued pools: sizes 3 and 5 take two frames, 3 + 1 and then 4.
        co_await NextFrame();
        Node& workshop = Layout().Inactive().Spawn(*this);
        for (int made = 0; made < kObjectsPerFrame && !m_Filling.empty(); ++made) {
            Filling& next = m_Filling.front();
            MakeIdle(next.objectTemplate, workshop, *next.idle);
            if (--next.left == 0) m_Filling.pop_front();
        }
        workshop.Destroy();
    }
}

Node& ObjectPool::Spawn(const Template& objectTemplate, AnyNode parent, Vec3 position, Vec3 rotation) {
    ObjectPool& self = instance();
    Node& destination = parent ? *parent : TheWorld().ActiveScene();
    const auto pool = self.pooledObjects.find(objectTemplate.name);
    const bool isPooled = pool != self.pooledObjects.end();

    const Ref<Node> reused = isPooled ? TakeFirstLiving(pool->second) : nullptr;
    Node& object = reused ? *reused : objectTemplate.Instantiate(destination);
    // The local scale is what is kept: a canvas and the world differ in scale, and the pool lies in neither.
    object.SetParent(destination, Placement::KeepLocal);
    object.SetLocalPosition(position);
    object.SetRotation(rotation);

    if (isPooled) {
        // Those that went down with their scene are forgotten.
        if (!reused) std::erase_if(self.spawnedObjects, [](const auto& entry) { return !entry.first.IsAlive(); });
        self.spawnedObjects[object.GetId()] = &pool->second;
    }
    // Activation comes last, so that whatever runs on enabling finds the parent, position and
    // rotation already set.
    if (reused) object.SetActive(true);
    return object;
}

void ObjectPool::Recycle(AnyNode object) {
    if (!object) return;
    ObjectPool& self = instance();
    // Taking the note out means that recycling the same object again finds none and destroys it;
    // TakeFirstLiving later skips the dead reference.
    const auto entry = self.spawnedObjects.extract(object.GetId());
    if (!entry) return object->Destroy();

    object->SetActive(false);
    // Deactivation can run code that destroys the object, so it is checked again before it is
    // moved.
    if (!object) return;
    object->SetParent(self.GetNode(), Placement::KeepLocal);
    entry.mapped()->push_back(object);
}

bool ObjectPool::IsSpawned(AnyNode object) {
    return object && instance().spawnedObjects.contains(object.GetId());
}

}  // namespace Kavri
