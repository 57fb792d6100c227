// Each frame's layout step arranges only what has been told of a change since its last arrangement, in the order that
// arranging all of them would take, so that the result is the same to the bit. Nodes tell of their own changes
// through the hook that the step sets (Node::SetLayoutHook), texts through the fitter that watches them.
#include "engine/ui/Arranger.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/scene/TypeAnswers.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

int DepthOf(const Node& node) {
    int depth = 0;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

bool IsArranger(const Component& component) {
    thread_local TypeAnswers answers;
    return answers.Answer(typeid(component), [&] { return dynamic_cast<const Arranger*>(&component) != nullptr; });
}

}  // namespace

/// The world's running arrangers, and those that are to be arranged.
class Arranger::Step : public Object {
public:
    Step() {
        Node::SetLayoutHook(&Heard);
        TheWorld().layoutPhase.Subscribe(this, [this] { Run(); });
        TheWorld().resized.Subscribe(this, [this] {
            FollowScreen();
            Run();
        });
    }

    void Enable(Arranger& arranger) {
        if (!std::exchange(arranger.m_IsListed, true)) {
            arranger.m_Listing = ++m_LastListing;
            if (arranger.m_Stage == Stage::Frame) m_Frames.Add(arranger);
        }
        arranger.GetNode().WatchForLayout(arranger.m_Stage == Stage::Container);
        // Put off to the next step, as a list that is being walked would.
        Mark(arranger, Need::Arrange, false);
    }

    void Disable(Arranger& arranger) { m_Stopped.emplace_back(arranger); }

    void Mark(Arranger& arranger, Need need, bool mayRunNow = true) {
        if (!arranger.m_IsListed) return;
        arranger.m_Need = std::max(arranger.m_Need, need);
        if (std::exchange(arranger.m_IsQueued, true)) return;
        if (mayRunNow && m_IsRunning) {
            const Turn turn = TurnOf(arranger);
            if (turn > m_Turn) return Queue(turn, arranger);
        }
        m_Next.emplace_back(arranger);
    }

private:
    /// Stage, then place: frames and leaves in the order they came; containers the deepest first, then the last come.
    using Turn = std::tuple<Stage, int, int64_t>;

    struct Queued {
        Turn turn;
        Ref<Arranger> arranger;
        bool operator>(const Queued& other) const { return turn > other.turn; }
    };

    /// One listing of an arranger; it lapses when the arranger stops running, and a new one is made if it runs again.
    struct Listing {
        Ref<Arranger> arranger;
        uint64_t listing;

        Arranger* Get() const {
            Arranger* listed = arranger.Get();
            return listed && listed->m_IsListed && listed->m_Listing == listing ? listed : nullptr;
        }
    };

    /// Listings that lapse are dropped as they are walked, or once they are as many as the rest.
    struct Listings {
        std::vector<Listing> all;
        size_t kept = 0;

        void Add(Arranger& arranger) {
            if (all.size() > 2 * kept + 16) Walk([](Arranger&) {});
            all.push_back({arranger, arranger.m_Listing});
        }
        template <class Visit>
        void Walk(Visit visit) {
            std::erase_if(all, [&](const Listing& listing) {
                Arranger* arranger = listing.Get();
                if (arranger) visit(*arranger);
                return !arranger;
            });
            kept = all.size();
        }
    };

    static Turn TurnOf(const Arranger& arranger) {
        const auto listing = static_cast<int64_t>(arranger.m_Listing);
        if (arranger.m_Stage != Stage::Container) return {arranger.m_Stage, 0, listing};
        return {arranger.m_Stage, -DepthOf(arranger.GetNode()), -listing};
    }

    static void Heard(Node& node, Node::LayoutChange change) {
        if (!HasWorld()) return;
        Step& step = PerWorld<Step>();
        for (const auto& component : node.Components()) {
            if (!IsArranger(*component)) continue;
            auto& arranger = static_cast<Arranger&>(*component);
            switch (change) {
                case Node::LayoutChange::Rect: step.Mark(arranger, Need::Arrange); break;
                case Node::LayoutChange::Size:
                    if (arranger.m_ReadsSize) step.Mark(arranger, Need::SizeCheck);
                    break;
                case Node::LayoutChange::Children:
                    if (arranger.m_Stage == Stage::Container) step.Mark(arranger, Need::Arrange);
                    break;
            }
        }
    }

    void Queue(const Turn& turn, Arranger& arranger) {
        m_Queue.push_back({turn, arranger});
        std::ranges::push_heap(m_Queue, std::greater());
    }

    /// Frames are all that read the screen.
    void FollowScreen() {
        m_Frames.Walk([this](Arranger& frame) { Mark(frame, Need::Arrange); });
    }

    void Run() {
        // An arranger leaves the list at the first step at which it is not running, as it did when all were walked.
        for (const Ref<Arranger>& stopped : std::exchange(m_Stopped, {})) {
            if (stopped && !stopped->IsRunning()) stopped->m_IsListed = false;
        }
        for (const Ref<Arranger>& marked : std::exchange(m_Next, {})) {
            if (marked) Queue(TurnOf(*marked), *marked);
        }

        struct Running {
            bool& flag;
            ~Running() { flag = false; }
        } running{m_IsRunning = true};
        m_Turn = {Stage::Frame, std::numeric_limits<int>::min(), std::numeric_limits<int64_t>::min()};
        while (!m_Queue.empty()) {
            std::ranges::pop_heap(m_Queue, std::greater());
            const Queued next = std::move(m_Queue.back());
            m_Queue.pop_back();
            m_Turn = next.turn;
            Arranger* arranger = next.arranger.Get();
            if (!arranger) continue;
            arranger->m_IsQueued = false;
            const Need need = std::exchange(arranger->m_Need, Need::None);
            if (!arranger->m_IsListed || !arranger->IsEnabled()) continue;
            if (need == Need::SizeCheck && arranger->GetNode().Size() == arranger->m_ArrangedSize) continue;
            arranger->Run();
        }
    }

    std::vector<Queued> m_Queue;
    std::vector<Ref<Arranger>> m_Next;
    std::vector<Ref<Arranger>> m_Stopped;
    Listings m_Frames;
    uint64_t m_LastListing = 0;
    bool m_IsRunning = false;
    Turn m_Turn;
};

void Arranger::OnEnable() {
    PerWorld<Step>().Enable(*this);
}

void Arranger::OnDisable() {
    PerWorld<Step>().Disable(*this);
}

void Arranger::Rearrange() {
    PerWorld<Step>().Mark(*this, Need::Arrange);
}

void Arranger::Run() {
    m_ArrangedSize = GetNode().Size();
    Arrange();
}

bool Arranger::IsFree(int axis) const {
    const Node& node = GetNode();
    const float size = node.SizeDelta()[axis];
    return !IsStretched(node, axis) && (size == 0 || size == m_Fitted[axis]);
}

void Arranger::FitTo(Vec2 size) {
    Vec2 delta = GetNode().SizeDelta();
    for (const int axis : {0, 1}) {
        if (IsFree(axis)) delta[axis] = m_Fitted[axis] = size[axis];
    }
    if (delta != GetNode().SizeDelta()) GetNode().SetSizeDelta(delta);
}

bool IsStretched(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

/// All of them, in the order of a step.
void RebuildLayout(AnyNode node) {
    if (!node) return;
    const std::vector<Ref<Arranger>> arrangers = node->GetAllInChildren<Arranger>(Search::IncludeInactive);
    const auto runStage = [&](Arranger::Stage stage) {
        for (const Ref<Arranger>& arranger : arrangers) {
            if (arranger && arranger->GetStage() == stage && arranger->IsEnabled()) arranger->Run();
        }
    };
    runStage(Arranger::Stage::Frame);
    runStage(Arranger::Stage::Leaf);
    std::vector<std::pair<int, size_t>> containers;
    for (size_t i = 0; i < arrangers.size(); ++i) {
        const Ref<Arranger>& arranger = arrangers[i];
        if (arranger && arranger->GetStage() == Arranger::Stage::Container && arranger->IsEnabled()) {
            containers.emplace_back(DepthOf(arranger->GetNode()), i);
        }
    }
    std::ranges::sort(containers, std::greater());
    for (const auto& [depth, i] : containers) arrangers[i]->Run();
}

}  // namespace engine
