/*
 * Finds a skeleton on first use, listens to it, and routes the start and completion of each
 * animation by name to one of two maps of callbacks. SetAnimation plays an animation and fills
 * both maps for its name. The skeleton's other events are passed on through onEventAction. While
 * no skeleton is found, playing and changing the skin or data have no effect, and the next call
 * searches again.
 */
#include "ui/skeleton/SkeletonWrapper.h"

namespace Kavri {

using namespace engine;

namespace {

void Run(const std::map<std::string, Action>& callBacks, const std::string& anim) {
    const auto entry = callBacks.find(anim);
    if (entry == callBacks.end() || !entry->second) return;
    // A copy, because a callback may replace itself or hide the skeleton.
    const Action callBack = entry->second;
    callBack();
}

}  // namespace

Ref<Skeleton> SkeletonWrapper::thisSkeletonControl() {
    if (!ske) {
        ske = GetNode().GetInChildren<Skeleton>(Search::IncludeInactive);
        // Hooked in the same step as it is found, so that later calls do not subscribe again and
        // run each callback twice.
        if (ske) Hook();
    }
    return ske;
}

void SkeletonWrapper::Hook() {
    ske->onComplete.Subscribe(this, [this](const std::string& anim) { AnimationState_Complete(anim); });
    ske->onStart.Subscribe(this, [this](const std::string& anim) { AnimationState_Start(anim); });
    ske->onEvent.Subscribe(this, [this](const ClipEvent& event) { AnimationState_Event(event); });
}

void SkeletonWrapper::SetAnimation(const std::string& animationName, bool loop, Action completeAnimation,
                                   Action startAnimation) {
    // Returns before the callbacks are stored, so without a skeleton the completion passed in is
    // dropped and nothing may wait for it.
    if (!thisSkeletonControl()) return LogInfo("null skeleton");
    ske->Play(animationName, loop);
    AddCallBack(animationName, std::move(completeAnimation));
    AddStartCallBack(animationName, std::move(startAnimation));
}

void SkeletonWrapper::SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                                   Action completeAnimation, Action startAnimation, bool /*removeCallBack*/) {
    SetSkin(skinName);
    SetAnimation(animationName, loop, std::move(completeAnimation), std::move(startAnimation));
}

void SkeletonWrapper::SetSkin(const std::string& skinName) {
    if (thisSkeletonControl()) ske->SetSkin(skinName);
}

void SkeletonWrapper::SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> asset) {
    if (thisSkeletonControl()) ske->SetData(std::move(asset));
}

void SkeletonWrapper::AddCallBack(const std::string& anim, Action callBack) {
    // An empty callback overwrites too, and Run then skips it: playing "open" with a completion
    // and later without one leaves no completion for "open".
    callBackEndDic[anim] = std::move(callBack);
}

void SkeletonWrapper::AddStartCallBack(const std::string& anim, Action callBack) {
    callBackStartDic[anim] = std::move(callBack);
}

void SkeletonWrapper::RemoveCallBack(const std::string& anim) {
    callBackEndDic.erase(anim);
    callBackStartDic.erase(anim);
}

void SkeletonWrapper::ClearCallBacks() {
    callBackEndDic.clear();
    callBackStartDic.clear();
}

void SkeletonWrapper::AnimationState_Complete(const std::string& anim) const {
    Run(callBackEndDic, anim);
}

void SkeletonWrapper::AnimationState_Start(const std::string& anim) const {
    Run(callBackStartDic, anim);
}

void SkeletonWrapper::AnimationState_Event(const ClipEvent& event) {
    onEventAction.Emit(event);
}

}  // namespace Kavri
