/*
 * Puts ObjectPool behind a few calls: the set-up methods fill a pool for a template, the clone
 * methods spawn from it and then copy what the pool does not set from a model, and Destroy hands
 * the object back.
 */
#include "core/motion/TemplateHelper.h"

#include "base/Log.h"
#include "core/motion/ObjectPool.h"

namespace Kavri {

void TemplateHelper::SetUpTemplate(const Template& objectTemplate, int initNumber) {
    // An empty template ends the call with a log line, so no pool is made for it.
    if (!objectTemplate) return LogInfo("The template is null");
    ObjectPool::CreatePool(objectTemplate, initNumber);
}

void TemplateHelper::SetUpTemplateOverFrames(const Template& objectTemplate, int initNumber) {
    if (!objectTemplate) return LogInfo("The template is null");
    ObjectPool::CreatePoolOverFrames(objectTemplate, initNumber);
}

Node& TemplateHelper::Clone(const Template& objectTemplate, AnyNode parent) {
    return ObjectPool::Spawn(objectTemplate, parent);
}

Node& TemplateHelper::CloneTransform(const Template& objectTemplate, const Node& model) {
    // With no parent, the model's world position and rotation can be handed over as they are.
    return ObjectPool::Spawn(objectTemplate, nullptr, model.Position(), model.WorldRotation());
}

Node& TemplateHelper::CloneUIElement(const Template& objectTemplate, const Node& model) {
    Node& object = ObjectPool::Spawn(objectTemplate, model.Parent(), model.LocalPosition(), model.Rotation());
    // Spawn takes only parent, position and rotation, so scale and rectangle are copied
    // afterwards.
    object.SetScale(model.Scale());
    object.SetAnchoredPosition(model.AnchoredPosition());
    object.SetSizeDelta(model.SizeDelta());
    return object;
}

Node& TemplateHelper::CloneRenderer(const Template& objectTemplate, const Image& model) {
    Node& object = Clone(objectTemplate);
    // The template needs an Image, as the result of Get is used unchecked.
    object.Get<Image>()->sprite = model.sprite;
    return object;
}

void TemplateHelper::Destroy(AnyNode object) {
    ObjectPool::Recycle(object);
}

}  // namespace Kavri
