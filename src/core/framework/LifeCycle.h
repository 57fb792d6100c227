// What EventController calls on the controllers and groups.
#pragma once

#include <string_view>

#include "core/framework/EventParam.h"

namespace Kavri {

class IController {
public:
    virtual ~IController() = default;
    /// Registers in Controllers, before any awake step.
    virtual void LocateController() = 0;
};

class IGroup {
public:
    virtual ~IGroup() = default;
    /// Registers in Pool, when the group's scene has been loaded.
    virtual void LocateGroup() = 0;
};

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    /// A receiver that is inactive at start-up is never called; one that is inactive later is skipped meanwhile.
    virtual bool IsActive() const = 0;
};

class IEventAwake : public virtual IEventBehaviour {
public:
    /// After the consent step, and before any receiver's start step.
    virtual void BehaviourAwake() = 0;
};

class IEventStart : public virtual IEventBehaviour {
public:
    virtual void BehaviourStart() = 0;
};

class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
    /// Whether its update has told that it does nothing, so that EventController calls it no more.
    bool SkipsUpdate() const { return m_SkipsUpdate; }

protected:
    /// For an update that does nothing, such as a default.
    void SkipUpdates() { m_SkipsUpdate = true; }

private:
    bool m_SkipsUpdate = false;
};

class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

class IEventLateUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

class IEventPauseApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

class IEventQuitApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourQuitApp() = 0;
};

class IEventListener : public virtual IEventBehaviour {
public:
    /// May come before the listener's own awake step: loading the player's record already raises events.
    virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};

}  // namespace Kavri
