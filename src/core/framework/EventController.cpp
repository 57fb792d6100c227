/*
 * Finds one dispatcher per world, registers the controllers and groups, then passes the engine's
 * callbacks on to them. Creation claims the instance, adopts the container and locates everything;
 * the receiver lists are built last, once any start gate has opened. Until those lists exist,
 * start, update and late update do nothing. Events go from the static RaiseEvent through the scene
 * controller, which is given a callback that ends in Deliver. The instance, the container and the
 * delivery stream live in per-world state, so they are shared by successive dispatchers.
 */
#include "core/framework/EventController.h"

#include <functional>

#include "core/framework/IStartGate.h"
#include "core/framework/StaticObjectsContainer.h"
#include "core/scenes/SceneController.h"

namespace Kavri {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kFixedStep = 0.02f;

struct Dispatch {
    Ref<EventController> s_Instance;
    Ref<StaticObjectsContainer> s_StaticObjects;
    /// From the check for a single dispatcher until the current one's first frame.
    bool s_IsCheckInstance = false;
    // Held here rather than in the dispatcher, so subscribers stay connected when a new dispatcher
    // replaces the old one.
    Subject<std::string_view> deliveries;
};

/// The receivers of one step, in order.
template <class Interface>
class ReceiverList {
public:
    ReceiverList(const std::vector<Ref<Node>>& nodes) {
        for (const Ref<Node>& node : nodes) {
            const Ref<Interface> receiver = node->Get<Interface>();
            // Activity is tested at collection too: a receiver inactive at this moment never joins
            // the list, and activating it later brings it no calls.
            if (receiver && receiver->IsActive()) m_Receivers.push_back(receiver);
        }
    }

    /// A receiver that throws does not keep the call from those after it.
    template <class Step, class... Args>
    void Call(Step step, const Args&... args) const {
        for (const Ref<Interface>& receiver : m_Receivers) {
            // Tested again for each call, since an earlier receiver may have destroyed this one or
            // switched it off during the same step.
            if (receiver && receiver->IsActive()) Guarded([&] { (receiver.Get()->*step)(args...); });
        }
    }

    /// Calls those no more that the test picks.
    template <class Test>
    void Drop(Test test) {
        std::erase_if(m_Receivers,
                      [&](const Ref<Interface>& receiver) { return receiver && std::invoke(test, *receiver); });
    }

private:
    std::vector<Ref<Interface>> m_Receivers;
};

// Each child is followed directly by its own children, and anything deeper is left out: A with a1
// and a2, then B, gives A, a1, a2, B. This order is the call order of every step.
void AppendTwoLevels(const Node& parent, std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& child : parent.Children()) {
        nodes.push_back(child);
        for (const Ref<Node>& grandchild : child->Children()) nodes.push_back(grandchild);
    }
}

}  // namespace

/// Collected once, after the start gate.
struct EventController::Receivers {
    explicit Receivers(const std::vector<Ref<Node>>& nodes)
        : m_Listeners(nodes),
          m_AwakeEvents(nodes),
          m_StartEvents(nodes),
          m_UpdateEvents(nodes),
          m_FixedUpdateEvents(nodes),
          m_LateUpdateEvents(nodes),
          m_PauseAppEvents(nodes),
          m_QuitAppEvents(nodes) {}

    ReceiverList<IEventListener> m_Listeners;
    ReceiverList<IEventAwake> m_AwakeEvents;
    ReceiverList<IEventStart> m_StartEvents;
    ReceiverList<IEventUpdate> m_UpdateEvents;
    ReceiverList<IEventFixedUpdate> m_FixedUpdateEvents;
    ReceiverList<IEventLateUpdate> m_LateUpdateEvents;
    ReceiverList<IEventPauseApp> m_PauseAppEvents;
    ReceiverList<IEventQuitApp> m_QuitAppEvents;
};

EventController::EventController(bool isDontDestroy) : m_IsDontDestroy(isDontDestroy) {}

EventController::~EventController() = default;

void EventController::OnCreate() {
    ClaimInstance();
    // A dispatcher that was not claimed stops here, so it never gets receivers and its later
    // callbacks return at once.
    if (PerWorld<Dispatch>().s_Instance.Get() != this) return;

    LogInfo("The dispatcher is waking");
    // The container comes before LocateControllers, because ControllerNodes reads it to find the
    // static controllers.
    AdoptContainer();
    if (m_IsDontDestroy) TheWorld().KeepAcrossScenes(GetNode());
    LocateControllers();
    for (const Ref<IGroup>& group : FindAll<IGroup>()) Guarded([&] { group->LocateGroup(); });

    if (const auto gate = FindFirst<IStartGate>()) {
        // Nothing wakes until the gate opens.
        SetActive(false);
        gate->HoldStart(Bound(this, [this] {
            SetActive(true);
            InitFromAwake();
        }));
        return;
    }
    InitFromAwake();
}

// The first dispatcher created in a round does the check for all of them; the flag makes the
// others return early. The instance already in place is not counted as a newcomer, so one new
// dispatcher replaces it and its node is destroyed, while two new ones throw.
void EventController::ClaimInstance() {
    auto& dispatch = PerWorld<Dispatch>();
    if (std::exchange(dispatch.s_IsCheckInstance, true)) return;

    std::vector<Ref<EventController>> newcomers = FindAll<EventController>();
    std::erase(newcomers, dispatch.s_Instance);
    if (newcomers.size() > 1) throw std::logic_error("More than 1 EventController on Scene");
    if (newcomers.empty()) return;
    if (dispatch.s_Instance) dispatch.s_Instance->GetNode().Destroy();
    dispatch.s_Instance = newcomers.front();
}

// The first container found is kept across scenes; when a later scene brings another copy, that
// copy is destroyed and the kept one stays in use.
void EventController::AdoptContainer() {
    Ref<StaticObjectsContainer>& container = PerWorld<Dispatch>().s_StaticObjects;
    if (container) {
        for (const auto& other : FindAll<StaticObjectsContainer>()) {
            if (other && other != container) other->GetNode().Destroy();
        }
    } else if ((container = FindFirst<StaticObjectsContainer>())) {
        TheWorld().KeepAcrossScenes(container->GetNode());
    }
}

std::vector<Ref<Node>> EventController::ControllerNodes() const {
    std::vector<Ref<Node>> nodes;
    if (const auto& container = PerWorld<Dispatch>().s_StaticObjects) {
        const Ref<Node>& parent = container->staticControllersParent;
        AppendTwoLevels(parent ? *parent : container->GetNode(), nodes);
    }
    AppendTwoLevels(GetNode(), nodes);
    return nodes;
}

void EventController::LocateControllers() {
    Controllers::Add(this);
    for (const Ref<Node>& node : ControllerNodes()) {
        const Ref<IController> controller = node->Get<IController>();
        // Only nodes active at this point register; one that is switched on later is not added
        // here.
        if (controller && node->IsActiveSelf()) controller->LocateController();
    }
}

void EventController::InitFromAwake() {
    // Built before the subscriptions below, whose callbacks use it without a null test, and before
    // the awake step, so that listeners already hear events raised while others awake.
    m_Receivers = std::make_unique<Receivers>(ControllerNodes());

    World& world = TheWorld();
    world.targetFrameRate = kTargetFrameRate;
    world.paused.Subscribe(this, [this](bool isPause) {
        m_Receivers->m_PauseAppEvents.Call(&IEventPauseApp::BehaviourPauseApp, isPause);
    });
    world.quitting.Subscribe(this, [this] { m_Receivers->m_QuitAppEvents.Call(&IEventQuitApp::BehaviourQuitApp); });

    m_Receivers->m_AwakeEvents.Call(&IEventAwake::BehaviourAwake);
}

void EventController::OnStart() {
    if (!m_Receivers) return;
    LogInfo("The dispatcher starts");
    // Reopens the check, so that a dispatcher arriving with a later scene can claim the instance.
    PerWorld<Dispatch>().s_IsCheckInstance = false;
    m_Receivers->m_StartEvents.Call(&IEventStart::BehaviourStart);
}

void EventController::OnUpdate(float delta) {
    if (!m_Receivers) return;
    RunFixedSteps(delta);
    m_Receivers->m_UpdateEvents.Call(&IEventUpdate::BehaviourUpdate, delta);
    // Done after the call has finished, because erasing from the list while Call walks it would
    // invalidate the loop.
    m_Receivers->m_UpdateEvents.Drop(&IEventUpdate::SkipsUpdate);
}

void EventController::RunFixedSteps(float delta) {
    // The remainder carries over to the next frame: starting from 0, a delta of 0.05 runs two
    // steps of 0.02 and leaves about 0.01. A short frame may run none, a long one several.
    for (m_TimeSinceFixedStep += delta; m_TimeSinceFixedStep >= kFixedStep; m_TimeSinceFixedStep -= kFixedStep) {
        m_Receivers->m_FixedUpdateEvents.Call(&IEventFixedUpdate::BehaviourFixedUpdate, kFixedStep);
    }
}

void EventController::OnLateUpdate(float delta) {
    if (m_Receivers) m_Receivers->m_LateUpdateEvents.Call(&IEventLateUpdate::BehaviourLateUpdate, delta);
}

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
    const Ref<EventController> dispatcher = PerWorld<Dispatch>().s_Instance;
    if (!dispatcher) return;
    EventParam labelled = param;
    labelled.Label(gameEvent);
    // The callback may run after this function has returned, so it owns a copy of the name and
    // payload and tests the dispatcher again.
    Scene()->SendEvent(gameEvent, labelled, [dispatcher, name = std::string(gameEvent), labelled] {
        if (dispatcher) dispatcher->Deliver(name, labelled);
    });
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, EventParam param) {
    if (const Ref<EventController> dispatcher = PerWorld<Dispatch>().s_Instance) {
        dispatcher->StartRoutine(dispatcher->RaiseAfter(timeDelay, std::string(gameEvent), std::move(param)));
    }
}

// The name is taken as an owned string because the routine outlives the caller's view. After the
// delay RaiseEvent looks up the current dispatcher anew.
Routine EventController::RaiseAfter(float delay, std::string gameEvent, EventParam param) {
    co_await Seconds(delay);
    RaiseEvent(gameEvent, param);
}

void EventController::Deliver(std::string_view gameEvent, const EventParam& param) {
    // Emitted even while the receivers are not yet built, so observers hear of events that no
    // controller gets.
    Deliveries().Emit(gameEvent);
    if (m_Receivers) m_Receivers->m_Listeners.Call(&IEventListener::OnEventRaise, gameEvent, param);
}

Subject<std::string_view>& EventController::Deliveries() {
    return PerWorld<Dispatch>().deliveries;
}

}  // namespace Kavri
