#include "engine/skeleton/BoneFollower.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

/// The angle of a direction of the world, as a child of `node`'s parent would have to be turned to point along it.
float AngleAmongSiblings(const Node& node, Vec2 worldDirection) {
    const Ref<Node> parent = node.Parent();
    const Vec2 direction = parent ? parent->ToWorld().Inverse().Direction(worldDirection) : worldDirection;
    return Degrees(std::atan2(direction.y, direction.x));
}

}  // namespace

void BoneFollower::Follow() {
    Node& node = GetNode();
    if (!skeleton && node.Parent()) skeleton = node.Parent()->GetInParents<Skeleton>();
    if (!skeleton) return;

    const Affine world = skeleton->GetNode().ToWorld() * skeleton->PlaceOf(bone);
    node.SetPosition(world.origin);
    if (followsRotation) node.SetRotation(Vec3(Vec2(node.Rotation()), AngleAmongSiblings(node, world.x)));
}

}  // namespace engine
