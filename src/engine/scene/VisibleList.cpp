#include "engine/scene/VisibleList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

/// What a node hands down to its children. Small enough to be passed in registers: built in memory field by field,
/// it would be read back whole before each child was visited.
struct VisibleList::Inherited {
    int order = 0;
    float alpha = 1;
    int mask = kNoMask;
    Layer layer = Layer::World;
    bool takesPointer = true;
    bool interactable = true;
};

void VisibleList::Collect(const Node& root) {
    m_InTreeOrder.clear();
    m_Keys.clear();
    m_Masks.clear();
    Visit(root, {});

    // Bit for bit, which at worst sorts keys that are the same in value.
    const bool isAsBefore = m_Keys.size() == m_SortedKeys.size() &&
                            std::memcmp(m_Keys.data(), m_SortedKeys.data(), m_Keys.size() * sizeof(Key)) == 0;
    if (!isAsBefore) {
        SortByKey();
        m_SortedKeys.assign(m_Keys.begin(), m_Keys.end());
    }
    m_Items.resize(m_InTreeOrder.size());
    for (size_t i = 0; i < m_Order.size(); ++i) m_Items[i] = m_InTreeOrder[m_Order[i]];
}

void VisibleList::SortByKey() {
    const auto count = static_cast<uint32_t>(m_Keys.size());
    m_Order.resize(count);
    if (std::is_sorted(m_Keys.begin(), m_Keys.end())) {
        for (uint32_t place = 0; place < count; ++place) m_Order[place] = place;
        return;
    }
    // The keys take few values, each shared by many items: a bucket for each value, in order, and the items dealt
    // into them in the tree's order.
    const auto bucketOf = [this](const Key& key) {
        return std::lower_bound(m_Buckets.begin(), m_Buckets.end(), key,
                                [](const Bucket& bucket, const Key& sought) { return bucket.key < sought; });
    };
    m_Buckets.clear();
    for (const Key& key : m_Keys) {
        const auto bucket = bucketOf(key);
        if (bucket == m_Buckets.end() || key < bucket->key) m_Buckets.insert(bucket, {key, 0});
    }
    m_BucketOf.clear();
    for (const Key& key : m_Keys) {
        const auto bucket = bucketOf(key);
        ++bucket->next;
        m_BucketOf.push_back(static_cast<uint32_t>(bucket - m_Buckets.begin()));
    }
    uint32_t first = 0;
    for (Bucket& bucket : m_Buckets) first += std::exchange(bucket.next, first);
    for (uint32_t place = 0; place < count; ++place) m_Order[m_Buckets[m_BucketOf[place]].next++] = place;
}

void VisibleList::Visit(const Node& node, Inherited inherited) {
    static_assert(sizeof(Inherited) <= 16);
    if (!node.m_IsActiveInTree || (node.hidesBackFace && FacesAway(node))) return;
    // Each is a miss otherwise, and only the first would be waited for alone.
    for (const Node* child : node.m_ActiveChildren) __builtin_prefetch(child);
    if (node.drawOrder) {
        inherited.layer = node.drawOrder->layer;
        inherited.order = node.drawOrder->order;
    }
    inherited.order += node.orderOffset;
    inherited.alpha *= Clamp01(node.alpha);
    inherited.takesPointer &= node.takesPointer;
    inherited.interactable &= node.interactable;

    if (!node.m_RunningGraphics.empty()) {
        const int64_t layerAndOrder = (int64_t{static_cast<uint8_t>(inherited.layer)} << 32) + inherited.order;
        const float nearness = -node.Position().z;
        // A NaN would have no place in the order.
        const Key key{layerAndOrder, std::isnan(nearness) ? 0 : nearness};
        for (Graphic* graphic : node.m_RunningGraphics) {
            m_Keys.push_back(key);
            m_InTreeOrder.push_back(
                {graphic, inherited.alpha, inherited.mask, inherited.takesPointer, inherited.interactable});
        }
    }
    if (node.m_Mask && node.m_Mask->IsRunning()) {
        m_Masks.push_back({node.m_Mask, inherited.mask});
        inherited.mask = static_cast<int>(m_Masks.size()) - 1;
    }
    for (const Node* child : node.m_ActiveChildren) Visit(*child, inherited);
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
