#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

/// Plays a skeleton's animations by name, and calls back by name. A callback stays until it is replaced, so it runs at
/// every later start or completion of its animation. The skeleton is on the same node, or the first one below it:
///
///     Figure("chest").With<SkeletonAnimOT>().Bind(animChest)
class SkeletonWrapper : public engine::Component {
public:
    engine::Ref<engine::Skeleton> thisSkeletonControl();
    engine::Node& thisRect() const { return GetNode(); }

    /// The callbacks are stored after the animation has started, unless this is called from inside another callback.
    void SetAnimation(const std::string& animationName, bool loop = false, engine::Action completeAnimation = nullptr,
                      engine::Action startAnimation = nullptr);
    /// It has no defaults, since a literal name would otherwise be taken for the other form's `loop`.
    void SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                      engine::Action completeAnimation, engine::Action startAnimation, bool removeCallBack = false);
    void SetAnimation(const std::string& skinName, const char* animationName) = delete;

    void SetSkin(const std::string& skinName);
    void ChangeSkin(const std::string& skinName) { SetSkin(skinName); }
    void SetSkeletonDataAsset(std::shared_ptr<const engine::SkeletonData> asset);

    void AddCallBack(const std::string& anim, engine::Action callBack);
    void AddStartCallBack(const std::string& anim, engine::Action callBack);
    /// Both kinds.
    void RemoveCallBack(const std::string& anim);

    engine::Subject<const engine::ClipEvent&> onEventAction;

protected:
    void OnCreate() override { thisSkeletonControl(); }
    void ClearCallBacks();

private:
    using CallBacks = std::map<std::string, engine::Action>;

    void Hook();
    void AnimationState_Complete(const std::string& anim) const;
    void AnimationState_Start(const std::string& anim) const;
    void AnimationState_Event(const engine::ClipEvent& event);

    CallBacks callBackEndDic;
    CallBacks callBackStartDic;
    engine::Ref<engine::Skeleton> ske;
};

}  // namespace Kavri
