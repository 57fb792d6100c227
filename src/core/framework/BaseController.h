#pragma once

#include "core/framework/LifeCycle.h"
#include "core/framework/_BaseBehaviour.h"

namespace Kavri {

/// A controller that overrides only the steps it needs. It registers under its own class, and is active while its
/// node is. It is driven once it has a place in the list in app/Scenes.cpp.
class BaseController : public _BaseBehaviour,
                       public IController,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate,
                       public IEventPauseApp,
                       public IEventQuitApp,
                       public IEventListener {
public:
    void LocateController() override;
    bool IsActive() const override;

    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    /// Takes the controller off the list of updates, so that one without an update of its own costs nothing. An
    /// override does not call it.
    void BehaviourUpdate(float /*deltaTime*/) override { SkipUpdates(); }
    void BehaviourPauseApp(bool /*isPause*/) override {}
    void BehaviourQuitApp() override {}
    void OnEventRaise(std::string_view /*gameEvent*/, const EventParam& /*param*/) override {}
};

/// A group that registers in Pool under its own class.
class BaseGroup : public _BaseBehaviour, public IGroup {
public:
    void LocateGroup() override;
};

}  // namespace Kavri
