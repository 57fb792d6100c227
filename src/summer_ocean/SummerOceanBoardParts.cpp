/*
 * Turns pointer events on the sand cells into dig callbacks, and carries a found shape from the
 * sand to its slot in the table. The board sets up cells and shapes through their Init methods,
 * and a cell reports a dig only through the callback it was given. A found shape needs a slot
 * reserved in the table first; HandleMoveToTarget then runs the flight as one routine, which
 * lights the slot on landing and calls back at the end. Shapes found earlier skip the flight and
 * fill their slots directly.
 */
#include "summer_ocean/SummerOceanBoardParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Kavri.h"
#include "core/record/PlayerSecret.h"
#include "summer_ocean/SummerOceanAudioPlayer.h"
#include "summer_ocean/SummerOceanConfig.h"
#include "summer_ocean/SummerOceanController.h"
#include "summer_ocean/SummerOceanPopups.h"
#include "ui/kit/Kit.h"

namespace Kavri {

namespace {

constexpr Color kSand = Color::Hex(0xF4D58D);

const SummerOceanConfig& TheConfig() {
    return SummerOceanConfig::Shipped();
}

float InOutCubic(float u) {
    // The clamp matters to the flight, whose last frame may run past the end of a leg. The curve
    // is slow at both ends: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375.
    u = std::clamp(u, 0.0f, 1.0f);
    return u < 0.5f ? 4 * u * u * u : 1 - std::pow(2 - 2 * u, 3.0f) / 2;
}

}  // namespace

// A sine of `vibrato` half swings that fades linearly to zero, with the negative ones scaled by
// `elasticity`. With 0.2 s, 4 and 0.5, the first peak at 0.025 s is 1 * 0.875, and the first dip
// at 0.075 s is -1 * 0.625 * 0.5 = -0.3125. From the end on it is 0, so the target is back at
// rest.
float PunchAt(float elapsed, float duration, int vibrato, float elasticity) {
    if (duration <= 0 || elapsed >= duration) return 0;
    const int n = std::max(1, vibrato);
    const float k = std::clamp(elasticity, 0.0f, 1.0f);
    const float s = std::sin(elapsed / duration * static_cast<float>(n) * std::numbers::pi_v<float>);
    return s * (1 - elapsed / duration) * (s < 0 ? k : 1);
}

// ---- A cell

Layout SummerOceanGridCellView::Build() {
    const SummerOceanConfig& config = TheConfig();
    std::vector<Layout> looks;
    // A little larger than the cell, so that no gap between two shows what lies under the sand.
    for (const std::string& look : config.cellLooks)
        looks.push_back(Picture(look).Size(kSize + 10, kSize + 10).Bind(cellTypeVisuals));
    return Group(Group(std::move(looks)).Size(kSize, kSize).Bind(visualRoot), kit::SparkleBurst(kSand).Bind(exploreFx),
                 Layout().Size(kSize, kSize).AsButton().Named("Sand").Bind(button))
        .Size(kSize, kSize);
}

void SummerOceanGridCellView::OnCreate() {
    button->onDown.Subscribe(this, [this](const PointerEvent&) { OnPressed(); });
    button->onEnter.Subscribe(this, [this](const PointerEvent&) { isMouseEntered = true; });
    button->onLeave.Subscribe(this, [this](const PointerEvent&) { OnLeft(); });
    button->onUp.Subscribe(this, [this](const PointerEvent&) { OnReleased(); });
}

void SummerOceanGridCellView::Init(int index, int x, int y, Action click, SummerOceanGridCellType type) {
    isMouseEntered = false;
    // A press or crumble still running from the cell's former use would go on changing the scale
    // that is reset next.
    KillTweens(*visualRoot);
    visualRoot->SetScale(1);
    exploreFx->Stop();
    exploreFx->Clear();
    cellIndex = index;
    cellX = x;
    cellY = y;
    onClick = std::move(click);
    cellType = type;
    for (const Ref<Node>& look : cellTypeVisuals) look->SetActive(false);
    const auto lookIndex = static_cast<size_t>(type);
    // The type's number is the index into the looks, so their order in the configuration must
    // follow the enum. A type beyond the list leaves every look off.
    if (lookIndex < cellTypeVisuals.size()) cellTypeVisuals[lookIndex]->SetActive(true);
    // Init takes no state, so this reads the one left by the last SetState: a cell already dug
    // loses its sand at once, without the crumble.
    ApplyVisual(true);
}

void SummerOceanGridCellView::SetState(SummerOceanGridCellState state, bool interactable) {
    isInteractable = interactable;
    // A cell locked while pressed would otherwise stay at the pressed scale, because OnLeft and
    // OnReleased restore it only while the cell is interactable.
    if (!interactable) ScaleSand(1);
    status = state;
    ApplyVisual(false);
}

// Without `canHide` a dug cell keeps its sand for the moment, so that PlayAnimExploreCell has
// something to crumble. Correct and Wrong count as dug; Closed and Shape bring the sand back.
void SummerOceanGridCellView::ApplyVisual(bool canHide) {
    const bool isDug = status == SummerOceanGridCellState::Correct || status == SummerOceanGridCellState::Wrong;
    if (!isDug) {
        visualRoot->SetActive(true);
    } else if (canHide) {
        visualRoot->SetActive(false);
    }
}

// Call it after SetState, not before: locking the cell goes through ScaleSand, which kills the
// tweens of the same node and so would cut the crumble short.
void SummerOceanGridCellView::PlayAnimExploreCell() {
    exploreFx->Play();
    // The sand crumbles rather than vanishing.
    Tween(*visualRoot).ScaleTo(0.2f, 0.15f).Ease(Ease::InBack).OnComplete([this] {
        visualRoot->SetActive(false);
        // The hidden sand goes back to full size, ready for the next time it is shown.
        visualRoot->SetScale(1);
    });
}

void SummerOceanGridCellView::ScaleSand(float scale) {
    if (!GetNode().IsActiveInTree()) return;
    KillTweens(*visualRoot);
    Tween(*visualRoot).ScaleTo(scale, kPressSeconds).Ease(Ease::Linear).RealTime();
}

void SummerOceanGridCellView::OnPressed() {
    if (!isInteractable) return;
    // The press itself marks the pointer as inside, so a dig does not depend on an enter event
    // having come first.
    isMouseEntered = true;
    ScaleSand(kPressScale);
}

void SummerOceanGridCellView::OnLeft() {
    if (!isInteractable) return;
    isMouseEntered = false;
    ScaleSand(1);
}

// Digs only if the pointer is still on an interactable cell. A release that does not dig, on a
// locked cell or after sliding off, opens the popup for more shovels when none are left. While the
// controller reports an open popup, the release does nothing.
void SummerOceanGridCellView::OnReleased() {
    const Ref<SummerOceanController> controller = Controllers::Get<SummerOceanController>();
    if (!controller || controller->isShowPopup) return;
    if (isInteractable && isMouseEntered) {
        // Cleared before the callback, so one press cannot dig twice.
        isMouseEntered = false;
        // The scale is restored before the callback, since ScaleSand kills the node's tweens and
        // would end a crumble that the dig has just started.
        ScaleSand(1);
        if (onClick) onClick();
        PlayerData().Vibrate(HapticType::Selection);
    } else if (controller->saveData().shovelCount <= 0) {
        if (const Ref<PopupGetShovel> popup = Screen<PopupGetShovel>()) popup->Show();
    }
}

// ---- A slot of the table

Layout SummerOceanTarget::Build() {
    const SummerOceanItemArt* item = nullptr;
    const SummerOceanConfig& config = TheConfig();
    if (const SummerOceanItemArt* found = config.GetItemForSize(id)) item = found;
    const std::string shadow = item ? item->shadowArt : "";
    const std::string art = item ? item->boardArt : "";
    return Group(Picture(shadow).KeepAspect().Size(m_Size - 10, m_Size - 10).Alpha(0.45f),
                 Picture(art).KeepAspect().Size(m_Size - 10, m_Size - 10).Inactive().Bind(target),
                 kit::SparkleBurst().Bind(fxInteract))
        .Size(m_Size, m_Size);
}

void SummerOceanTarget::ActiveTarget(bool isActiveTarget) {
    target->SetActive(isActiveTarget);
}

// ---- The table

Layout SummerOceanTable::Build() {
    // The slots share the shelf's length: the more a stage hides, the smaller each.
    const auto count = static_cast<float>(std::max<size_t>(1, m_Slots.size()));
    // Five slots would get (780 - 32) / 5 = 149.6 and are held to 140; eight get (780 - 56) / 8 =
    // 90.5. Counting at least one slot keeps an empty table from dividing by zero.
    const float slot = std::min(140.0f, (780 - 8 * (count - 1)) / count);
    std::vector<Layout> slots;
    for (const int shapeId : m_Slots) slots.push_back(Make<SummerOceanTarget>(shapeId, slot).Bind(targets));
    return Group(Picture("ocean/table").Size(860, kHeight), Row({.spacing = 8}, std::move(slots)).At(0, 8))
        .Size(860, kHeight);
}

// Run this before filling the table again: CompleteOceanTarget takes a new slot at each call and
// never reuses a taken one.
void SummerOceanTable::ResetTargets() {
    for (const Ref<SummerOceanTarget>& slot : targets) {
        slot->isOccupied = false;
        slot->ActiveTarget(false);
    }
}

Ref<SummerOceanTarget> SummerOceanTable::ReserveAvailableOceanTarget(int shapeId) {
    for (const Ref<SummerOceanTarget>& slot : targets) {
        if (slot->id == shapeId && !slot->isOccupied) {
            // Taken now and not on landing, so that two shapes of one kind in flight at once get
            // different slots.
            slot->isOccupied = true;
            return slot;
        }
    }
    return {};
}

// Fills a slot without a flight. When no slot of that kind is free, nothing happens.
void SummerOceanTable::CompleteOceanTarget(int shapeId) {
    if (const Ref<SummerOceanTarget> slot = ReserveAvailableOceanTarget(shapeId)) slot->ActiveTarget(true);
}

// ---- A shape

Layout SummerOceanItem::Build() {
    const SummerOceanItemArt* item = TheConfig().GetItemForSize(shapeId);
    const SummerOceanShapeSize size = SummerOceanShapeCatalog::GetSize(shapeId);
    // Square shapes hang from their top-left cell; the others stand upright from their top-right cell.
    const bool isSquare = size.IsSquare();
    // An oblong is drawn upright, so its columns become the height: 3 columns by 1 row gives 190
    // wide and 570 high.
    const float width = static_cast<float>(isSquare ? size.columns : size.rows) * SummerOceanGridCellView::kSize;
    const float height = static_cast<float>(isSquare ? size.rows : size.columns) * SummerOceanGridCellView::kSize;
    const float half = 0.5f * SummerOceanGridCellView::kSize;
    // The pivot is the centre of the corner cell, so turning the node keeps that cell in place. A
    // 2 by 2 square gets (0.25, 0.75), and the oblong of 3 by 1 gets (0.5, 0.83).
    const Vec2 pivot = isSquare ? Vec2(half / width, 1 - half / height) : Vec2(1 - half / width, 1 - half / height);
    const auto art = [&](const std::string& sprite) { return Picture(sprite).Size(width, height).Pivot(pivot); };
    return Group(art(item ? item->shadowArt : "").Inactive().Bind(shadow),
                 art(item ? item->boardArt : "").Bind(visualInBoard),
                 art(item ? item->flyingArt : "").Inactive().Bind(visual));
}

void SummerOceanItem::Init(const SummerOceanShapeDefinition& shape, int rotation, bool completed) {
    // The scale is remembered once, before a flight has changed it; later calls and the lift
    // calculation both start from it.
    if (!hasInitialShadowScale) {
        initialShadowScale = shadow->Scale();
        hasInitialShadowScale = true;
    }
    // The flight goes first, or its next frame would overwrite the values reset below.
    StopFlight();
    shapeDefinition = shape;
    isMovingToTarget = false;
    isCompleted = completed;
    GetNode().SetLocalPosition(Vec2(0));
    const bool isSquare = shape.GetSize().IsSquare();
    // The art is built upright, so 90 and 360 need no turn, while another value, such as 180, lays
    // the shape down by 90 degrees. Squares are never turned.
    const bool isUpright = rotation == 90 || rotation == 360;
    GetNode().SetRotation(isSquare || isUpright ? 0.0f : 90.0f);
    GetNode().SetScale(1);
    // A flight cut short leaves the copy in the fly layer. It has to return to its own parent
    // before its local position is zeroed, or it would land at that layer's origin.
    if (m_VisualHome && visual->Parent() != m_VisualHome) visual->SetParent(*m_VisualHome, Placement::KeepLocal);
    visual->SetLocalPosition(Vec3(0));
    visual->SetRotation(0);
    visual->SetScale(1);
    visual->SetActive(false);
    visualInBoard->SetActive(!completed);
    shadow->SetScale(initialShadowScale);
    shadow->SetLocalPosition(Vec3(0));
    shadow->SetRotation(0);
    shadow->SetActive(false);
}

void SummerOceanItem::OnDisable() {
    StopFlight();
}

// Ends the flight wherever it is, without calling its `onComplete`; a caller that waits for the
// callback must allow for that.
void SummerOceanItem::StopFlight() {
    m_Flight.Stop();
    m_Flight = {};
    isMovingToTarget = false;
}

void SummerOceanItem::HandleMoveToTarget(Ref<SummerOceanTarget> slot, Node& flyLayer, Action onComplete) {
    if (!slot || slot->id != shapeId || !slot->target || !visual || !shadow) {
        // The callback still runs when no flight is possible, so the caller's sequence goes on.
        if (onComplete) onComplete();
        return;
    }
    isMovingToTarget = true;
    // The shape counts as completed from launch, not from landing.
    isCompleted = true;
    StopFlight();
    // Set again because StopFlight has just cleared it.
    isMovingToTarget = true;
    m_Flight = StartRoutine(Fly(slot, flyLayer, std::move(onComplete)));
}

// Height is faked by the shadow, which moves left and down and grows with the lift. At a lift of 3
// it is 0.7 to the left, 0.45 down and 1.45 times its first size.
void SummerOceanItem::UpdateShadowFollowVisual(float lift) {
    const Vec3 at = visual->Position();
    shadow->SetPosition(
        Vec2(at.x - (ShadowBaseOffsetX + ShadowLiftOffsetXPerZ * lift), at.y - ShadowLiftOffsetYPerZ * lift));
    shadow->SetScale(initialShadowScale * (1 + ShadowScaleIncreasePerZ * lift));
}

// The steps are a wait of 0.68 s, a launch of 0.3 s, a flight of 0.68 s and the slot's punch of
// 0.2 s, so `onComplete` comes about 1.86 s after the start.
Routine SummerOceanItem::Fly(Ref<SummerOceanTarget> slot, Ref<Node> flyLayer, Action onComplete) {
    co_await Seconds(MoveToTargetDuration);

    SummerOceanAudioPlayer::PlayShovelLast();
    Node& marker = *slot->target;
    const Vec2 goal = Vec2(marker.Position());
    const float goalRotation = marker.WorldRotation().z;
    m_VisualHome = visual->Parent();
    const Vec2 start = Vec2(visual->Position());
    const float startRotation = visual->WorldRotation().z;
    // Keeping the world placement lets the copy change parents without a visible jump.
    visual->SetParent(*flyLayer, Placement::KeepWorld);
    shadow->SetParent(*flyLayer, Placement::KeepWorld);
    shadow->SetAsFirstSibling();
    const Vec3 startScale = visual->Scale();
    // The copy lands at the size of the slot's picture.
    const Vec2 markerSize = marker.Size() * marker.WorldScale();
    const Vec2 copySize = visual->Size() * flyLayer->WorldScale();
    // The smaller ratio keeps the proportions and fits both sides: a copy of 380 by 570 for a
    // marker of 130 by 130 gets min(0.342, 0.228) = 0.228. The floor of 1 prevents a division by
    // zero.
    const float fit = std::min(markerSize.x / std::max(copySize.x, 1.0f), markerSize.y / std::max(copySize.y, 1.0f));
    const Vec3 targetScale(fit, fit, 1);
    UpdateShadowFollowVisual(0);
    shadow->SetActive(true);
    visual->SetActive(true);
    visualInBoard->SetActive(false);
    PlayerData().Vibrate(HapticType::Success);

    // The copy rises off the sand, then flies up to the slot and settles into it.
    const float launchDepth = -LaunchZOffset;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed / LaunchDuration, 0.0f, 1.0f);
        visual->SetScale(startScale + (startScale * LaunchScaleMultiplier - startScale) * (1 - (1 - t) * (1 - t)));
        UpdateShadowFollowVisual(launchDepth * t * t);
        // Tested after the pose is set, so the last pose is exactly t = 1 and the flight starts
        // from the full launch scale and lift.
        if (elapsed >= LaunchDuration) break;
        co_await NextFrame();
    }
    const Vec3 launchedScale = visual->Scale();
    const float midLift = launchDepth - LiftAfterLaunchZ;
    // The legs must add up to MoveToTargetDuration, 0.238 + 0.442 = 0.68, or the copy would jump
    // to the goal at the end. The first covers 35% of the way while the lift falls from 3 to 2.14;
    // the second covers the rest and brings it to 0.
    constexpr float kFirstLeg = 0.238f;
    constexpr float kSecondLeg = 0.442f;
    const Vec2 waypoint = goal;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        Vec2 position;
        float lift;
        if (elapsed <= kFirstLeg) {
            const float c = InOutCubic(elapsed / kFirstLeg);
            position = start + (waypoint - start) * c * 0.35f;
            lift = launchDepth + (midLift - launchDepth) * c;
        } else {
            const float c = InOutCubic((elapsed - kFirstLeg) / kSecondLeg);
            const Vec2 from = start + (waypoint - start) * 0.35f;
            position = from + (goal - from) * c;
            lift = midLift * (1 - c);
        }
        // Turn and size follow one curve over both legs, so they do not pause where the legs meet.
        const float whole = InOutCubic(elapsed / MoveToTargetDuration);
        visual->SetPosition(position);
        visual->SetRotation(startRotation + (goalRotation - startRotation) * whole);
        visual->SetScale(launchedScale + (targetScale - launchedScale) * whole);
        UpdateShadowFollowVisual(lift);
        if (elapsed >= MoveToTargetDuration) break;
        co_await NextFrame();
    }
    visual->SetPosition(goal);
    visual->SetRotation(goalRotation);
    visual->SetScale(targetScale);

    // The slot's own picture appears where the copy has arrived, which hides the exchange.
    slot->ActiveTarget(true);
    if (slot->fxInteract) slot->fxInteract->Play();
    SummerOceanAudioPlayer::PlayClaimSeashell();
    visual->SetActive(false);
    visualInBoard->SetActive(false);
    shadow->SetActive(false);
    isMovingToTarget = false;
    if (m_VisualHome) {
        visual->SetParent(*m_VisualHome, Placement::KeepLocal);
        shadow->SetParent(*m_VisualHome, Placement::KeepLocal);
        shadow->SetAsFirstSibling();
    }
    co_await PlayPunchScale(slot->GetNode(), Vec3(TargetPunchScale), TargetPunchDuration, 4, 0.5f);
    // The handle is dropped before the callback, so a StopFlight or a new flight made from there
    // does not act on the routine that is still calling.
    m_Flight = {};
    if (onComplete) onComplete();
}

Routine SummerOceanItem::PlayPunchScale(Ref<Node> target, Vec3 punch, float duration, int vibrato, float elasticity) {
    if (!target) co_return;
    const Vec3 start = target->Scale();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // The target may have gone while the routine waited for the frame, so it is tested again
        // before each use.
        if (!target) co_return;
        target->SetScale(start + punch * PunchAt(elapsed, duration, vibrato, elasticity));
        co_await NextFrame();
    }
    if (target) target->SetScale(start);
}

}  // namespace Kavri
