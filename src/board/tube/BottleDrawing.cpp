// Painting a tube's layers at rest, hidden layers and their reveal, the fake tube, and the tubes' entrance.
#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "board/liquid/FakeBottle.h"
#include "board/liquid/TubeGlass.h"
#include "board/liquid/TubeRig.h"
#include "board/liquid/WaterUpController.h"
#include "board/obstacle/BottleTag.h"
#include "board/obstacle/IBottleFeatureTransform.h"
#include "board/obstacle/Refiller.h"
#include "board/tube/Bottle.h"
#include "core/state/Game.h"
#include "core/state/GameConfig.h"
#include "engine/particles/Particles.h"
#include "fmt/format.h"
#include "ui/skeleton/SkeletonAnimationWorldOT.h"

namespace Kavri {
namespace {

// Matches skeleton slots to layers by name and gives them their tints, keeping the matches in one
// table per tube. ResetWaterColor starts the idle clip and walks the layers from the bottom;
// DrawLayer looks up each one's colours, and SetColorWater turns them into tints for the fake tube
// and the skeleton alike. A layer being uncovered is painted first and then faded in by a tween.
// ActiveFakeBottle swaps the skeleton for the still copy and moves the attached features along.
// Layers count from 0 in the tube's lists but from 1 in slot names and in SetColorWater.
constexpr float kRevealSeconds = 0.3f;
constexpr float kReflectionAlpha = 0.51f;
constexpr float kRefillerScale = 100;

// An id missing from the table comes out white, and the lookup adds no entry for it as operator[]
// would.
Color ColourOf(const std::map<int, Color>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? kWhite : found->second;
}

bool Contains(std::string_view name, const std::string& part) {
    return name.find(part) != std::string_view::npos;
}

struct LayerTints {
    Color body;
    Color surface;
    Color highlight;
};

/// Indices into a skeleton's slots.
struct RevealSlots {
    std::vector<size_t> body;
    std::vector<size_t> surface;
};

}  // namespace

/// What each slot of a tube's skeleton is to the layers, by its name: looking the names up takes longer than painting,
/// and the names stay while the skeleton does.
struct LayerSlotTable {
    // Each role is a bit of its own, so one slot can hold several for the same layer;
    // PaintLayerSlots decides which of them wins.
    enum Role : uint8_t { kBody = 1, kWaterr = 2, kSurface = 4, kHighlight = 8 };
    struct Marked {
        size_t slot;
        uint8_t roles;
    };

    /// The names that it was worked out for.
    std::vector<std::string_view> names;
    /// By the layer's index, from 1; each worked out when it is first painted.
    std::map<int, std::vector<Marked>> layers;
    /// The slots of each glint, by its index from 0.
    std::map<int, std::vector<size_t>> reflections;

    // Compares both the number of names and their order, because the table stores slot indices:
    // the same names in another order would send tints to the wrong slots.
    bool IsFor(std::span<const Skeleton::Slot> slots) const {
        return std::ranges::equal(slots, names, {}, &Skeleton::Slot::name);
    }

    const std::vector<Marked>& Layer(std::span<const Skeleton::Slot> slots, int indexWater) {
        // One step both finds and inserts the entry. A layer that matches no slot keeps its empty
        // list, so it is not searched for again, and the returned reference stays valid when other
        // layers are added because std::map does not move its elements.
        const auto [found, isNew] = layers.try_emplace(indexWater);
        std::vector<Marked>& marked = found->second;
        if (!isNew) return marked;
        const std::string bodyName = fmt::format("W{}/Normal color/", indexWater);
        const std::string restName = fmt::format("mat nuoc {} idle", indexWater);
        const std::string dividerName = fmt::format("VachNgan/Mn{}", indexWater);
        const std::string surfaceName = fmt::format("W{}/LightColor/", indexWater);
        const std::string highlightName = fmt::format("highlight {}", indexWater);
        for (size_t i = 0; i < slots.size(); ++i) {
            const std::string_view name = slots[i].name;
            uint8_t roles = 0;
            // The divider must match in full and counts only from the second layer: for layer 2
            // the slot "VachNgan/Mn2" belongs to the body, while layer 1 takes no divider. The
            // other two names may stand anywhere within the slot's name.
            if (Contains(name, bodyName) || Contains(name, restName) || (indexWater > 1 && name == dividerName))
                roles |= kBody;
            // This name carries no layer number, so the slot enters the list of every layer; on a
            // special tube the layer painted last decides its colour.
            if (name == "waterr") roles |= kWaterr;
            if (Contains(name, surfaceName)) roles |= kSurface;
            if (Contains(name, highlightName)) roles |= kHighlight;
            if (roles) marked.push_back({i, roles});
        }
        return marked;
    }

    const std::vector<size_t>& Reflection(std::span<const Skeleton::Slot> slots, int k) {
        const auto [found, isNew] = reflections.try_emplace(k);
        std::vector<size_t>& named = found->second;
        if (!isNew) return named;
        // The glints' names start two above their index, so k = 0 looks for "mat nuoc2". The whole
        // name must be equal, which keeps longer names that begin alike out of the list.
        const std::string reflection = fmt::format("mat nuoc{}", k + 2);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].name == reflection) named.push_back(i);
        }
        return named;
    }
};

namespace {

LayerSlotTable& TableFor(std::shared_ptr<LayerSlotTable>& table, std::span<const Skeleton::Slot> slots) {
    // When the names differ, the whole table is replaced and not just one entry, since every
    // stored index refers to the earlier slots. The caller's pointer is updated too, so the next
    // paint finds the new table.
    if (!table || !table->IsFor(slots)) {
        table = std::make_shared<LayerSlotTable>();
        for (const Skeleton::Slot& slot : slots) table->names.push_back(slot.name);
    }
    return *table;
}

/// Paints the skeleton's slots of one layer, and tells which of them a reveal fades.
RevealSlots PaintLayerSlots(LayerSlotTable& table, std::span<Skeleton::Slot> slots, int indexWater,
                            const LayerTints& tints, bool isSpecial) {
    RevealSlots painted;
    for (const auto& [i, roles] : table.Layer(slots, indexWater)) {
        Skeleton::Slot& slot = slots[i];
        // A slot gets one tint, from the first role that applies: body, then waterr on a special
        // tube, then surface, then highlight. Only body and surface slots are reported back, so
        // highlights and waterr take their final colour at once during a reveal.
        if (roles & LayerSlotTable::kBody) {
            slot.tint = tints.body;
            painted.body.push_back(i);
        } else if ((roles & LayerSlotTable::kWaterr) && isSpecial) {
            slot.tint = tints.body;
        } else if (roles & LayerSlotTable::kSurface) {
            slot.tint = tints.surface;
            painted.surface.push_back(i);
        } else if (roles & LayerSlotTable::kHighlight) {
            slot.tint = tints.highlight;
        }
    }
    return painted;
}

/// The glints on the glass, one for each slot; those over hidden layers take the hidden colour.
void PaintReflections(LayerSlotTable& table, std::span<Skeleton::Slot> slots, int slotsCount, int hiddenBelow) {
    const GameConfig& config = IDataExt::Config();
    for (int k = 0; k < slotsCount; ++k) {
        for (const size_t i : table.Reflection(slots, k)) {
            // With four glints and hiddenBelow = 3, glints 0 to 2 take the hidden colour and glint
            // 3 the light one. With hiddenBelow = 0 all of them take the light one.
            slots[i].tint = k < hiddenBelow ? config.colorBlind : config.colorLightWater.WithAlpha(kReflectionAlpha);
        }
    }
}

/// The layer that is being uncovered fades from the hidden colour into its own.
void FadeFromHidden(Bottle& tube, const Ref<Skeleton>& skeleton, const RevealSlots& reveal, const LayerTints& own) {
    const Color from = IDataExt::Config().colorBlind;
    const auto slots = skeleton->Slots();
    // PaintLayerSlots has just given these slots their own colours, so they are set back to the
    // hidden colour at once and the uncovered layer does not show before the tween's first step.
    for (const size_t i : reveal.body) slots[i].tint = from;
    for (const size_t i : reveal.surface) slots[i].tint = from;
    const Ref<Skeleton> target = skeleton;
    // The callback outlives this call, so it holds copies of the slot indices and the colours. It
    // checks the skeleton and fetches the slots anew at each step. At t = 0.5 a slot is halfway
    // between the hidden colour and its own.
    Tween(tube).Value(0, 1, kRevealSeconds, [target, reveal, from, own](float t) {
        if (!target) return;
        const auto all = target->Slots();
        for (const size_t i : reveal.body) all[i].tint = Lerp(from, own.body, t);
        for (const size_t i : reveal.surface) all[i].tint = Lerp(from, own.surface, t);
    });
}

}  // namespace

void Bottle::PlayIdle() {
    if (!skeletonAnim) return;
    // The finished clip needs all of this at once: the completion is over, no cork is on its way
    // in, and the glass says it is corked. A tube that is done but still being corked goes on with
    // the ordinary idle.
    if (isDone && !isInProgressDone && !m_IsCorking && m_Glass && m_Glass->isCorked) {
        return skeletonAnim->SetAnimation(rig::kIdleDone, true);
    }
    skeletonAnim->SetAnimation(isSpecialBottle() ? "idle" : rig::IdleClip(ColorCount()), true);
}

void Bottle::ResetWaterColor(bool haveAnimBlind, bool isUndo) {
    PlayIdle();
    const int layers = ColorCount();
    for (int i = 0; i < std::ssize(m_ListWater); ++i) {
        SetActive(m_ListWater[static_cast<size_t>(i)], i < layers);
        // The list of layer nodes can be longer than the list of colours, so the count is tested
        // before the colour is read: with four nodes and two colours, i = 2 never reaches
        // m_ListColor. A blind challenge hides every filled layer, whatever its own flag says.
        const bool isHidden = i < layers && (m_ListColor[static_cast<size_t>(i)]->IsBlind() || isBlindChallenge);
        if (i < layers) DrawLayer(i, isHidden, haveAnimBlind);
        // There may be fewer markers than layer nodes, hence the separate bound. Markers above the
        // filled layers are switched off here as well.
        if (i < std::ssize(m_ListBlind)) SetActive(m_ListBlind[static_cast<size_t>(i)], isHidden);
    }
    if (isSpecialBottle()) {
        if (isMultiFloor) {
            ResetMultiFloorVisual();
        } else if (waterUpController) {
            // An empty tube has no top colour to hand to the column, so the column is hidden and
            // not reset.
            if (layers == 0) {
                waterUpController->Hide();
            } else {
                waterUpController->ResetVisual(layers, LastColor());
            }
        }
    } else if (waterUpController) {
        // The body now shows what the column carried in.
        waterUpController->Hide();
    }
    if (isUndo && refiller) {
        // An undo can change whether the pool holds anything, so the refiller's scale, activity
        // and count are all set from the present number, and the tube is put back at its start
        // position.
        const bool hasPool = NumInSpawnPool() > 0;
        refiller->GetNode().SetScale(Vec3(hasPool ? kRefillerScale : 0));
        SetActive(refiller, hasPool);
        refiller->UpdatePool(NumInSpawnPool());
        GetNode().SetPosition(startPos());
    }
}

void Bottle::DrawLayer(int slot, bool isBlind, bool isAnimUnlockBlind) {
    // A slot outside the filled layers is ignored, since it has no colour to look up. Slot 0, the
    // bottom layer, goes on as index 1.
    if (slot < 0 || slot >= ColorCount()) return;
    const int colour = m_ListColor[static_cast<size_t>(slot)]->CI;
    SetColorWater(slot + 1, isBlind, isAnimUnlockBlind, ColourOf(Game().dictColor, colour),
                  ColourOf(Game().dictTopColor, colour), ColourOf(Game().dictHighLightColor, colour));
}

void Bottle::SetColorWater(int indexWater, bool isBlind, bool isAnimUnlockBlind, Color body, Color surface,
                           Color highlight) {
    const GameConfig& config = Config();
    const bool isTop = indexWater == ColorCount();
    // ResetWaterColor passes the same flag for every layer, so the test for the top one is what
    // limits the fade to a single layer.
    const bool isReveal = isTop && isAnimUnlockBlind;
    // Only the top hidden layer gets a surface and a highlight of its own; those beneath take one
    // flat colour, so no edge shows between them.
    const LayerTints tints = isBlind
                                 ? LayerTints{config.colorBlind, isTop ? config.colorBlindSurface : config.colorBlind,
                                              isTop ? config.colorBlindHighlight : config.colorBlind}
                                 : LayerTints{body, surface, highlight};

    // The fake tube is painted before the skeleton is looked for, so it gets its colours even when
    // there is no skeleton.
    if (fakeBottle) fakeBottle->SetWaterColor(indexWater, tints.body, tints.surface, tints.highlight);
    const Ref<Skeleton> skeleton = skeletonAnim ? skeletonAnim->thisSkeletonControl() : Ref<Skeleton>();
    if (!skeleton) return;

    LayerSlotTable& table = TableFor(m_LayerSlots, skeleton->Slots());
    const RevealSlots reveal = PaintLayerSlots(table, skeleton->Slots(), indexWater, tints, isSpecialBottle());
    // Every call repaints all the glints, not just this layer's, so after a full repaint from the
    // bottom up the top layer decides how they look.
    PaintReflections(table, skeleton->Slots(), m_MaxColor, isBlind ? ColorCount() : 0);
    if (isReveal) FadeFromHidden(*this, skeleton, reveal, {body, surface, highlight});
}

void Bottle::ActiveFakeBottle(bool isActive, bool isInit, bool isComplete) {
    // Where the level has no fake tube, or the tube is special, the skeleton is kept visible
    // whatever was asked for and the copy is left untouched.
    const bool isUsed = Game().isHaveFakeTube && fakeBottle && !isSpecialBottle();
    if (!isUsed) {
        SetActive(skeletonAnim, true);
        return;
    }
    // A cork that is still going in must not be cut short by the still copy.
    if (isActive && m_IsCorking) return;
    if (isInit) fakeBottle->Init();
    // The skeleton and the copy are switched in opposite directions, so exactly one of them shows.
    // The level, completion and cork below are passed on even when the copy is being switched off.
    SetActive(skeletonAnim, !isActive);
    fakeBottle->ActiveFakeBottle(isActive);
    fakeBottle->SetWaterLevel(ColorCount());
    fakeBottle->CompleteTube(isComplete);
    if (m_Glass) fakeBottle->SetCorkLook(m_Glass->isCap, m_Glass->capColor);
    for (const auto& [view, home] : dictBottleFeatureTranform) {
        if (!view) continue;
        // Features hang on whichever figure is visible: under the copy's root while it shows,
        // otherwise under the node recorded as their home. One that already has the right parent,
        // or has none to go to, stays where it is.
        const Ref<Node> parent = isActive ? fakeBottleRoot : home;
        if (parent && view->mainTransform().Parent() != parent) view->mainTransform().SetParent(*parent);
    }
}

void Bottle::SetColorOverLifeTimeParticle(Ref<Particles> particles, Color start, Color end) {
    if (!particles) {
        LogError("Target Particle System is not assigned!");
        return;
    }
    particles->spec.colorOverLife = {{0, start}, {1, end}};
}

void Bottle::AnimIntro() {
    // An empty tube has no water to settle, so it skips the clip; the tags still get their chance
    // to swing.
    if (!IsEmpty() && skeletonAnim) skeletonAnim->SetAnimation(rig::SettleClip(ColorCount()), false);
    AnimationTag();
    AnimationTagAds();
}

void Bottle::AnimationTag() {
    if (!IsTagBottle() || !tagElement || !tagElement->tagAnimation) return;
    const Ref<SkeletonAnimationWorldOT> tag = tagElement->tagAnimation;
    // The swing plays once and its end switches the tag to the "blank" clip. The callback holds
    // the tag itself and not the tube, and checks that it still exists.
    tag->SetAnimation("tag swing", false, [tag] {
        if (tag) tag->SetAnimation("blank", false);
    });
}

void Bottle::AnimationTagAds() {
    // This tag swings only on a mini tube that is still locked.
    if (!isLockBottle || !isMiniBottle || !animTagAds) return;
    const Ref<SkeletonAnimationWorldOT> tag = animTagAds;
    tag->SetAnimation("tag swing", false, [tag] {
        if (tag) tag->SetAnimation("blank", false);
    });
}

}  // namespace Kavri
