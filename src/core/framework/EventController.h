#pragma once

#include <memory>

#include "core/framework/LifeCycle.h"
#include "core/framework/_BaseBehaviour.h"

namespace Kavri {

/// Drives the controllers through their life cycle in one fixed order, and is the entry of the event bus. The
/// controllers are the children and grandchildren of the StaticObjectsContainer's parent, then of this node.
class EventController : public _BaseBehaviour {
public:
    explicit EventController(bool isDontDestroy = true);
    ~EventController() override;

    /// Delivers to the listening controllers in order, then to the OnEvent subscribers, before it returns. NEW_GAME and
    /// GO_MAIN wait instead while their scene is brought in. Without a dispatcher the event is dropped.
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
    /// The delay is in game time.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, EventParam param = {});

    /// Tells the name of every event as its delivery begins.
    static Subject<std::string_view>& Deliveries();

private:
    struct Receivers;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;
    void OnLateUpdate(float delta) override;

    void ClaimInstance();
    void AdoptContainer();
    void LocateControllers();
    void InitFromAwake();
    std::vector<Ref<Node>> ControllerNodes() const;
    void RunFixedSteps(float delta);
    void Deliver(std::string_view gameEvent, const EventParam& param);
    Routine RaiseAfter(float delay, std::string gameEvent, EventParam param);

    bool m_IsDontDestroy;
    float m_TimeSinceFixedStep = 0;
    std::unique_ptr<Receivers> m_Receivers;
};

}  // namespace Kavri
