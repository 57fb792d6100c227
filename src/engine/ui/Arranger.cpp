#include "engine/ui/Arranger.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Runs arrangers in an order in which one pass is enough.
class LayoutPass {
public:
    void Run(const std::vector<Ref<Arranger>>& arrangers) {
        RunStage(arrangers, Arranger::Stage::Frame);
        RunStage(arrangers, Arranger::Stage::Leaf);

        m_Containers.clear();
        for (size_t i = 0; i < arrangers.size(); ++i) {
            if (Takes(arrangers[i], Arranger::Stage::Container)) {
                m_Containers.emplace_back(DepthOf(arrangers[i]->GetNode()), i);
            }
        }
        std::ranges::sort(m_Containers, std::greater());
        for (const auto& [depth, i] : m_Containers) arrangers[i]->Arrange();
    }

private:
    static bool Takes(const Ref<Arranger>& arranger, Arranger::Stage stage) {
        return arranger && arranger->GetStage() == stage && arranger->IsEnabled();
    }

    static void RunStage(const std::vector<Ref<Arranger>>& arrangers, Arranger::Stage stage) {
        for (const Ref<Arranger>& arranger : arrangers) {
            if (Takes(arranger, stage)) arranger->Arrange();
        }
    }

    static int DepthOf(const Node& node) {
        int depth = 0;
        for (Ref<Node> above = node.Parent(); above; above = above->Parent()) ++depth;
        return depth;
    }

    /// Depths, with places in the list.
    std::vector<std::pair<int, size_t>> m_Containers;
};

}  // namespace

/// The world's running arrangers.
class Arranger::Step : public Object {
public:
    Step() {
        TheWorld().layoutPhase.Subscribe(this, [this] { Run(); });
        TheWorld().resized.Subscribe(this, [this] { Run(); });
    }

    void Add(Arranger& arranger) {
        if (!std::exchange(arranger.m_IsListed, true)) m_Arrangers.emplace_back(arranger);
    }

private:
    void Run() {
        std::erase_if(m_Arrangers, [](const Ref<Arranger>& arranger) {
            if (arranger) arranger->m_IsListed = arranger->IsRunning();
            return !arranger || !arranger->m_IsListed;
        });
        m_Pass.Run(m_Arrangers);
    }

    std::vector<Ref<Arranger>> m_Arrangers;
    LayoutPass m_Pass;
};

void Arranger::OnEnable() {
    PerWorld<Step>().Add(*this);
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

void RebuildLayout(AnyNode node) {
    if (node) LayoutPass().Run(node->GetAllInChildren<Arranger>(Search::IncludeInactive));
}

}  // namespace engine
