/*
 * Drives a component through its life: created once, enabled and disabled as its state changes,
 * then shut down.
 */
#include "engine/scene/Component.h"

#include "engine/motion/Routines.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    // Before it is attached, the flag is merely remembered.
    if (m_Node) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Node || !m_Node->IsActiveInTree() || m_IsShutDown) return {};
    m_HasRoutines = true;
    return PerWorld<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) PerWorld<Routines>().StopAll(*this);
}

void Component::Remove() {
    if (m_IsShutDown) return;
    Shutdown();
    // Refs expire after OnDestroy, which may still use them, and the owning node lets go last.
    Expire();
    m_Node->RemoveComponent(*this);
}

void Component::Create() {
    if (m_IsCreated || m_IsShutDown || !m_Node->IsActiveInTree()) return;
    m_IsCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    Create();
    const bool runs = m_IsEnabled && !m_IsShutDown && m_Node->IsActiveInTree();
    if (!m_Node->IsActiveInTree()) StopAllRoutines();
    if (runs == m_IsRunning) return;
    // Stored before the hooks run, so one that calls SetEnabled re-enters with the current state.
    m_IsRunning = runs;
    m_Node->RelistGraphic(*this);
    if (runs) PerWorld<Hooks>().Enrol(*this);
    Guarded([&] { runs ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    // Raising the flag first makes Refresh disable the component and turns a repeated call into
    // nothing.
    if (std::exchange(m_IsShutDown, true)) return;
    StopAllRoutines();
    Refresh();
    if (m_IsCreated) Guarded([this] { OnDestroy(); });
}

bool Graphic::Contains(Vec2 local) const {
    return GetNode().LocalRect().Contains(local);
}

}  // namespace engine
