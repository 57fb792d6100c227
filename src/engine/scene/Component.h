#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Node;

/// Behaviour or looks, attached to a node and owned by it.
class Component : public Object {
public:
    /// Not yet usable in the constructor or in Build(): a component is attached after both.
    Node& GetNode() const { return *m_Node; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    bool IsRunning() const { return m_IsRunning; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component off its node.
    void Remove();

protected:
    /// Once, when the node is first active in the tree. The whole layout that it came in is built by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. Refs to it and to its subtree still hold.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Hooks;

    enum Phase : uint8_t { kUpdate, kAnimate, kLateUpdate, kPhaseCount };

    // The per-frame hooks, in their order; `delta` is game time. Each default takes the component off that phase's
    // list, so one that has nothing to do costs nothing; they are private so that no override calls them.
    virtual void OnUpdate(float /*delta*/) { m_SkipsPhase[kUpdate] = true; }
    /// After routines and tweens: skeletons and particles move here.
    virtual void OnAnimate(float /*delta*/) { m_SkipsPhase[kAnimate] = true; }
    virtual void OnLateUpdate(float /*delta*/) { m_SkipsPhase[kLateUpdate] = true; }

    void Create();
    /// Runs whichever of the creation, enable and disable hooks the present state calls for.
    void Refresh();
    void Shutdown();

    Node* m_Node = nullptr;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsRunning = false;
    bool m_IsShutDown = false;
    bool m_HasRoutines = false;
    bool m_IsInPhase[kPhaseCount] = {};
    bool m_SkipsPhase[kPhaseCount] = {};
};

}  // namespace engine
