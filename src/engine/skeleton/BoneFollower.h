#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Skeleton;

/// Keeps its node, wherever that is in the tree, on a bone or slot of a skeleton.
class BoneFollower : public Component {
public:
    /// Without a skeleton it follows the nearest one above its node.
    explicit BoneFollower(std::string bone, Ref<Skeleton> skeleton = {}) : bone(std::move(bone)), skeleton(skeleton) {}

    /// Moves the node now, instead of at the frame's late update.
    void Follow();

    std::string bone;
    Ref<Skeleton> skeleton;
    bool followsRotation = true;

private:
    void OnLateUpdate(float /*delta*/) override { Follow(); }
};

}  // namespace engine
