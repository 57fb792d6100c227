#pragma once

#include "core/Kavri.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

/// One order on the shelf, in canvas units: a bag that takes a completed tube of its colour, or in the second look a
/// card that a gift box drops onto. The level decides what happens to it, and when.
class SlotOrder : public _BaseBehaviour {
public:
    /// The colour of a locked slot.
    static constexpr int kNoColor = -1;
    /// How far below its origin it stands on the shelf.
    static constexpr float kFoot = 155;

    Layout Build();

    void Initialize(int colorIndex);
    /// It looks locked until the next Initialize.
    void Unlock();
    void PopIn();
    void OnIdleBox();
    void SetLayer(int layer);
    /// Draws the front of the bag over the tube that drops in.
    void SetActiveFront(bool active);

    void OnOpenBox(Action callback);
    void OnCloseBox(Action callback);
    void OnDoneV2();
    void ScalePreMoveOut(Action callback);
    void PlayDisappearAnimation();
    /// Whether a completed tube of this colour can go in now.
    bool CanTake(int colour) const;

    bool IsLocked = false;
    /// A tube is on its way in.
    bool isInProgressDone = false;
    /// While a tube is on its way in, what the bag waits for, for whoever asks why the board is not at rest.
    std::string_view completingStep;
    bool isDone = false;
    /// An extra bag is flying in to this slot: it already counts as that order, but takes no tube until it lands.
    bool isBagFlyingIn = false;
    int ColorID = kNoColor;
    /// In the second look, how long the gift box waits before it drops onto the filled card.
    float timeDelayAnimV2 = 0.8f;
    /// A tap on the bag while it is locked: the level offers the extra bag.
    Action onTapLocked;

private:
    void OnStart() override;
    void OnDestroy() override;
    Node& Look() const;
    void DropBox();
    /// Plays one of the bag's clips, and calls back once it has had its length.
    void PlayBagClip(const char* clip, Action callback);

    Ref<SkeletonAnimationWorldOT> skeletonAnim;
    Ref<Image> imgFront;
    Ref<Button> btn;
    Ref<Node> animV2Holder;
    Ref<Image> imgSlotv2;
    Ref<SkeletonAnimationWorldOT> skeletonAnimBoxV2;
    bool isV2 = false;
    Ref<Node> currentObjFX;
};

}  // namespace Kavri
