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
    struct Key {
        int64_t layerAndOrder;
        float nearness;
        uint32_t place;
        auto operator<=>(const Key&) const = default;
    };

    void Visit(const Node& node, Inherited inherited);

    std::vector<Item> m_InTreeOrder;
    std::vector<Key> m_Keys;
    std::vector<Item> m_Items;
    std::vector<MaskScope> m_Masks;
};

}  // namespace engine
