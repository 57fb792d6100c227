// A node's geometry. World transforms and sizes are worked out on demand; below a stale node, every node is stale.
#include "engine/scene/Node.h"

namespace engine {

Vec3 Node::Position() const {
    // Must come before m_WorldZ is read, since ToWorld() is what brings that up to date.
    const Vec2 origin = ToWorld().origin;
    return {origin, m_WorldZ};
}

void Node::SetPosition(Vec3 world) {
    if (!m_Parent) return SetLocalPosition(world);
    SetLocalPosition(Vec3(m_Parent->WorldToLocal(world), world.z - m_Parent->Position().z));
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + m_AnchoredPosition, m_Z};
}

void Node::SetLocalPosition(Vec3 local) {
    Change(m_Z, local.z);
    SetAnchoredPosition(Vec2(local) - AnchorPoint());
}

void Node::SetScale(Vec3 scale) {
    Change(m_Scale, scale);
}

Vec2 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * Vec2(m_Scale) : Vec2(m_Scale);
}

void Node::SetRotation(Vec3 degrees) {
    Change(m_Rotation, degrees);
}

Vec3 Node::WorldRotation() const {
    return m_Parent ? m_Parent->WorldRotation() + m_Rotation : m_Rotation;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    const bool changed = Change(m_AnchorMin, min);
    // Both changes have to be applied, so the second call stands before the `||`, where it cannot
    // be skipped.
    if (!(Change(m_AnchorMax, max) || changed)) return;
    TellLayout(LayoutChange::Rect);
    TellParentsLayout();
}

void Node::SetPivot(Vec2 pivot) {
    if (Change(m_Pivot, pivot)) TellParentsLayout();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (Change(m_AnchoredPosition, position)) TellParentsLayout();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (!Change(m_SizeDelta, delta)) return;
    TellLayout(LayoutChange::Rect);
    TellParentsLayout();
}

void Node::SetSize(Vec2 size) {
    // In a parent 100 wide with anchors at 0 and 1, a width of 80 is stored as a delta of -20.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 with a centred pivot give a delta of -20 and a position of 0.
    SetAnchoredPosition(min + (max - min) * m_Pivot);
}

void Node::MoveKeepingPlace(Node& parent) {
    // All four are read before the move, after which they would be worked out against the new
    // parent.
    const Vec3 position = Position();
    const Vec3 rotation = WorldRotation();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    MoveTo(parent);

    SetSize(size);
    SetPosition(position);
    // World rotations add up, so 90 degrees under a parent at 30 becomes 60.
    SetRotation(rotation - parent.WorldRotation());
    // Under a parent of no size nothing can keep its own, so it keeps its local scale.
    const Vec2 parentScale = parent.WorldScale();
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(Vec3(scale / parentScale, m_Scale.z));
}

Vec2 Node::AnchorPoint() const {
    // The pivot picks the point between the anchors: anchors 0.5 and 1 with pivot 0.5 give 0.75 of
    // the parent's rectangle.
    return m_Parent ? m_Parent->LocalRect().At(glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot)) : Vec2(0);
}

Vec2 Node::AnchorSpan() const {
    // Anchors that coincide span nothing, so the size delta is then the size itself.
    return m_Parent ? m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : Vec2(0);
}

template <class T>
bool Node::Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    MarkStale();
    return true;
}

void Node::MarkStale() {
    // Recompute freshens the parent before the node, so a stale node has no fresh one below it and
    // the walk can stop. Layouts hear of it once, until the node is read again.
    if (std::exchange(m_IsStale, true)) return;
    TellLayout(LayoutChange::Size);
    for (const auto& child : m_Children) child->MarkStale();
}

void Node::Recompute() const {
    Affine local = Affine::Place(AnchorPoint() + m_AnchoredPosition, m_Rotation.z, m_Scale);
    if (m_Rotation.x != 0 || m_Rotation.y != 0) {
        // At 60 degrees about y the x factor is 0.5; beyond 90 it turns negative, which mirrors.
        const Vec2 squash(std::cos(Radians(m_Rotation.y)), std::cos(Radians(m_Rotation.x)));
        local.x *= squash;
        local.y *= squash;
    }
    m_Size = AnchorSpan() + m_SizeDelta;
    m_ToWorld = m_Parent ? m_Parent->ToWorld() * local : local;
    // The parent's depth is read directly, which is right only because the calls above have
    // already refreshed the parent.
    m_WorldZ = m_Parent ? m_Parent->m_WorldZ + m_Z : m_Z;
    m_IsStale = false;
}

}  // namespace engine
