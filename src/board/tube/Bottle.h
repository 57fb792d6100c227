// One tube on the board. Its operations are spread over files by concern, in the order of the groups below.
//
// Its own space is in board units, with the origin in the middle of its mouth (see TubeModel.h). Its parts lie in front
// of each other by `Node::orderOffset`: at rest the back is 1, the liquid 2 and 3, the glass 4, tags 8 and the tap 11.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/level/BottleData.h"
#include "board/tube/TubeModel.h"
#include "core/Kavri.h"

namespace engine {
class Particles;
struct ClipEvent;
}  // namespace engine

namespace Kavri {

class BottleBlock;
struct LayerSlotTable;
class BottleCover;
class BottleFrozen;
class BottleKeyHolder;
class BottleLayerHandler;
class BottleTag;
class Carpet;
class FakeBottle;
class IBottleFeatureTransform;
class IceFreeze;
class ITubeHost;
class LockBox;
class PropFloatInsideBottle;
class PropVariant;
class Refiller;
class SkeletonAnimationWorldOT;
class TubeGlass;
class TubeLiquid;
class WaterFlowPipe;
class WaterSteam;
class WaterUpController;
struct TubeShape;

/// Bottom first. The layers are shared with the level's record and with undo entries.
using Layers = std::vector<std::shared_ptr<ColorData>>;

class Bottle : public _BaseBehaviour {
public:
    explicit Bottle(TubeModel model = TubeModel::Ordinary) : model(model) {}
    Layout Build();

    // ---- Set-up and accessors: Bottle.cpp

    /// `host` is the board that it tells what happens to it, and asks what depends on the level; a tube without one
    /// stands alone.
    void Init(std::shared_ptr<BottleData> bottleData, Vec3 P, int id, Action onClick, Ref<ITubeHost> host = {});
    void ReleaseElements();
    /// In world space.
    void SetPos(float x, float y);
    Vec3 startPos() const;
    void UpdateLayerMask(bool isTutorial);
    void AddFeatureBottleTransform(Ref<IBottleFeatureTransform> item);
    void RemoveFeatureBottleTransform(Ref<IBottleFeatureTransform> item);

    bool IsCannotClick() const;
    bool IsCannotClickIsNotEmpty() const;
    bool IsCannotMoveUp() const;
    void LockClick(bool isLocked) { isLockClick = isLocked; }

    bool IsRescue() const;
    bool isSpecialBottle() const { return isLongBottle || isGiantBottle; }
    int ColorCount() const { return static_cast<int>(m_ListColor.size()); }
    int LastColor() const { return m_ListColor.at(m_ListColor.size() - 1)->CI; }
    int FirstColor() const { return m_ListColor.at(0)->CI; }
    bool IsSpecial() const { return bottleData && bottleData->IsSpecial(); }
    bool IsCustomSpecial() const { return bottleData && bottleData->OVBIM; }
    bool IsSpawn() const { return bottleData && bottleData->isSpawn(); }
    int NumInSpawnPool() const;
    Ref<BottleLayerHandler> LayerHandler();
    Ref<BottleLayerHandler> ElementLayerHandler() const { return elementLayerHandler; }

    // ---- Pour rules, hidden layers, keys and locks: BottleRules.cpp

    bool IsEmpty() const { return m_ListColor.empty(); }
    bool IsFull() const;
    /// Marks the tube done when it is true, and so does IsComplete.
    bool IsFullSameColor();
    bool IsComplete();
    bool IsSameColor() const;
    int NumWaterSameColor() const;
    bool IsCanAddColor(int colorCheck) const;
    int NumColorCanAdd() const;
    int NumColorCanRemove() const;
    int ColorNextSpawn() const;
    bool CanUnlockWithKey() const;

    void AddColor(int colorId, int numColor, bool haveAnim);
    void ResetAfterAddColor();
    void RemoveColor(int numColorRemove, bool haveAnim, bool isMoveLeft, Ref<Bottle> bottleIn, int clrId = 0);
    void CheckHaveKey(int numColorRemove);
    void ActiveKeys();
    void AddColorSpawn(int idColor);
    void RemoveColorSpawn();
    void ChangeColorSpawnbottle(int idColor);

    bool UnlockBlind();
    void UnLockRandomBlind();
    void RevealAllBlind();
    void ActiveBlindChallenge(bool isActive);

    void UnLockBottle();
    void RefreshLockVisibility();
    void UpdateWaterAds();

    // ---- Obstacles: BottleObstacles.cpp

    int CoverColor() const;
    int CountCover() const;
    void SetCountCover(int n);
    bool IsFrozen() const;
    int CountFrozen() const;
    void SetCountFrozen(int n);
    bool IsBlocked() const;
    bool IsTagBottle() const;
    int IdColorTagBottle() const;
    bool IsIceFreezeBottle() const;
    bool IsCarpet() const;
    bool IsLockBox() const;
    int IdLockBox() const;

    void RemoveCover(int colorID);
    void RemoveFrozen();
    void RemoveFrozenV2();
    void ShakeFrozen();
    void RemoveLockBox();
    void RemoveIceFreeze();
    void RemoveCarpet();
    void SetKeyAndLockBoxVisibility(bool val);
    void Cheat_UnlockIceAndCover();

    // ---- The shuffle helper: BottleShuffle.cpp

    void Shuffle();
    void OnShuffle();
    void RestoreColors(const Layers& previousColors);
    bool IsCanNotShuffleSpecial() const;

    // ---- Lifting, flying and pouring: BottleMotion.cpp

    void OnMoveUp(const Action& callback = {});
    void MoveBottle(Ref<Bottle> bottleIn, int numLiquid, bool isLeft, Color clrWaterSteam, const Action& waterStreamOut,
                    Action callbackLiquidDone);
    void MoveBottleBack(bool haveResetColor, bool isMoveFast, bool isActiveFakeBottle, const Action& callBack = {});
    /// Seconds into the clip at the tube's speed, or -1.
    float TimeToEvent(const std::string& animationName, const std::string& eventName) const;
    /// For a tube whose `numLiquid` layers have just been removed.
    float TimeToWaterPour(int numLiquid) const;
    /// The first stream into this tube that is not assigned; a new one if all are.
    Ref<WaterSteam> FreeStream();

    // ---- Rising water: BottleRise.cpp and BottleFloors.cpp

    void SetupWaterUp(bool isOtherBottleCutInLine, int numColorCanAdd);
    void ActiveWaterStream(int colorId, int numColor, bool isLeft, bool isDelay, bool isOtherBottleCutInLine,
                           bool isUndo, bool haveSound);
    void OnAnimWaterUp(int colorId, int numColor, float beginHeight, bool isOtherBottleCutInLine);
    void OnDoneWaterUp();
    void OnAnimWaterUpServiceFixbug(float beginHeight);
    void TestWaterUp();
    /// The main controller's. A pending or running rise is a delayed call on it.
    Ref<Node> waterUpHolder() const;
    int lastNumClrUp() const;
    int currentNumClrUp() const;
    /// Where a stream into this tube ends, in the tube's own space.
    float SurfaceHeight() const;
    /// The glassware of its kind and size.
    const TubeShape& Shape() const;
    /// Half the width of the part that takes its taps, in the tube's own units.
    float TapHalfWidth() const;

    Ref<WaterUpController> GetActiveWaterUpController() const;
    int GetFloorFillCount(Ref<WaterUpController> floor, int accumulatedBefore) const;
    int GetFirstFloorMaxCapacity() const;
    int GetNumWaterToFullTube() const;

    // ---- Completion: BottleCompletion.cpp

    void CheckTubeDone();
    void DisableVfx();
    Ref<Particles> vfxDone1() const;
    Ref<Particles> vfxDone2() const;
    /// The cork's clip of the completion style in use.
    static const char* BottleDone();

    // ---- Drawing the layers: BottleDrawing.cpp

    void ResetWaterColor(bool haveAnimBlind, bool isUndo);
    /// `indexWater` counts from 1.
    void SetColorWater(int indexWater, bool isBlind, bool isAnimUnlockBlind, Color body, Color surface,
                       Color highlight);
    /// SetColorWater in the colours of the layer at `slot`, which counts from 0.
    void DrawLayer(int slot, bool isBlind, bool isAnimUnlockBlind = false);
    /// Loops the resting clip for the present number of layers.
    void PlayIdle();
    void ActiveFakeBottle(bool isActive, bool isInit = false, bool isComplete = false);
    /// From the start of the completion to the end of the cork's clip.
    bool IsCorking() const { return m_IsCorking; }
    static void SetColorOverLifeTimeParticle(Ref<Particles> particles, Color start, Color end);
    void AnimIntro();
    void AnimationTag();
    void AnimationTagAds();

    // ---- State

    const TubeModel model;
    int id = 0;
    /// The designed position.
    Vec3 P{0};
    std::shared_ptr<BottleData> bottleData;
    Action onClick;
    Layers m_ListColor;
    /// By the record's slots, not by the layers.
    std::vector<std::shared_ptr<CustomColorData>> m_LstCustomColorData;
    int m_MaxColor = 0;
    /// Which of the skeleton's slots each layer paints, worked out once for the names of its slots.
    std::shared_ptr<LayerSlotTable> m_LayerSlots;
    Vec3 startPosNormal{0};
    Vec3 startPosSpawnPoolOver0{0};
    Vec3 startPosSpawnPoolEqual0{0};
    Vec3 startScale{1};

    bool isLongBottle = false;
    bool isGiantBottle = false;
    bool isMultiFloor = false;
    bool isLockBottle = false;
    bool isMiniBottle = false;
    /// Rewarded videos watched for this mini tube.
    int countRA = 0;
    bool isBlindChallenge = false;
    bool isUnLockBlindFormShuffle = false;
    int originIceCount = 0;

    bool isMoving = false;
    bool isDone = false;
    bool isWaterUp = false;
    bool isInProgressDone = false;
    bool isLockClick = false;
    bool IsPlayingAnimtionLockBox = false;
    bool IsPlayingAnimtionIceFreeze = false;
    /// The star chest gave a star for this tube's completion, which an undo takes back.
    bool hasEarnedStar = false;

    // ---- Obstacle views

    /// Each view on the tube, and the parent that it returns to when the fake tube goes.
    std::vector<std::pair<Ref<IBottleFeatureTransform>, Ref<Node>>> dictBottleFeatureTranform;
    Ref<BottleBlock> blockElement;
    Ref<BottleCover> coverElement;
    Ref<BottleFrozen> frozenElement;
    Ref<BottleKeyHolder> keyElement;
    Ref<BottleTag> tagElement;
    Ref<LockBox> lockBox;
    Ref<IceFreeze> objIceFreeze;
    Ref<Carpet> carpetAnim;
    Ref<Refiller> refiller;
    Ref<BottleLayerHandler> layerHandler;
    Ref<BottleLayerHandler> elementLayerHandler;

    // ---- Parts: BottleLayout.cpp. Those that a model lacks are empty.

    /// The first child, which holds all that is seen: the parent of covers, ice and blocks.
    Ref<Node> body;
    /// Tilts with the glass: the parent of tags and keys.
    Ref<Node> parentElement;
    /// The area that takes taps.
    Ref<Node> m_Btn;
    Ref<Text> txtId;
    Ref<SkeletonAnimationWorldOT> skeletonAnim;
    Ref<Node> sprLightTube;
    Ref<Node> tubeback;
    Ref<Node> outLine;
    Ref<FakeBottle> fakeBottle;
    Ref<Node> fakeBottleRoot;

    // One of each for every layer slot. The layout fills all three.
    std::vector<Ref<Node>> m_ListWater;
    std::vector<Ref<Node>> m_ListBlind;
    std::vector<Ref<Particles>> lstVfxUnLockBlind;

    Ref<Node> vfxBreakIceFrom;
    Ref<Node> vfxBreakIceTo;
    Ref<Node> adsObject;
    Ref<Node> lockObject;
    Ref<Node> waterAdsHoler;
    std::vector<Ref<Node>> lstWaterAds;
    Ref<SkeletonAnimationWorldOT> animTagAds;
    Ref<SkeletonAnimationWorldOT> animTap;
    Ref<PropVariant> propVariant;
    Ref<PropFloatInsideBottle> prop;

    Ref<WaterUpController> waterUpController;
    /// The lower floors, in filling order. Pipe i leads out of floor i.
    std::vector<Ref<WaterUpController>> listWaterUpPriority;
    std::vector<Ref<WaterFlowPipe>> listFlowPipes;
    /// The streams that pour into this tube.
    std::vector<Ref<WaterSteam>> lstWaterStream;
    /// The receiver's stream that this tube is pouring through.
    Ref<WaterSteam> waterStreamBottleIn;
    /// The lip.
    Ref<Node> boneFollowStream;
    /// How a spawn tube drops to its lower place once its pool is spent.
    Curve refillDropAnimCurve{{{0, 0, 0, 0}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}}};

private:
    struct MultiFloorStep {
        Ref<WaterUpController> floor;
        Ref<WaterFlowPipe> pipe;
        int count = 0;
    };
    using MultiFloorSteps = std::vector<MultiFloorStep>;

    // Bottle.cpp
    void OnCreate() override;
    void OnDestroy() override;

    // BottleObstacles.cpp
    /// The last hit: the ice's counter goes and the tube is free, while the ice still shatters.
    void BreakFrozenOpen(const Ref<BottleFrozen>& frozen);
    void SpawnCover(int coverClr);
    void SpawnTag();
    void SpawnKeyHolder();
    void SpawnFrozen();
    void SpawnBlock();

    // BottleMotion.cpp
    void LiquidOut(bool isMoveLeft, int numColor, Color stream, const Action& waterStreamOut, Action pourWaterDone);
    void LiquidOutV2(int numColor, const Action& waterStreamOut, const Action& pourWaterDone);
    void EndStream(int numColor, const Action& waterStreamOut);
    void TakeOff(bool isMirrored);
    void Land();
    void RefillFromPool();
    void PlaySettle();
    void FadeShadow(float alpha, float seconds);
    /// Lifts the parts above the resting tubes, and above another flying one if `isOverOther`.
    void SetFlyingOrders(bool isOverOther, int tapOffset);
    void SetRestOrders();
    /// Fades the glow of a lifted tube in or out.
    void ShowOutline(bool isShown);

    // BottleRise.cpp
    /// For Init, once the capacity and the layers are known: the body's speed, the rescue prop, the streams, the
    /// rising water and the pipes.
    void InitLiquid();
    void RestartBubbles();
    /// The board's ease for rises, and the game time at which its latest stream reaches a tube.
    Curve RiseCurve() const;
    float RiseArrival() const;

    // BottleFloors.cpp
    MultiFloorSteps BuildMultiFloorSteps(int numColorCanAdd) const;
    void SetupMultiFloorWaterUp(bool isOtherBottleCutInLine, int numColorCanAdd);
    void AnimateMultiFloorWaterUpSteps(size_t stepIndex, MultiFloorSteps steps, int colorId,
                                       bool isOtherBottleCutInLine, int seqId);
    void CancelMultiFloorAnimations();
    void ResetMultiFloorVisual();
    int FillOf(Ref<WaterUpController> floor) const;
    void PrepareFirstFloor(const MultiFloorSteps& steps, size_t from, bool isOtherBottleCutInLine);

    // BottleCompletion.cpp
    void OnDone();
    void Cork();
    void CheckDoneBottle();
    /// Whether a feature gave a star for this completion.
    bool EarnStar();
    /// Build subscribes it to the body's events.
    void HandleSkeletonEvent(const ClipEvent& event);

    // BottleLayout.cpp
    /// The layers that the body's skeleton is made for.
    int RigCapacity() const;
    Layout BuildGlass();
    Layout BuildEffects();
    Layout BuildLocks();
    Layout BuildWater();

    /// The board that holds it, which Init hands in; empty for a tube that stands alone.
    Ref<ITubeHost> m_Host;
    /// The light's scale as built, and mirrored for a pour to the left.
    Vec3 m_LightScaleRight{1};
    Vec3 m_LightScaleLeft{-1, 1, 1};
    Ref<TubeLiquid> m_Liquid;
    Ref<TubeGlass> m_Glass;
    Ref<Node> m_Shadow;
    Ref<Node> parentStream;
    Motion twnTap;
    int _multiFloorSeqId = 0;
    int _pendingMultiFloorColors = 0;
    /// From the start of the completion to the end of the cork's clip, which the fake tube must not cut short.
    bool m_IsCorking = false;
    /// The completion of the layers it holds has played: it plays again only once the tube has lost some.
    bool m_HasCompleted = false;
    bool m_IsListeningToBody = false;

    Ref<Particles> vfxDone1_v1;
    Ref<Particles> vfxDone2_v1;
    Ref<Particles> vfxDone1_v2;
    Ref<Particles> vfxDone2_v2;
    Ref<Particles> vfxDoneIlde;
    Ref<Particles> vfxBubble;
};

}  // namespace Kavri
