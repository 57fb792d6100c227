#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the components' start and per-frame hooks, in the order in which they were enabled.
class Hooks {
public:
    /// For a component that has just begun to run.
    void Enrol(Component& component);

    void Start();
    void Update(float delta) { Run(Component::kUpdate, &Component::OnUpdate, delta); }
    void Animate(float delta) { Run(Component::kAnimate, &Component::OnAnimate, delta); }
    void LateUpdate(float delta) { Run(Component::kLateUpdate, &Component::OnLateUpdate, delta); }

private:
    void Run(Component::Phase phase, void (Component::*hook)(float), float delta);

    std::vector<Ref<Component>> m_ToStart;
    std::array<std::vector<Ref<Component>>, Component::kPhaseCount> m_Phases;
};

}  // namespace engine
