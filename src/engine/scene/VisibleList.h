#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// The running graphics from back to front: the one order that drawing and hit tests share.
class VisibleList {
public:
    static constexpr int kNoMask = -1;

    struct Item {
        Graphic* graphic;
        /// The product of the nodes' alphas; it may be 0.
        float alpha;
        /// The innermost mask above it, as an index into Masks().
        int mask;
        bool takesPointer;
        bool interactable;
    };

    struct MaskScope {
        const Mask* mask;
        int outer;
    };

    /// Valid until the tree changes. It allocates only when the scene has grown.
    void Collect(const Node& root);

    std::span<const Item> Items() const { return m_Items; }
    std::span<const MaskScope> Masks() const { return m_Masks; }

    /// The frontmost item that the pointer lands on at a point of the world.
    const Item* HitTest(Vec2 world) const;
    bool IsInsideMasks(const Item& item, Vec2 world) const;

private:
    struct Inherited;
    /// Where an item goes in drawing order; items with the same key keep their order in the tree.
    struct Key {
        int64_t layerAndOrder;
        float nearness;
        bool operator<(const Key& other) const {
            return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder
                                                        : nearness < other.nearness;
        }
    };
    /// The items that share a key.
    struct Bucket {
        Key key;
        /// How many items it holds; then, where the next of them goes in drawing order.
        uint32_t next;
    };

    void Visit(const Node& node, Inherited inherited);
    /// Puts the places in the tree's order into m_Order by their keys.
    void SortByKey();

    std::vector<Item> m_InTreeOrder;
    std::vector<Key> m_Keys;
    /// The keys that m_Order was sorted from, which are most often this frame's too.
    std::vector<Key> m_SortedKeys;
    /// Places in m_InTreeOrder, in drawing order.
    std::vector<uint32_t> m_Order;
    std::vector<Bucket> m_Buckets;
    std::vector<uint32_t> m_BucketOf;
    std::vector<Item> m_Items;
    std::vector<MaskScope> m_Masks;
};

}  // namespace engine
