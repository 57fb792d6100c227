#include "engine/scene/VisibleList.h"

#include <algorithm>

#include "engine/scene/Graphic.h"
#include "engine/scene/Mask.h"

namespace engine {
namespace {

bool FacesAway(const Node& node) {
    const Vec3 rotation = node.WorldRotation();
    return std::cos(Radians(rotation.x)) * std::cos(Radians(rotation.y)) < 0;
}

/// Something scaled to nothing has no inside.
std::optional<Vec2> ToLocal(const Node& node, Vec2 world) {
    if (!std::isnormal(node.ToWorld().Determinant())) return std::nullopt;
    return node.WorldToLocal(world);
}

}  // namespace

struct VisibleList::Inherited {
    DrawOrder order;
    float alpha = 1;
    int mask = kNoMask;
    bool takesPointer = true;
    bool interactable = true;
};

void VisibleList::Collect(const Node& root) {
    m_InTreeOrder.clear();
    m_Keys.clear();
    m_Masks.clear();
    Visit(root, {});

    if (!std::ranges::is_sorted(m_Keys)) std::ranges::sort(m_Keys);
    m_Items.clear();
    for (const Key& key : m_Keys) m_Items.push_back(m_InTreeOrder[key.place]);
}

void VisibleList::Visit(const Node& node, Inherited inherited) {
    if (!node.m_IsActiveInTree || (node.hidesBackFace && FacesAway(node))) return;
    if (node.drawOrder) inherited.order = *node.drawOrder;
    inherited.order.order += node.orderOffset;
    inherited.alpha *= Clamp01(node.alpha);
    inherited.takesPointer &= node.takesPointer;
    inherited.interactable &= node.interactable;

    for (Graphic* graphic : node.m_Graphics) {
        if (!graphic->IsRunning()) continue;
        const int64_t layerAndOrder =
            (int64_t{static_cast<uint8_t>(inherited.order.layer)} << 32) + inherited.order.order;
        m_Keys.push_back({layerAndOrder, -node.Position().z, static_cast<uint32_t>(m_InTreeOrder.size())});
        m_InTreeOrder.push_back(
            {graphic, inherited.alpha, inherited.mask, inherited.takesPointer, inherited.interactable});
    }
    if (node.m_Mask && node.m_Mask->IsRunning()) {
        m_Masks.push_back({node.m_Mask, inherited.mask});
        inherited.mask = static_cast<int>(m_Masks.size()) - 1;
    }
    for (const auto& child : node.m_Children) Visit(*child, inherited);
}

const VisibleList::Item* VisibleList::HitTest(Vec2 world) const {
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        if (!item->takesPointer || !item->graphic->blocksPointer) continue;
        const std::optional<Vec2> local = ToLocal(item->graphic->GetNode(), world);
        if (local && item->graphic->Contains(*local) && IsInsideMasks(*item, world)) return &*item;
    }
    return nullptr;
}

bool VisibleList::IsInsideMasks(const Item& item, Vec2 world) const {
    for (int index = item.mask; index != kNoMask; index = m_Masks[static_cast<size_t>(index)].outer) {
        const Node& node = m_Masks[static_cast<size_t>(index)].mask->GetNode();
        const std::optional<Vec2> local = ToLocal(node, world);
        if (!local || !node.LocalRect().Contains(*local)) return false;
    }
    return true;
}

}  // namespace engine
