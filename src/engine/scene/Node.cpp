// A node's place in the tree, its activity and its components. Its geometry is in NodeTransform.cpp.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Graphic.h"
#include "engine/scene/Mask.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The target must be in `owners`, since the place found is used as it is. The pointer is moved out
// before the erase, which then destroys an empty slot and not the object.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& target) {
    const auto place = std::ranges::find(owners, &target, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

/// Takes `item` out of `listed`, which holds some of `all` in their order, and puts it back at its place if `isListed`.
template <class T, class All>
void Relist(std::vector<T*>& listed, const All& all, T* item, bool isListed) {
    std::erase(listed, item);
    if (!isListed) return;
    // The listed ones before it are those met before it in both, so only addresses are compared.
    auto place = listed.begin();
    // With A B C D in `all`, A D in `listed` and C as the item, `place` steps past A, waits at D,
    // and C goes in before D.
    for (const auto& each : all) {
        if (&*each == item) break;
        if (place != listed.end() && &*each == *place) ++place;
    }
    listed.insert(place, item);
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

// An unnamed node adds neither a name nor a slash: "Main", "" and "Play" give "Main/Play".
std::string Node::Path() const {
    const std::string above = m_Parent ? m_Parent->Path() : std::string();
    return above.empty() || m_Name.empty() ? above + m_Name : above + '/' + m_Name;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(*child);
    return children;
}

// The node itself is not tested. A child's whole subtree is searched before its next sibling.
Ref<Node> Node::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return *child;
        if (const Ref<Node> found = child->Find(name)) return found;
    }
    return nullptr;
}

// A node counts as within itself, so SetParent also refuses to hang a node on itself.
bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *m_Children.emplace_back(std::move(child));
    adopted.m_Parent = this;
    if (adopted.IsActiveWithParent()) m_ActiveChildren.push_back(&adopted);
    // A subtree measured while it stood alone holds geometry worked out without a parent, so it
    // has to be worked out again.
    adopted.MarkStale();
    TellChildrensLayout();
    // Comes last, so that the component hooks it sets off find the node listed and linked to its
    // parent.
    adopted.RefreshActive();
    return adopted;
}

void Node::SetParent(Node& parent, Placement placement) {
    if (&parent == m_Parent || !IsAlive()) return;
    // A node without a parent has no owner here to take it from, and a parent from its own subtree
    // would close a loop.
    if (!m_Parent || parent.IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " to " + parent.Path());
    if (placement == Placement::KeepWorld) {
        MoveKeepingPlace(parent);
    } else {
        MoveTo(parent);
    }
    RefreshActive();
}

// Leaves the activity flags alone: SetParent refreshes them once the node has its final place, so
// hooks do not see it halfway. Detach clears m_Parent, so the new parent is set after it.
void Node::MoveTo(Node& parent) {
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    if (IsActiveWithParent()) parent.m_ActiveChildren.push_back(this);
    MarkStale();
    parent.TellChildrensLayout();
}

// Needs a parent. The caller receives the only ownership, so dropping the result frees the whole
// subtree.
std::unique_ptr<Node> Node::Detach() {
    Node& parent = *std::exchange(m_Parent, nullptr);
    std::erase(parent.m_ActiveChildren, this);
    std::unique_ptr<Node> detached = TakeOut(parent.m_Children, *this);
    parent.TellChildrensLayout();
    return detached;
}

int Node::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    std::unique_ptr<Node> self = TakeOut(siblings, *this);
    // The index counts places after the node has been taken out: moving A to 2 in A B C D gives B
    // C A D. The clamp uses that shorter list too, so SetAsLastSibling can pass the full child
    // count.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    RelistInParent();
    m_Parent->TellChildrensLayout();
}

void Node::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(m_Parent->ChildCount());
}

// The dying flag comes first: it makes a nested call return at once and makes RefreshActive switch
// the subtree off. Components are shut down while Refs to them still work, and only then does the
// subtree expire. A node without a parent is expired but not handed over to be freed, as its
// memory belongs to whoever holds it.
void Node::Destroy() {
    if (!IsAlive() || std::exchange(m_IsDying, true)) return;
    RefreshActive();
    for (const Ref<Component>& component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        // An earlier hook may have removed it, or moved it to safety.
        if (component && component->GetNode().IsWithin(*this)) component->Shutdown();
    }
    ExpireSubtree();
    if (m_Parent) TheWorld().FreeAtEndOfFrame(Detach());
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children()) {
        // Hooks run by destroying one child may have destroyed a later one, whose Ref then reads
        // as empty.
        if (child) child->Destroy();
    }
}

void Node::ExpireSubtree() {
    Expire();
    for (const auto& component : m_Components) component->Expire();
    for (const auto& child : m_Children) child->ExpireSubtree();
}

void Node::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) != active) {
        // The parent's list is put right before RefreshActive, so hooks that walk the active
        // children see the new state.
        RelistInParent();
        TellParentsLayout();
    }
    RefreshActive();
}

void Node::RelistInParent() {
    if (m_Parent) Relist(m_Parent->m_ActiveChildren, m_Parent->m_Children, this, IsActiveWithParent());
}

void Node::RelistGraphic(const Component& component) {
    // Each graphic is compared as a Component pointer. A component that is no graphic is not
    // found, and nothing is relisted.
    const auto graphic =
        std::ranges::find(m_Graphics, &component, [](Graphic* each) -> const Component* { return each; });
    if (graphic != m_Graphics.end()) Relist(m_RunningGraphics, m_Graphics, *graphic, component.IsRunning());
}

void Node::RefreshActive() {
    // Every flag is settled before the first hook runs, since a hook may look at, or change, any part of the tree.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    // Two full passes: Create has been called on the whole batch before the first Refresh. The
    // Refs are tested each time because a hook may destroy components further on.
    for (const auto step : {&Component::Create, &Component::Refresh}) {
        for (const Ref<Component>& component : affected) {
            if (component) (component.Get()->*step)();
        }
    }
}

// A node without a parent comes out inactive, whatever its own flag. If the result is unchanged,
// nothing below can have changed either, so the walk stops there; a hidden child of a node being
// shown keeps its subtree out of `affected`. The flag is stored before the children are visited
// because they read it.
void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = IsActiveWithParent() && m_Parent && m_Parent->m_IsActiveInTree;
    if (active == m_IsActiveInTree) return;
    m_IsActiveInTree = active;
    for (const auto& component : m_Components) affected.emplace_back(*component);
    for (const auto& child : m_Children) child->SpreadActive(affected);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Node = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&attached)) m_Graphics.push_back(graphic);
    // The mask attached last is the one in force.
    if (auto* mask = dynamic_cast<Mask*>(&attached)) m_Mask = mask;
    TellLayout(LayoutChange::Rect);
    TellParentsLayout();
    // Refreshed only once the node pointer and the lists are set, since this may run hooks that
    // use them.
    attached.Refresh();
    return attached;
}

// m_RunningGraphics is not touched here, so a graphic must have stopped and been unlisted before.
// RelistGraphic could not find it afterwards.
void Node::RemoveComponent(Component& component) {
    std::erase(m_Graphics, &component);
    if (m_Mask == &component) m_Mask = nullptr;
    TheWorld().FreeAtEndOfFrame(TakeOut(m_Components, component));
    TellLayout(LayoutChange::Rect);
    TellParentsLayout();
}

Component* Node::FindComponent(Filter filter) const {
    for (const auto& component : m_Components) {
        if (filter(component.get())) return component.get();
    }
    return nullptr;
}

Component* Node::FindComponentAbove(Filter filter) const {
    Component* found = FindComponent(filter);
    return found || !m_Parent ? found : m_Parent->FindComponentAbove(filter);
}

// Both searches go by each descendant's own flag, so they also work on a subtree that is hidden as a whole.
Component* Node::FindComponentBelow(Filter filter, Search search) const {
    if (Component* found = FindComponent(filter)) return found;
    for (const auto& child : m_Children) {
        // Only children are tested, so the node where the search starts is looked at even if it is
        // inactive itself. An inactive child hides its whole subtree from the search.
        if (search == Search::ActiveOnly && !child->m_IsActiveSelf) continue;
        if (Component* found = child->FindComponentBelow(filter, search)) return found;
    }
    return nullptr;
}

// A node's own components come before those of its children, so Destroy shuts down from the top.
void Node::CollectComponents(Filter filter, Search search, std::vector<Component*>& found) const {
    for (const auto& component : m_Components) {
        if (filter(component.get())) found.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        if (search == Search::IncludeInactive || child->m_IsActiveSelf) child->CollectComponents(filter, search, found);
    }
}

}  // namespace engine
