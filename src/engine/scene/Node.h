// The one tree that UI and world share. y is up. World space is in world units; under a Canvas, local space is in
// canvas units, 192 to the world unit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeAnswers.h"

namespace engine {

class Graphic;
class Mask;

/// Back to front.
enum class Layer : uint8_t { Background, World, WorldEffects, Ui, Popup, Overlay, System };

/// Things are drawn by layer, then order, then depth (a greater z lies behind), then place in the tree.
struct DrawOrder {
    Layer layer = Layer::World;
    int order = 0;
};

enum class Placement { KeepLocal, KeepWorld };
enum class Search { ActiveOnly, IncludeInactive };

/// A place in the tree: a transform, a rectangle anchored in the parent's, components and children.
class Node final : public Object {
public:
    /// A node made this way is outside the tree, and so inactive, until it is adopted.
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// "Main/ScreenMain/Play": the names from the scene down, leaving out nodes that have none.
    std::string Path() const;

    // ---- The tree

    Ref<Node> Parent() const { return m_Parent; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(static_cast<size_t>(index)); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// The first descendant of that name, depth first, inactive ones too.
    Ref<Node> Find(std::string_view name) const;
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name = {});
    /// Takes a finished subtree in as the last child, and runs its hooks if it is now active.
    Node& Adopt(std::unique_ptr<Node> child);
    void SetParent(Node& parent, Placement placement = Placement::KeepWorld);
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Takes the subtree out of the tree now and empties its Refs; the memory lasts to the end of the frame.
    void Destroy();
    void DestroyChildren();

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInTree() const { return m_IsActiveInTree; }
    void SetActive(bool active);

    // ---- Components. T may also be an interface that a component implements.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    Ref<T> Get() const {
        return Typed<T>(FindComponent(&Is<T>));
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this node or the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        return Typed<T>(FindComponentAbove(&Is<T>));
    }
    /// On this node or the first one below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(FindComponentBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Component*> found;
        CollectComponents(&Is<T>, search, found);
        std::vector<Ref<T>> refs;
        for (Component* component : found) refs.push_back(Typed<T>(component));
        return refs;
    }

    // ---- Transform. The overloads that take a Vec2 keep z. Angles are degrees, anticlockwise.

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 local);
    void SetLocalPosition(Vec2 local) { SetLocalPosition(Vec3(local, m_Z)); }

    Vec3 Scale() const { return m_Scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    Vec2 WorldScale() const;

    /// Local. A turn about x or y is drawn flat, as a squash.
    Vec3 Rotation() const { return m_Rotation; }
    void SetRotation(Vec3 degrees);
    void SetRotation(float aboutZ) { SetRotation(Vec3(0, 0, aboutZ)); }
    /// The sum of the rotations from the root down.
    Vec3 WorldRotation() const;

    const Affine& ToWorld() const {
        if (m_IsStale) Recompute();
        return m_ToWorld;
    }
    Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse() * world; }

    // ---- Rectangle. Anchors are fractions of the parent's rectangle; the pivot, of this one. All start at the centre.

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// What the size exceeds the span of the anchors by.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const {
        if (m_IsStale) Recompute();
        return m_Size;
    }
    void SetSize(Vec2 size);
    /// Places the lower left and upper right corners relative to their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    Rect LocalRect() const { return {-m_Pivot * Size(), (1.0f - m_Pivot) * Size()}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // ---- What holds for the whole subtree

    /// Multiplies the opacity of everything at and below this node.
    float alpha = 1;
    /// Where set, replaces the order inherited from above, for drawing and for hit tests.
    std::optional<DrawOrder> drawOrder;
    /// Added to the order in force, so that a part can lie behind or before its own whole.
    int orderOffset = 0;
    /// When false, the pointer passes through.
    bool takesPointer = true;
    /// When false, buttons still stop the pointer but do not answer.
    bool interactable = true;
    /// Hidden while turned away from the viewer about x or y, as the face of a card is.
    bool hidesBackFace = false;

    // ---- For layouts, which arrange a node again only when something that they read of it has changed

    enum class LayoutChange : uint8_t {
        /// Its anchors, its size delta or its components.
        Rect,
        /// It has gone stale, so its size may have changed: with its own rectangle, or with its parent's.
        Size,
        /// A child came or went, moved among its siblings, was shown or hidden, gained or lost a component, or changed
        /// its anchors, size delta, pivot or place.
        Children,
    };
    using LayoutHook = void (*)(Node& node, LayoutChange change);
    /// Where the changes of watched nodes are told; the UI sets it. A node that nobody watches pays a test of a flag.
    static void SetLayoutHook(LayoutHook hook) { s_LayoutHook = hook; }
    /// From now on tells the hook of this node's changes, and of its children's too if `children`.
    void WatchForLayout(bool children) { m_LayoutWatch |= kWatchSelf | (children ? kWatchChildren : 0); }

private:
    friend class Component;
    friend class World;
    friend class VisibleList;

    using Filter = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        thread_local TypeAnswers answers;
        return answers.Answer(typeid(*component), [component] { return dynamic_cast<T*>(component) != nullptr; });
    }
    template <class T>
    static Ref<T> Typed(Component* component) {
        return component ? Ref<T>(*component, dynamic_cast<T*>(component)) : Ref<T>();
    }
    Component* FindComponent(Filter filter) const;
    Component* FindComponentAbove(Filter filter) const;
    Component* FindComponentBelow(Filter filter, Search search) const;
    void CollectComponents(Filter filter, Search search, std::vector<Component*>& found) const;

    std::unique_ptr<Node> Detach();
    void MoveTo(Node& parent);
    void MoveKeepingPlace(Node& parent);
    void RemoveComponent(Component& component);
    /// Active and not being destroyed: what makes it active in the tree while its parent is.
    bool IsActiveWithParent() const { return m_IsActiveSelf && !m_IsDying; }
    /// Puts it in its parent's active children, or takes it out, after a change to its flags or its place.
    void RelistInParent();
    /// The same for a graphic of this node, after a change to whether it runs.
    void RelistGraphic(const Component& component);
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void ExpireSubtree();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    /// Whether it changed.
    template <class T>
    bool Change(T& field, T value);
    void MarkStale();
    void Recompute() const;

    static constexpr uint8_t kWatchSelf = 1;
    static constexpr uint8_t kWatchChildren = 2;
    static inline LayoutHook s_LayoutHook = nullptr;
    void TellLayout(LayoutChange change) {
        if (m_LayoutWatch & kWatchSelf) s_LayoutHook(*this, change);
    }
    void TellParentsLayout() const {
        if (m_Parent) m_Parent->TellChildrensLayout();
    }
    void TellChildrensLayout() {
        if (m_LayoutWatch & kWatchChildren) s_LayoutHook(*this, LayoutChange::Children);
    }

    // What the visible list reads of every node that it walks comes first, after the public fields, so that it
    // shares their cache lines.
    mutable bool m_IsStale = true;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInTree = false;
    bool m_IsDying = false;
    uint8_t m_LayoutWatch = 0;
    mutable float m_WorldZ = 0;
    /// The children that are active whenever this node is, in their order: the walks over what shows take only
    /// these, and so never touch a hidden child.
    std::vector<Node*> m_ActiveChildren;
    /// The graphics that run, in the order of m_Graphics.
    std::vector<Graphic*> m_RunningGraphics;
    Mask* m_Mask = nullptr;
    mutable Affine m_ToWorld;
    mutable Vec2 m_Size{0};

    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<Graphic*> m_Graphics;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{0};
    float m_Z = 0;
    Vec3 m_Scale{1};
    Vec3 m_Rotation{0};

    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
};

/// A parameter that takes a node or any component of it, by reference, pointer or Ref. It may be empty.
class AnyNode : public Ref<Node> {
public:
    AnyNode(std::nullptr_t = nullptr) {}
    AnyNode(Node& node) : Ref(node) {}
    AnyNode(Node* node) : Ref(node) {}
    AnyNode(const Component& component) : Ref(component.GetNode()) {}
    AnyNode(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}
    template <class T>
    AnyNode(const Ref<T>& ref) : AnyNode(ref.Get()) {}
};

}  // namespace engine
