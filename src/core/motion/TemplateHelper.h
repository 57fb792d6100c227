#pragma once

#include "engine/ui/Layout.h"

namespace Kavri {

using namespace engine;

/// Making and removing objects that come and go often. A template that was set up is pooled; any other is built and
/// destroyed each time.
struct TemplateHelper {
    static void SetUpTemplate(const Template& objectTemplate, int initNumber = 0);
    /// The same, its objects made over the next frames.
    static void SetUpTemplateOverFrames(const Template& objectTemplate, int initNumber);

    /// At the parent's origin, unrotated. Without a parent, in the active scene.
    static Node& Clone(const Template& objectTemplate, AnyNode parent = nullptr);
    template <class T>
    static Ref<T> Clone(const Template& objectTemplate, AnyNode parent = nullptr) {
        return Clone(objectTemplate, parent).Get<T>();
    }

    // A template has no place of its own, so these take after a model.
    /// With the model's world position and rotation.
    static Node& CloneTransform(const Template& objectTemplate, const Node& model);
    /// Beside the model, with its transform and rectangle.
    static Node& CloneUIElement(const Template& objectTemplate, const Node& model);
    /// With the model's sprite.
    static Node& CloneRenderer(const Template& objectTemplate, const Image& model);

    /// Back to its pool, if it came from one. Its tweens run on. An empty object is passed over.
    static void Destroy(AnyNode object);
};

}  // namespace Kavri
