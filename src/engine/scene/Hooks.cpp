/*
 * Queues components for their start hook, and keeps for each phase a list of those to call every
 * frame. Enrol puts one that has not started in the queue; Start marks it as started and enrols it
 * again, which now files it under its phases. Run calls the listed ones, then drops those that are
 * dead or stopped.
 */
#include "engine/scene/Hooks.h"

#include "base/Guarded.h"

namespace engine {

void Hooks::Enrol(Component& component) {
    if (!component.m_IsStarted) {
        m_ToStart.emplace_back(component);
        return;
    }
    for (size_t phase = 0; phase < m_Phases.size(); ++phase) {
        if (component.m_SkipsPhase[phase] || std::exchange(component.m_IsInPhase[phase], true)) continue;
        m_Phases[phase].emplace_back(component);
    }
}

void Hooks::Start() {
    // By index, since a start hook may enable more components.
    for (size_t i = 0; i < m_ToStart.size(); ++i) {
        Component* component = m_ToStart[i].Get();
        if (!component || !component->m_IsRunning || component->m_IsStarted) continue;
        component->m_IsStarted = true;
        Enrol(*component);
        Guarded([&] { component->OnStart(); });
    }
    m_ToStart.clear();
}

void Hooks::Run(Component::Phase phase, void (Component::*hook)(float), float delta) {
    std::vector<Ref<Component>>& list = m_Phases[phase];
    // The count is taken first, so a component that a hook adds to this list waits for the next
    // run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->m_IsRunning) Guarded([&] { (component->*hook)(delta); });
    }
    std::erase_if(list, [phase](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component) component->m_IsInPhase[phase] = component->m_IsRunning && !component->m_SkipsPhase[phase];
        return !component || !component->m_IsInPhase[phase];
    });
}

}  // namespace engine
