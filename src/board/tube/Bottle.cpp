// Setting a tube up for a level, the gates that a tap goes through, and the small accessors.
#include "board/tube/Bottle.h"

#include "board/liquid/WaterUpController.h"
#include "board/obstacle/BottleBlock.h"
#include "board/obstacle/BottleCover.h"
#include "board/obstacle/BottleFrozen.h"
#include "board/obstacle/BottleKeyHolder.h"
#include "board/obstacle/BottleLayerHandler.h"
#include "board/obstacle/BottleTag.h"
#include "board/obstacle/Carpet.h"
#include "board/obstacle/IBottleFeatureTransform.h"
#include "board/obstacle/IceFreeze.h"
#include "board/obstacle/LockBox.h"
#include "board/obstacle/Refiller.h"
#include "board/rescue/PropVariant.h"
#include "board/tube/ITubeHost.h"
#include "core/motion/TemplateHelper.h"
#include "core/motion/TweenControl.h"
#include "core/state/Game.h"
#include "engine/particles/Particles.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {

namespace {

/// How far a spawn tube sinks at rest: a little while its pool still holds colours, further once it is spent.
constexpr float kSpawnDropWithPool = 0.5f;
constexpr float kSpawnDropSpent = 0.75f;

void DestroyView(AnyNode view) {
    if (view) view->Destroy();
}

}  // namespace

// Notes the parent that each view has now, inactive views included, since a view's parent may
// change later. Views spawned afterwards enter the list through AddFeatureBottleTransform.
void Bottle::OnCreate() {
    dictBottleFeatureTranform.clear();
    for (const auto& view : GetNode().GetAllInChildren<IBottleFeatureTransform>(Search::IncludeInactive)) {
        dictBottleFeatureTranform.emplace_back(view, view->mainTransform().Parent());
    }
    if (!propVariant) propVariant = GetNode().GetInChildren<PropVariant>(Search::IncludeInactive);
}

void Bottle::OnDestroy() {
    TweenControl::KillAllTweenTrans(*this);
}

// Can run again on a tube that has already been used: flags, effects and old obstacles are cleared
// before the new record is applied. The record has to be stored before the obstacle queries below,
// which read it, and the capacity and layers have to be filled before the liquid is set up.
// `position` is only stored in P here; SetPos is what places the node.
void Bottle::Init(std::shared_ptr<BottleData> data, Vec3 position, int tubeId, Action onClickTube,
                  Ref<ITubeHost> host) {
    id = tubeId;
    m_Host = std::move(host);
    isLongBottle = isGiantBottle = isLockBottle = isMiniBottle = false;
    isUnLockBlindFormShuffle = IsPlayingAnimtionLockBox = IsPlayingAnimtionIceFreeze = false;
    isMoving = isDone = isWaterUp = isInProgressDone = isLockClick = false;
    hasEarnedStar = m_HasCompleted = false;
    DisableVfx();

    P = position;
    bottleData = std::move(data);
    onClick = std::move(onClickTube);
    isLongBottle = bottleData->isLongBottle;
    isGiantBottle = bottleData->isBigBottle;
    isLockBottle = bottleData->hasVideo;
    isBlindChallenge = Game().specialGameplay == SpecialGameplay::Blind;

    if (Game().isHaveMiniTube) {
        // Version 1 makes the tube mini in every case, version 0 only while a host says that a
        // tube can be added, and any other version not at all.
        isMiniBottle = Game().miniTubeVer == 1 || (Game().miniTubeVer == 0 && m_Host && m_Host->CanAddTube());
    }
    countRA = 0;
    SetActive(outLine, false);

    if (m_Btn) {
        auto& trigger = m_Btn->GetOrAdd<PointerTarget>();
        // Without clearing, each further Init would add a handler and one tap would call onClick
        // several times. The handler reads isLockClick and onClick at the time of the tap, so
        // later changes to them take effect.
        trigger.onDown.Clear();
        trigger.onDown.Subscribe(*this, [this](const PointerEvent&) {
            if (!isLockClick && onClick) onClick();
        });
    }

    // The last level's obstacles have to go before the spawning below, which would otherwise add
    // to them.
    ReleaseElements();
    for (const Ref<Node>& overlay : m_ListBlind) SetActive(overlay, false);
    DestroyView(lockBox);
    DestroyView(carpetAnim);
    DestroyView(objIceFreeze);
    DestroyView(refiller);
    lockBox = {};
    carpetAnim = {};
    objIceFreeze = {};
    refiller = {};
    for (const Ref<Particles>& reveal : lstVfxUnLockBlind) SetActive(reveal, true);

    m_MaxColor = bottleData->Capacity();
    m_ListColor.clear();
    m_LstCustomColorData.clear();
    // The two lists are indexed differently: a record of 4 slots with 2 filled gives 2 layers but
    // 4 custom entries, some of which may be null.
    for (const WaterData& slot : bottleData->C) {
        if (slot.BIM) m_ListColor.push_back(slot.BIM);
        m_LstCustomColorData.push_back(slot.CBIM);
    }

    if (CoverColor() >= 0) SpawnCover(CoverColor());
    if (IsTagBottle()) SpawnTag();
    if (std::ranges::any_of(m_LstCustomColorData, [](const auto& key) { return key && key->KLT > 0; })) {
        SpawnKeyHolder();
    }

    InitLiquid();
    ResetWaterColor(false, false);
    ActiveKeys();
    if (IsFrozen()) SpawnFrozen();
    RefreshLockVisibility();

    SetActive(waterAdsHoler, Game().isHaveMiniTube && isLockBottle && isMiniBottle);
    UpdateWaterAds();
    if (IsBlocked()) SpawnBlock();

    startScale = GetNode().Scale();
    if (txtId) {
        txtId->SetText(std::to_string(id));
        SetActive(txtId, false);
    }
    ActiveFakeBottle(true, true, false);
    SetActive(animTap, Game().specialGameplay == SpecialGameplay::Tap);
}

// Empties each obstacle field, and does nothing for those already empty. Tweens are killed and the
// entry in the feature list is dropped before the view is destroyed, so neither goes on referring
// to a view that has gone.
void Bottle::ReleaseElements() {
    const auto release = [this](auto& view) {
        if (!view) return;
        TweenControl::KillAllTweenTrans(view);
        RemoveFeatureBottleTransform(view);
        TemplateHelper::Destroy(view);
        view = {};
    };
    release(blockElement);
    release(coverElement);
    release(frozenElement);
    // Keys and their meshes have tweens of their own, killed here while the holder can still list
    // them.
    if (keyElement) {
        for (const Ref<Node>& key : keyElement->listKey) TweenControl::KillAllTweenTrans(key);
        for (const Ref<Image>& mesh : keyElement->listMeshKey) TweenControl::KillAllTweenTrans(mesh);
    }
    release(keyElement);
    release(tagElement);
    elementLayerHandler = {};
}

// Works out all three resting places at once, then moves to the one that applies. For y = 3 a
// spawn tube rests at 2.5 while its pool holds colours and at 2.25 once it is spent. Call it after
// Init, because startPos needs the record to recognise a spawn tube.
void Bottle::SetPos(float x, float y) {
    GetNode().SetPosition(Vec3(x, y, 0));
    const Vec3 rest = GetNode().Position();
    startPosNormal = rest;
    startPosSpawnPoolOver0 = rest - Vec3(0, kSpawnDropWithPool, 0);
    startPosSpawnPoolEqual0 = rest - Vec3(0, kSpawnDropSpent, 0);
    GetNode().SetPosition(startPos());
}

// Chosen afresh on each call, so the resting place changes when the pool runs out, without another
// SetPos.
Vec3 Bottle::startPos() const {
    if (!IsSpawn()) return startPosNormal;
    return NumInSpawnPool() > 0 ? startPosSpawnPoolOver0 : startPosSpawnPoolEqual0;
}

void Bottle::UpdateLayerMask(bool isTutorial) {
    // Lifted into the UI's layer, the tube stands above the dimmer that a helper lays over the board.
    if (!body) return;
    if (isTutorial) {
        body->drawOrder = DrawOrder{Layer::Ui, 0};
    } else {
        body->drawOrder.reset();
    }
}

// A view that is already listed keeps its first recorded parent, even if it hangs elsewhere by
// now.
void Bottle::AddFeatureBottleTransform(Ref<IBottleFeatureTransform> item) {
    if (!item) return;
    const auto known =
        std::ranges::find(dictBottleFeatureTranform, item, &decltype(dictBottleFeatureTranform)::value_type::first);
    if (known == dictBottleFeatureTranform.end()) {
        dictBottleFeatureTranform.emplace_back(item, item->mainTransform().Parent());
    }
}

// Also sweeps out entries whose view has become empty, whichever item is asked for.
void Bottle::RemoveFeatureBottleTransform(Ref<IBottleFeatureTransform> item) {
    std::erase_if(dictBottleFeatureTranform, [&](const auto& entry) { return !entry.first || entry.first == item; });
}

// Being empty is enough to refuse here, whereas IsCannotClickIsNotEmpty does not ask about it. Of
// the special tubes only tagged and spawn ones pass the second test, and a lock box or carpet
// still refuses those.
bool Bottle::IsCannotClick() const {
    if (IsEmpty() || isMoving || isDone || isSpecialBottle()) return true;
    if (IsSpecial() && !IsTagBottle() && !IsSpawn()) return true;
    return IsLockBox() || IsCarpet();
}

// A special tube that is not blocked, tagged, ice-freeze, carpeted or a spawn tube is refused
// outright; every other tube is refused only once it is done.
bool Bottle::IsCannotClickIsNotEmpty() const {
    if (!IsSpecial() || IsBlocked() || IsTagBottle() || IsIceFreezeBottle()) return isDone;
    if (IsCarpet()) return isDone;
    // A cover or ice takes nothing; a spawn tube never completes.
    return IsSpawn() ? isDone : true;
}

// Asks only about contents and obstacles, not whether the tube is moving or done, so it does not
// replace IsCannotClick. A negative cover colour means no cover.
bool Bottle::IsCannotMoveUp() const {
    return IsEmpty() || CoverColor() >= 0 || IsBlocked() || IsFrozen() || IsLockBox() || IsCarpet() ||
           IsIceFreezeBottle();
}

bool Bottle::IsRescue() const {
    return propVariant && propVariant->id >= 0;
}

// -1 marks a tube that is no spawn tube, which keeps it apart from 0, a spawn tube with a spent
// pool.
int Bottle::NumInSpawnPool() const {
    return IsSpawn() ? static_cast<int>(bottleData->OBIM[0].NC.size()) : -1;
}

Ref<BottleLayerHandler> Bottle::LayerHandler() {
    if (!layerHandler) layerHandler = GetNode().GetOrAdd<BottleLayerHandler>();
    return layerHandler;
}

}  // namespace Kavri
